/*
 * Turns short lists into timed notes, with starts counted in beats from zero. Line adds up the
 * lengths it is given, while Bass and Beat place notes on a grid of 4-beat bars. No state is
 * shared, so the results can be layered as tracks of one tune.
 */
#include "game/audio/TuneWriting.h"

std::vector<TuneNote> Line(std::initializer_list<std::pair<int, float>> notes, int velocity) {
    std::vector<TuneNote> out;
    float beat = 0.0f;
    for (const auto& [key, beats] : notes) {
        if (key > 0) {
            // A note sounds for nine tenths of its slot, which leaves a gap before the next: {74,
            // 0.5} lasts 0.45 beats.
            out.push_back({beat, beats * 0.9f, key, velocity});
        }
        // Rests move the time on too, so {74, 2}, {0, 2} puts the next note at beat 4.
        beat += beats;
    }
    return out;
}

std::vector<TuneNote> Bass(std::initializer_list<int> roots, int velocity) {
    std::vector<TuneNote> out;
    float bar = 0.0f;
    for (const int root : roots) {
        out.push_back({bar, 1.5f, root, velocity});
        // Seven semitones up, a fifth, and a little softer: root 50 at velocity 85 answers with 57
        // at 75.
        out.push_back({bar + 2.0f, 1.5f, root + 7, velocity - 10});
        bar += 4.0f;
    }
    return out;
}

std::vector<TuneNote> Beat(int bars, std::initializer_list<int> eighths, int velocity) {
    std::vector<TuneNote> out;
    for (int b = 0; b < bars; ++b) {
        int step = 0;
        for (const int key : eighths) {
            if (key > 0) {
                // Step 4 of the second bar starts at 1 * 4 + 4 * 0.5 = beat 6; eight steps fill a
                // bar.
                out.push_back({b * 4.0f + step * 0.5f, 0.25f, key, velocity});
            }
            ++step;
        }
    }
    return out;
}
