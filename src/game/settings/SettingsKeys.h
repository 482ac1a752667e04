#pragma once

#include "engine/audio/AudioKeys.h"

// The player's settings in the preferences store (ints). The sound service reads the volumes
// itself, under its own keys; the window reads the fullscreen flag and its geometry at start-up.
// Contract: docs/CONTRACT.md (store keys).
namespace SettingsKeys {
inline constexpr const char* SoundVolume = AudioKeys::SoundVolume;  // 0..100, default 100
inline constexpr const char* MusicVolume = AudioKeys::MusicVolume;  // 0..100, default 100
inline constexpr const char* SoundMuted = AudioKeys::SoundMuted;    // 0 / 1, default 0
inline constexpr const char* MusicMuted = AudioKeys::MusicMuted;    // 0 / 1, default 0
inline constexpr const char* Fullscreen = "Settings.Fullscreen";    // 0 / 1, default 0
inline constexpr int DefaultVolume = AudioKeys::DefaultVolume;
inline constexpr int VolumeStep = 10;
}  // namespace SettingsKeys
