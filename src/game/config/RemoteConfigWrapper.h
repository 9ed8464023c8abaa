#pragma once

#include "game/config/LumoraGameConfig.h"

// The game's one way to the remote configuration: a function per key. Each call sees the values that the publisher has
// delivered by then. LumoraGameConfig says what the settings mean.
namespace Quillmere::RemoteConfigWrapper {

inline constexpr std::string_view ConfigPath = "Configs/default_lumora_configs";
inline constexpr std::string_view UseLocalConfigKey = "use_local_config";

// The publisher's record, with the defaults until values arrive.
const LumoraGameConfig& RemoteConfig();
bool UseLocalConfig();
// The record in force. It is the publisher's, unless a developer has written "use_local_config": 1 into the
// preferences; the game itself never stores that key.
const LumoraGameConfig& GetConfig();
// The document that a key's value holds or redirects to. Throws a ContentError that names the key.
Json GetConfigWithOtherFile(std::string_view key, std::string_view value);

Json BombsConfig();
Json BuildingConfig();
Json BuildingsAutomationConfig();
Json CardsConfig();
Json ChestConfig();
Json ChestTypesConfig();
Json EnemyConfig();
Json GatesConfig();
Json PerksConfig();
Json PortalConfig();
Json WarriorConfig();
Json WarriorShopConfig();
Json LevelConfig();
Json BankConfig();
Json OffersConfig();
Json FortuneWheelConfig();

// clang-format off
inline int MaxUnits() { return GetConfig().MaxUnits; }
inline int MinBossLevel() { return GetConfig().MinBossLevel; }
inline int MaxDynamite() { return GetConfig().MaxDynamite; }
inline int CycledLevelStartIdx() { return GetConfig().CycledLevelStartIdx; }
inline float OfflineIncomeMultiplier() { return GetConfig().OfflineIncomeMultiplier; }
inline int MaxOfflineTimeMinutes() { return GetConfig().MaxOfflineTimeMinutes; }
inline int WarriorDeliveryGenerationTime() { return GetConfig().WarriorDeliveryGenerationTime; }
inline int WarriorDeliveryLevel() { return GetConfig().WarriorDeliveryLevel; }
inline int OfflineMinutesToShowScreen() { return GetConfig().OfflineMinutesToShowScreen; }
inline float AutosavePeriod() { return GetConfig().AutosavePeriod; }
inline int SettingsAccessLevel() { return GetConfig().SettingsAccessLevel; }
inline bool DefaultMusic() { return GetConfig().DefaultMusic != 0; }
inline bool DefaultSounds() { return GetConfig().DefaultSounds != 0; }
inline bool DefaultFPS() { return GetConfig().DefaultFPS != 0; }
inline bool DisableVibro() { return GetConfig().DisableVibro != 0; }
inline const std::string& InterstitialShowDelay() { return GetConfig().InterstitialShowDelay; }
inline int PortalNoAdsRewardsCount() { return GetConfig().PortalNoAdsRewardsCount; }
inline bool ShouldPortalWaitForBoxCollection() { return GetConfig().ShouldPortalWaitForBoxCollection != 0; }
inline bool ShouldUseGooglePlayAdPopup() { return GetConfig().ShouldUseGooglePlayAdPopup != 0; }
inline int UnlockLevelBank() { return GetConfig().UnlockLevelBank; }
inline int MaxChestInBank() { return GetConfig().MaxChestInBank; }
inline int BankChestTimerPeriod() { return GetConfig().BankChestTimerPeriod; }
inline bool DisableInterstitialAfterInApp() { return GetConfig().DisableInterstitialAfterInApp != 0; }
inline bool AdShowAfterOffer() { return GetConfig().AdShowAfterOffer != 0; }
inline int DoubleIncomeMultiplier() { return GetConfig().DoubleIncomeMultiplier; }
inline int DoubleIncomeTime() { return GetConfig().DoubleIncomeTime; }
inline int DoubleIncomeTimeLimit() { return GetConfig().DoubleIncomeTimeLimit; }
inline int DoubleIncomeUnlockLevel() { return GetConfig().DoubleIncomeUnlockLevel; }
inline int MaxActivatedOffersCount() { return GetConfig().MaxActivatedOffersCount; }
inline int InterstitialMinimizeDelay() { return GetConfig().InterstitialMinimizeDelay; }
inline int InterstitialMinimizeDuration() { return GetConfig().InterstitialMinimizeDuration; }
inline int InterstitialChunkStartDelay() { return GetConfig().InterstitialChunkStartDelay; }
inline bool FortuneWheelEnabled() { return GetConfig().FortuneWheelEnabled != 0; }
inline int FortuneWheelFreeSpinCooldown() { return GetConfig().FortuneWheelFreeSpinCooldown; }
inline int FortuneWheelSpinCooldown() { return GetConfig().FortuneWheelSpinCooldown; }
inline int FortuneWheelSpinTotalAmount() { return GetConfig().FortuneWheelSpinTotalAmount; }
inline float FortuneWheelItemDisplayTime() { return GetConfig().FortuneWheelItemDisplayTime; }
inline int FortuneWheelUnlockLevel() { return GetConfig().FortuneWheelUnlockLevel; }
inline float BafferLifetime() { return static_cast<float>(GetConfig().BafferLifetime); }
inline float BafferTutorialDelay() { return GetConfig().TutorialPrincessStepDelay; }
inline int PortalLevelStartFreeBoxCount() { return GetConfig().PortalLevelStartFreeBoxCount; }
inline int LevelInterStart() { return GetConfig().LevelInterStart; }
// clang-format on

} // namespace Quillmere::RemoteConfigWrapper
