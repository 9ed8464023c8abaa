#pragma once

#include "game/data/BankOpenReason.h"
#include "game/data/CardsMeta.h"
#include "game/data/Offers.h"

namespace Quillmere {

// The hard currency.
struct Crystals {
    PlayerPrefsInt CrystalsCount{"Meta.CrystalsCount"};

    bool HasEnoughCrystals(int count) const { return CrystalsCount.Value() >= count; }
    // Spends the crystals, or else offers the player the way to the bank.
    bool TrySpendCrystals(int count, std::string_view place, BankOpenReason bankOpenReason);
};

// The seconds counted towards the bank's next free chest.
struct BankTimer {
    PlayerPrefsFloat CurrentBankTime{"Meta.CurrentBankTime", -1};
    // Negative until the timer is first started.
    PlayerPrefsFloat TargetTimerTime{"Meta.TargetTimerTime", -1};
    // The chest for a rewarded ad has been taken in this period.
    PlayerPrefsBool RewardShown{"Meta.BankChestRewardShown"};

    void ResetTime();
    // Also offers the chest for an ad again.
    void ResetTimer();
    // Adds a stretch of time away.
    void UpdateTimer(std::int64_t secondsPassed);
    // Adds a frame's time.
    void UpdateTimer(float secondsPassed);
    bool IsBankReadyToAddFreeChest() const { return CurrentBankTime.Value() >= TargetTimerTime.Value(); }
};

struct FortuneWheelMeta {
    PlayerPrefsInt FreeSpinBlockedUntilTimestampSeconds{"Meta.FortuneWheel.FreeSpinBlockedUntilTimestampSeconds"};
    // Spins left in this series; -1 until the first series.
    PlayerPrefsInt AvailableSpinsCount{"Meta.FortuneWheel.AvailableSpinsCount", -1};
    PlayerPrefsInt NextSpinAtTimestampSeconds{"Meta.FortuneWheel.NextSpinAtTimestampSeconds"};
    // The slot whose prize is still to be granted, or -1.
    PlayerPrefsInt SlotIndexToGive{"Meta.FortuneWheel.SlotIndexToGive", -1};
    PlayerPrefsBool IsSlotIndexToGiveFree{"Meta.FortuneWheel.IsSlotIndexToGiveFree"};
};

struct AnalyticsMeta {
    // The highest level whose start has been reported.
    PlayerPrefsInt LastLevelStartedNumber{"Meta.Analytics.LastLevelStartedNumber"};
};

// The progress and the wealth that outlast a level. Times are UTC seconds. The keys are in players' files as they are
// spelt here, so they stay even where they differ from their fields.
struct Meta {
    // Counts from 1.
    PlayerPrefsInt CurrentLevel{"Meta.CurrentLevel", 1};
    // Differs from `CurrentLevel` until a level's first start.
    PlayerPrefsInt LastPlayedLevel{"Meta.LastPlayedLevel"};
    // The current level's place in the level list.
    PlayerPrefsInt CurrentLevelIndx{"Meta.CurrentLevelIndx"};
    // The length of the level list at the last start, or -1.
    PlayerPrefsInt LevelCount{"Meta.LevelsCount", -1};
    // The stage being played, counted over the whole game.
    PlayerPrefsInt GateNumber{"Meta.GateNumber", 1};
    // A newly added level that the next win leads to, or 0.
    PlayerPrefsInt NextLevelIndx{"Meta.NextLevelNumber"};
    PlayerPrefsListString CompletedTutorials{"Meta.CompetedTutorials"};
    PlayerPrefsBool IsRatePopupShown{"Meta.IsRatePopupShown"};
    // The level that the battle save belongs to.
    PlayerPrefsString CurrentLevelPrefab{"Meta.CurrentLevelPrefab"};
    PlayerPrefsInt CurrentLevelVersion{"Meta.CurrentLevelVersion", 1};
    PlayerPrefsInt ReadyChestInBank{"Meta.ReadyChestInBank", 1};
    PlayerPrefsInt InterstitialNumber{"Meta.InterstitialNumber"};
    PlayerPrefsInt DoubleIncomeActiveUntil{"Meta.DoubleIncomeActiveUntil"};
    // When the shop's warrior level last rose, or 0.
    PlayerPrefsInt LastWarriorButtonUpdateTime{"Meta.LastWarriorButtonUpdateTime"};
    // The minutes of a time skip that is bought but not yet activated, or -1.
    PlayerPrefsInt TimeSkipperTimeToActivate{"Meta.ActiveTimeskipper", -1};
    PlayerPrefsInt PortalLevelStartFreeBoxCountLeft{"Meta.PortalLevelStartFreeBoxCountLeft"};
    // The soft currency.
    PlayerPrefsLargeNumber HammersCount{"Meta.HammersCount"};
    Quillmere::Crystals Crystals;
    Quillmere::BankTimer BankTimer;
    CardsMeta Cards;
    Quillmere::Offers Offers;
    FortuneWheelMeta FortuneWheel;
    AnalyticsMeta Analytics;
};

} // namespace Quillmere
