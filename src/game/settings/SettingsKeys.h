#pragma once

// The player's settings in the preferences store (ints), one name for each: the settings panel
// writes them, the sound follows the volumes and mutes within a frame, the window reads the
// fullscreen flag and its place at start-up.
// Contract: docs/CONTRACT.md (store keys).
namespace SettingsKeys {
inline constexpr const char* SoundVolume = "Settings.SoundVolume";  // 0..100, default 100
inline constexpr const char* MusicVolume = "Settings.MusicVolume";  // 0..100, default 100
inline constexpr const char* SoundMuted = "Settings.SoundMuted";    // 0 / 1, default 0
inline constexpr const char* MusicMuted = "Settings.MusicMuted";    // 0 / 1, default 0
inline constexpr const char* Fullscreen = "Settings.Fullscreen";    // 0 / 1, default 0
// Where the desktop window was (desktop coordinates; all four or none).
inline constexpr const char* WindowX = "Settings.WindowX";
inline constexpr const char* WindowY = "Settings.WindowY";
inline constexpr const char* WindowWidth = "Settings.WindowWidth";
inline constexpr const char* WindowHeight = "Settings.WindowHeight";
inline constexpr int DefaultVolume = 100;
inline constexpr int VolumeStep = 10;
}  // namespace SettingsKeys
