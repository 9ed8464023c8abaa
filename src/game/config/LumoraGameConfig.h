#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

// The publisher's remote configuration: one field per key, which keeps its default unless the key is delivered. The
// game reads it through RemoteConfigWrapper. Switches are integers, set when they are not 0.
struct LumoraGameConfig {
    // Each holds a balance document, or "outfile:name" for the document in "Configs/name.json".
    std::string bombs_config;
    std::string building_config;
    std::string buildings_automation_config;
    std::string cards_config;
    std::string chests_config;
    std::string chest_types_config;
    std::string enemy_config;
    std::string gates_config;
    std::string perks_config;
    std::string portal_config;
    std::string warrior_config;
    std::string warrior_shop_config;
    std::string levels_config;
    std::string bank_config;
    std::string offers_config;
    std::string fortune_wheel_config;

    int MaxUnits = 0;            // Most warriors on the field at once.
    int MinBossLevel = 1;        // The level below which killing plants cannot push their boss.
    int MaxDynamite = 0;         // No dynamite is handed out while this many lie on the field.
    int CycledLevelStartIdx = 0; // Where in the level list play goes on after the last level.
    float OfflineIncomeMultiplier = 0;
    int MaxOfflineTimeMinutes = 0;         // Time away beyond this is not caught up.
    int WarriorDeliveryGenerationTime = 0; // Minutes per warrior from the tent.
    int WarriorDeliveryLevel = 0;          // Added to the shop's level for the tent's warriors.
    int OfflineMinutesToShowScreen = 0;    // A shorter absence is paid without the return screen.
    float AutosavePeriod = 0;              // Unscaled seconds.
    int SettingsAccessLevel = 1;
    int DefaultMusic = 1;
    int DefaultSounds = 1;
    int DefaultFPS = 1; // Set for 60 frames a second, clear for 30.
    int DisableVibro = 0;
    std::string InterstitialShowDelay; // "placement:seconds" pairs, separated by commas.
    int PortalNoAdsRewardsCount = 1;   // Free portal rewards between two that cost an ad.
    int ShouldPortalWaitForBoxCollection = 0;
    int ShouldUseGooglePlayAdPopup = 0; // Announce an interstitial with a popup.
    int UnlockLevelBank = 3;
    int MaxChestInBank = 2;
    int BankChestTimerPeriod = 4; // Hours.
    int DisableInterstitialAfterInApp = 1;
    int AdShowAfterOffer = 0;
    int DoubleIncomeMultiplier = 2;
    int DoubleIncomeTime = 180;      // Minutes per activation.
    int DoubleIncomeTimeLimit = 720; // Minutes.
    int DoubleIncomeUnlockLevel = 2;
    int MaxActivatedOffersCount = 3;
    int InterstitialMinimizeDelay = 30;     // Seconds without interstitials after a long absence.
    int InterstitialMinimizeDuration = 180; // Seconds from which an absence is long.
    int InterstitialChunkStartDelay = 120;  // Seconds without interstitials in a new stage.
    int FortuneWheelEnabled = 1;
    int FortuneWheelFreeSpinCooldown = 1440; // Minutes.
    int FortuneWheelSpinCooldown = 120;      // Minutes to regain one spin.
    int FortuneWheelSpinTotalAmount = 5;
    float FortuneWheelItemDisplayTime = 3; // Seconds.
    int FortuneWheelUnlockLevel = 1;
    int BafferLifetime = 30;             // Minutes that a princess stays.
    float TutorialPrincessStepDelay = 5; // Seconds.
    int PortalLevelStartFreeBoxCount = 4;
    int LevelInterStart = 2; // The first level with interstitials.

    RECORD_FIELDS(bombs_config, building_config, buildings_automation_config, cards_config, chests_config,
                  chest_types_config, enemy_config, gates_config, perks_config, portal_config, warrior_config,
                  warrior_shop_config, levels_config, bank_config, offers_config, fortune_wheel_config, MaxUnits,
                  MinBossLevel, MaxDynamite, CycledLevelStartIdx, OfflineIncomeMultiplier, MaxOfflineTimeMinutes,
                  WarriorDeliveryGenerationTime, WarriorDeliveryLevel, OfflineMinutesToShowScreen, AutosavePeriod,
                  SettingsAccessLevel, DefaultMusic, DefaultSounds, DefaultFPS, DisableVibro, InterstitialShowDelay,
                  PortalNoAdsRewardsCount, ShouldPortalWaitForBoxCollection, ShouldUseGooglePlayAdPopup,
                  UnlockLevelBank, MaxChestInBank, BankChestTimerPeriod, DisableInterstitialAfterInApp,
                  AdShowAfterOffer, DoubleIncomeMultiplier, DoubleIncomeTime, DoubleIncomeTimeLimit,
                  DoubleIncomeUnlockLevel, MaxActivatedOffersCount, InterstitialMinimizeDelay,
                  InterstitialMinimizeDuration, InterstitialChunkStartDelay, FortuneWheelEnabled,
                  FortuneWheelFreeSpinCooldown, FortuneWheelSpinCooldown, FortuneWheelSpinTotalAmount,
                  FortuneWheelItemDisplayTime, FortuneWheelUnlockLevel, BafferLifetime, TutorialPrincessStepDelay,
                  PortalLevelStartFreeBoxCount, LevelInterStart)
};

} // namespace Quillmere
