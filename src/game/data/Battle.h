#pragma once

#include "game/data/Observable.h"
#include "game/data/PerkContainer.h"
#include "game/data/PlayerPrefsValue.h"

#include <cstdint>

namespace Engine {
class Camera;
class GameObject;
class World;
} // namespace Engine

namespace Quillmere {

// What starts from nothing in every battle. The battle save brings part of it back.
struct EmptyBattle {
    // The scene has handed over its cameras.
    Observable<bool> SceneInit;
    // The battle controller is running.
    Observable<bool> GameStarted;
    Observable<int> MergedWarriors;
    std::string CurrentLevelName;
    Handle<Camera> MainCamera;
    // The camera rig: the main camera's parent.
    Handle<GameObject> CameraContainer;
    // The gold.
    Observable<LargeNumber> MoneyCount;
    Observable<int> WarriorsBought;
    // The price of the next warrior.
    LargeNumber WarriorCost;
    int MapRows = 0;
    int MapColumns = 0;
    // Null before the level's set-up and after the battle's end.
    Engine::World* World = nullptr;
    // Set it after any change that must reach the battle save.
    bool NeedSave = false;
    int ChestCount = 0;
    // Portal boxes opened since the last gates were claimed.
    int BoxCount = 0;
    // UTC milliseconds at which the timing of this level started, or -1 while none is timed.
    std::int64_t GateDuration = -1;
};

// The lock with which a tutorial keeps the player to the buttons that it is about.
struct UiButtonsData {
    bool UiButtonsDisabled = false;
    bool LibraryButtonDisabled = false;
    // The ids of the buttons that react in spite of the lock.
    std::vector<std::string> UiButtonsExcludedFromDisable;

    // Whether a click on this button counts now.
    bool Allows(std::string_view buttonId) const;
};

// The running battle. What `StartNewBattle` does not replace keeps its value until the new level writes it.
struct Battle {
    EmptyBattle Empty;
    UiButtonsData UiButtons;
    // UTC seconds of the last refill of the two pools; 0 after a win.
    PlayerPrefsInt LastPortalPoolUpdate{"Battle.LastPortalPoolUpdate"};
    PlayerPrefsPortalPool LimitedPortalPoolAds{"Battle.LimitedPortalPoolAds"};
    PlayerPrefsPortalPool LimitedPortalPoolNoAds{"Battle.LimitedPortalPoolNoAds"};
    // Offline gold that waits for the return popup, in a large number's stored form; empty when there is none.
    PlayerPrefsString AwaitingOfflineIncome{AwaitingOfflineIncomeKey};
    // Gold income not reported yet, as "reason:amount," for each reason.
    PlayerPrefsString GoldIncomeAnalyticsData{"Battle.GoldIncomeAnalyticsData"};
    Quillmere::PerkContainer PerkContainer;
    std::string LoadedLevelName;
    int LoadedLevelVersion = 0;
    // The enemies that the level starts with.
    int EnemyCount = 0;
    // 0, then the rows of the level's gates in ascending order.
    std::vector<int> GatesPos;
    // The row of the gates that close the current stage.
    int ClosedGatesRow = 0;
    int CameraHeightTilesOffset = 0;
    bool IsDoubleIncomeActive = false;

    void StartNewBattle();

private:
    static constexpr std::string_view AwaitingOfflineIncomeKey = "Battle.AwaitingOfflineIncome";
};

} // namespace Quillmere
