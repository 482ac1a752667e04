#pragma once

// The one format every sound in the game is mixed in: 48 kHz, stereo, interleaved.
namespace AudioFormat {
inline constexpr int SampleRate = 48000;
inline constexpr int Channels = 2;
}  // namespace AudioFormat
