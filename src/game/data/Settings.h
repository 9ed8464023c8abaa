#pragma once

#include "game/data/PlayerPrefsValue.h"

namespace Quillmere {

// The player's choices. Each `Is...Inited` flag says that the remote default of its setting has been applied, which
// happens once.
struct Settings {
    // Set once a pack's reward has been granted.
    PlayerPrefsBool IsPremium{"Settings.IsPremium"};
    PlayerPrefsBool MusicEnabled{"Settings.MusicEnabled", true};
    PlayerPrefsBool IsMusicInited{"Settings.IsMusicInited"};
    PlayerPrefsBool SoundEnabled{"Settings.SoundEnabled", true};
    PlayerPrefsBool IsSoundInited{"Settings.IsSoundInited"};
    PlayerPrefsBool VibrationEnabled{"Settings.VibrationEnabled", true};
    PlayerPrefsBool IsVibrationInited{"Settings.IsVibrationInited"};
    // 60 frames a second instead of 30.
    PlayerPrefsBool FPS60Enabled{"Settings.FPS60Enabled", true};
    PlayerPrefsBool IsFPS60Inited{"Settings.IsFPS60Inited"};
    PlayerPrefsBool FpsCounterEnabled{"Settings.FpsCounterEnabled"};
};

struct Player {
    PlayerPrefsInt Score{"Player.Score"};
};

// The developers' switches. The plain ones last only until the application ends.
struct DebugData {
    PlayerPrefsInt DebugLevelIndex{"DebugData.DebugLevelIndex", -1};
    PlayerPrefsBool DisableTutorial{"DebugData.DisableTutorial"};
    bool DisableSave = false;
    PlayerPrefsBool AutoCollect{"DebugData.AutoCollect"};
    PlayerPrefsBool IncomeUI{"DebugData.IncomeUI"};
    PlayerPrefsBool KillImmidiately{"DebugData.KillImmidiately"};
    bool DisableUi = true;
    // Hides the panels over shielded cells.
    bool DisableWarriorUi = true;
    // Draws the overlay over the field's objects.
    bool EnableDebugUi = false;
};

} // namespace Quillmere
