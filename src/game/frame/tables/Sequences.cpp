/*
 * Holds the fixed lists of steps that a game runs when it starts, is won and is lost. Winning
 * moves the player on to the next level before the scene restarts, while losing goes straight to
 * the restart, so the same level is played again.
 */
#include "game/frame/sequences/EndElements.h"
#include "game/frame/sequences/InitElements.h"
#include "game/frame/tables/Tables.h"

namespace Quillmere {

// clang-format off

GameSequence::Elements DefaultGameInitSequence() {
    // Static, so the array outlives the call whatever the returned Elements keeps of it.
    static constexpr GameSequence::Element Elements[] = {
        FPSElement,
        WaitSceneElement,
        UpdateLevelCountElement,
        LoadLevelElement,
        CollectAnalyticsDataElement,
        SetupCamerasElement,
        AudioElement,
        MainScreenElement,
        HideBannerElement,
        BattleControllerElement,
        SendStartLevelAnalyticsElement,
        PurchaseRewardLogicElement,
    };
    return Elements;
}

GameSequence::Elements DefaultGameWinSequence() {
    // The restart comes last, so that the scene starts again with the new level already set.
    static constexpr GameSequence::Element Elements[] = {
        IncrementCurrentLevelElement,
        UpdateCurrentLevelIndexElement,
        RestartSceneElement,
    };
    return Elements;
}

GameSequence::Elements DefaultGameLoseSequence() {
    static constexpr GameSequence::Element Elements[] = {
        RestartSceneElement,
    };
    return Elements;
}

// clang-format on

} // namespace Quillmere
