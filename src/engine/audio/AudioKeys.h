#pragma once

// The preferences store's keys for sound (ints). Volumes 0..100, default 100; mutes 0 or 1,
// default 0. A settings panel writes them; the running game follows them within a frame.
// Contract: docs/CONTRACT.md (store keys).
namespace AudioKeys {
inline constexpr const char* SoundVolume = "Settings.SoundVolume";
inline constexpr const char* MusicVolume = "Settings.MusicVolume";
inline constexpr const char* SoundMuted = "Settings.SoundMuted";
inline constexpr const char* MusicMuted = "Settings.MusicMuted";
inline constexpr int DefaultVolume = 100;
}  // namespace AudioKeys
