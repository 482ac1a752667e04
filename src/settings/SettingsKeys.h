#pragma once

// The player's settings in the preferences store (ints). The sound service reads the volumes
// itself; the window reads the fullscreen flag and its geometry at start-up.
namespace SettingsKeys {
inline constexpr const char* SoundVolume = "Settings.SoundVolume";  // 0..100, default 100
inline constexpr const char* MusicVolume = "Settings.MusicVolume";  // 0..100, default 100
inline constexpr const char* SoundMuted = "Settings.SoundMuted";    // 0 / 1, default 0
inline constexpr const char* MusicMuted = "Settings.MusicMuted";    // 0 / 1, default 0
inline constexpr const char* Fullscreen = "Settings.Fullscreen";    // 0 / 1, default 0
inline constexpr int DefaultVolume = 100;
inline constexpr int VolumeStep = 10;
}  // namespace SettingsKeys
