#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Loudness as broadcasters measure it (ITU-R BS.1770): K-weighted, in 400 ms blocks overlapping
// by 75 %, gated at -70 LUFS and again 10 LU under the ungated mean. The game's mix is judged by
// it, and the tunes are matched on it rather than on their peaks, which say little about how
// loud a thing sounds.
namespace Loudness {
// What a buffer with nothing above the absolute gate reads.
inline constexpr double Silence = -200.0;

// Integrated loudness, LUFS, of interleaved stereo float samples (full scale 1.0).
double Integrated(const float* stereo, std::size_t frames, int sampleRate);
double Integrated(const std::vector<std::int16_t>& stereo, int sampleRate);
// Of a mono buffer heard on both speakers alike (a sound effect of the table).
double IntegratedMono(const std::vector<float>& mono, int sampleRate);

// Energy, dB, of a mono buffer before and after a 12 dB/octave high-pass at `hz`: what a small
// speaker that cannot move below `hz` takes away (positive: the loss).
double HighPassLoss(const std::vector<float>& mono, int sampleRate, double hz);
}  // namespace Loudness
