#include "game/audio/Tunes.h"

namespace {
// General MIDI instruments and the drum kit's keys used below.
constexpr int Marimba = 12, Xylophone = 13, AcousticBass = 32, Pizzicato = 45, Flute = 73,
              Banjo = 105, Kalimba = 108, NylonGuitar = 24, Accordion = 21;
constexpr int Kick = 36, Snare = 38, HiHat = 42, Shaker = 70, Woodblock = 76;
constexpr int Drums = 9;
constexpr float MenuLevel = 0.95f;
constexpr float GameLevel = 0.48f;

// A melody from a string of (key, beats) pairs, one after the other; key 0 is a rest.
std::vector<TuneNote> Line(std::initializer_list<std::pair<int, float>> notes, int velocity = 80) {
    std::vector<TuneNote> out;
    float beat = 0.0f;
    for (const auto& [key, beats] : notes) {
        if (key > 0) {
            out.push_back({beat, beats * 0.9f, key, velocity});
        }
        beat += beats;
    }
    return out;
}

// Root notes of a chord progression, one chord per bar of 4 beats, played on beats 1 and 3.
std::vector<TuneNote> Bass(std::initializer_list<int> roots, int velocity = 85) {
    std::vector<TuneNote> out;
    float bar = 0.0f;
    for (const int root : roots) {
        out.push_back({bar, 1.5f, root, velocity});
        out.push_back({bar + 2.0f, 1.5f, root + 7, velocity - 10});
        bar += 4.0f;
    }
    return out;
}

// One drum pattern of a bar repeated `bars` times: keys at eighth-note steps, 0 for none.
std::vector<TuneNote> Beat(int bars, std::initializer_list<int> eighths, int velocity = 60) {
    std::vector<TuneNote> out;
    for (int b = 0; b < bars; ++b) {
        int step = 0;
        for (const int key : eighths) {
            if (key > 0) {
                out.push_back({b * 4.0f + step * 0.5f, 0.25f, key, velocity});
            }
            ++step;
        }
    }
    return out;
}

std::vector<Tune> MakeTunes() {
    std::vector<Tune> tunes;
    // The menu: an easy-going marimba over a plucked bass, C - Am - F - G.
    tunes.push_back({"menu", 100.0f, 16,
                     {{0, Marimba, 70,
                       Line({{72, 1}, {76, 1}, {79, 1}, {76, 1}, {69, 1}, {72, 1}, {76, 2}, {65, 1}, {69, 1}, {72, 1},
                             {77, 1}, {74, 1}, {71, 1}, {67, 2}})},
                      {1, AcousticBass, 70, Bass({48, 45, 41, 43})},
                      {Drums, 0, 45, Beat(4, {Kick, 0, Shaker, 0, Kick, Shaker, Shaker, 0})}}});
    // Wood cutting: a banjo hoedown, G - C - D - G, with a woodblock knock.
    tunes.push_back({"woodcut", 126.0f, 16,
                     {{0, Banjo, 65,
                       Line({{67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {67, 1}, {0, 1}, {72, 0.5f}, {76, 0.5f},
                             {79, 0.5f}, {76, 0.5f}, {72, 1}, {0, 1}, {74, 0.5f}, {78, 0.5f}, {81, 0.5f}, {78, 0.5f},
                             {74, 1}, {0, 1}, {79, 1}, {74, 1}, {71, 1}, {67, 1}})},
                      {1, AcousticBass, 70, Bass({43, 48, 50, 43})},
                      {Drums, 0, 45, Beat(4, {Kick, 0, Woodblock, 0, Kick, Kick, Woodblock, 0})}}});
    // Sheep shearing: an accordion waltz-like bounce in F, F - Bb - C - F.
    tunes.push_back({"sheepshave", 112.0f, 16,
                     {{0, Accordion, 55,
                       Line({{77, 1.5f}, {76, 0.5f}, {74, 1}, {72, 1}, {70, 1.5f}, {74, 0.5f}, {77, 2}, {72, 1.5f},
                             {74, 0.5f}, {76, 1}, {79, 1}, {77, 3}, {0, 1}})},
                      {1, Pizzicato, 70, Bass({41, 46, 48, 41})},
                      {Drums, 0, 40, Beat(4, {Kick, HiHat, Snare, HiHat, Kick, HiHat, Snare, HiHat})}}});
    // Fruit throwing: a bright xylophone skip in D, D - G - A - D.
    tunes.push_back({"dropit", 120.0f, 16,
                     {{0, Xylophone, 60,
                       Line({{74, 0.5f}, {78, 0.5f}, {81, 1}, {78, 0.5f}, {74, 0.5f}, {79, 1}, {83, 0.5f}, {81, 0.5f},
                             {79, 1}, {76, 1}, {73, 0.5f}, {76, 0.5f}, {81, 1}, {79, 0.5f}, {78, 0.5f}, {76, 1}, {74, 2},
                             {0, 2}})},
                      {1, NylonGuitar, 60, Bass({50, 43, 45, 50})},
                      {Drums, 0, 40, Beat(4, {Kick, Shaker, Shaker, Shaker, Snare, Shaker, Shaker, Shaker})}}});
    // Vegetable growing: a calm flute and kalimba in C, F - C - G - C.
    tunes.push_back({"growit", 92.0f, 16,
                     {{0, Flute, 55,
                       Line({{77, 2}, {76, 1}, {72, 1}, {76, 2}, {79, 2}, {74, 2}, {71, 1}, {74, 1}, {72, 4}})},
                      {2, Kalimba, 60,
                       Line({{65, 0.5f}, {69, 0.5f}, {72, 0.5f}, {69, 0.5f}, {65, 0.5f}, {69, 0.5f}, {72, 0.5f},
                             {69, 0.5f}, {60, 0.5f}, {64, 0.5f}, {67, 0.5f}, {64, 0.5f}, {60, 0.5f}, {64, 0.5f},
                             {67, 0.5f}, {64, 0.5f}, {67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {67, 0.5f},
                             {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {60, 0.5f}, {64, 0.5f}, {67, 0.5f}, {72, 0.5f},
                             {67, 1}, {0, 1}},
                            60)},
                      {Drums, 0, 30, Beat(4, {Kick, 0, Shaker, 0, 0, 0, Shaker, 0})}}});
    // The keys the stings are played in, and where each tune sits: the menu has the stage to
    // itself, a game's tune is a step under its effects (the wood cut's a little less: its player
    // waits on the bar between strikes, the tune alone; the fruit throw's too, under its dense
    // patter of throws and catches).
    const std::vector<std::pair<int, float>> keyAndLevel = {
        {0, MenuLevel}, {-5, GameLevel + 0.08f}, {5, GameLevel}, {2, GameLevel + 0.06f}, {0, GameLevel}};
    for (size_t i = 0; i < tunes.size(); ++i) {
        tunes[i].key = keyAndLevel[i].first;
        tunes[i].level = keyAndLevel[i].second;
    }
    return tunes;
}
}  // namespace

const std::vector<Tune>& GameTunes() {
    static const std::vector<Tune> tunes = MakeTunes();
    return tunes;
}

std::string TuneOfScene(const std::string& sceneName) {
    if (sceneName == "Menu") return "menu";
    if (sceneName == "WoodCut") return "woodcut";
    if (sceneName == "SheepShave") return "sheepshave";
    if (sceneName == "DropIt") return "dropit";
    if (sceneName == "GrowIt") return "growit";
    return {};
}
