/*
 * Gives the ids by which UiManager finds panels and sub-panels a name that the compiler checks. A
 * misspelt constant does not build, whereas a wrong text shows up only at run time, as a logged
 * error and an empty handle. Ids in Panels are looked up among the panel templates and also need a
 * controller mapped by AddMapping; ids in Subpanels need only a template, since their maker names
 * the controller's type.
 */
#pragma once

#include <string_view>

// The ids of screens, popups and world panels. "Configs/UiPrefabs" gives each its template.
namespace Quillmere::Panels {
// The text is the key, so it must match the configuration letter for letter. It also becomes the
// controller's Id and, for screens and popups, the key under which UiManager keeps the one shown,
// so two constants with the same text would share one place.
inline constexpr std::string_view MainScreen = "MainScreen";
// The ids mix UI, as here, with Ui, as in GatesUi, so the spelling has to be copied exactly.
inline constexpr std::string_view ProduceBuildingUIVertical = "ProduceBuildingUIVertical";
inline constexpr std::string_view ClaimCageRewardPanel = "ClaimCageRewardPanel";
inline constexpr std::string_view GatesUi = "GatesUi";
inline constexpr std::string_view WarriorUI = "WarriorUI";
inline constexpr std::string_view BafferUI = "BafferUI";
inline constexpr std::string_view DestroyableObjectsUI = "DestroyableObjectsUI";
inline constexpr std::string_view UpgradeBuildingsScreen = "UpgradeBuildingsScreen";
inline constexpr std::string_view BuildingInfoPopup = "BuildingInfoPopup";
inline constexpr std::string_view FrontierPopup = "FrontierPopup";
inline constexpr std::string_view FinalGatesPopup = "FinalGatesPopup";
inline constexpr std::string_view ActivateBuildingPopup = "ActivateBuildingPopup";
inline constexpr std::string_view LibraryUpdateCardPopup = "LibraryUpdateCardPopup";
inline constexpr std::string_view UpgradeCardScreen = "UpgradeCardScreen";
inline constexpr std::string_view DebugUi = "DebugUi";
inline constexpr std::string_view TutorialMessage = "TutorialMessage";
inline constexpr std::string_view RewardScreen = "RewardScreen";
// The ending of an id does not fix the class of its controller: UiManager's example shows this one
// as a ReturnPopup.
inline constexpr std::string_view ReturnScreen = "ReturnScreen";
inline constexpr std::string_view ReturnRewardScreen = "ReturnRewardScreen";
inline constexpr std::string_view RateUsPopup = "RateUsPopup";
inline constexpr std::string_view AdsPopup = "AdsPopup";
inline constexpr std::string_view PortalAdsPopup = "PortalAdsPopup";
inline constexpr std::string_view PortalAdsDoubleRewardsPopup = "PortalAdsDoubleRewardsPopup";
inline constexpr std::string_view PortalUI = "PortalUI";
inline constexpr std::string_view StagecoachUI = "StagecoachUI";
inline constexpr std::string_view DestroyableUITutorial = "DestroyableUITutorial";
inline constexpr std::string_view BankScreen = "BankScreen";
inline constexpr std::string_view NotEnoughCrystalsPopup = "NotEnoughCrystalsPopup";
inline constexpr std::string_view NotEnoughResourcesPopup = "NotEnoughResourcesPopup";
inline constexpr std::string_view FreeChestPopup = "FreeChestPopup";
inline constexpr std::string_view ChestPopup = "ChestPopup";
inline constexpr std::string_view BuyHammersPopup = "BuyHammersPopup";
inline constexpr std::string_view CardBuyPopupBank = "CardBuyPopupBank";
inline constexpr std::string_view OfferPopup = "OfferPopup";
// This id and the next three exist in Subpanels too. The two kinds are looked up in separate
// tables, so each may have a template of its own.
inline constexpr std::string_view OfferBeginnerPack = "OfferBeginnerPack";
inline constexpr std::string_view OfferCardPack = "OfferCardPack";
inline constexpr std::string_view OfferSupplyPack = "OfferSupplyPack";
inline constexpr std::string_view OfferNoAdsPack = "OfferNoAdsPack";
inline constexpr std::string_view DoubleIncomePopup = "DoubleIncomePopup";
inline constexpr std::string_view FortuneWheelScreen = "FortuneWheelScreen";
inline constexpr std::string_view TimeSkipperPopup = "TimeSkipperPopup";
inline constexpr std::string_view TimeSkipperScreen = "TimeSkipperScreen";
inline constexpr std::string_view CardInfoPopup = "CardInfoPopup";
inline constexpr std::string_view ChestInfoPopup = "ChestInfoPopup";
// Also in Subpanels: Show and ShowWorld take the panel's template, CreateSubpanel takes the other.
inline constexpr std::string_view LockedBuildingUi = "LockedBuildingUi";
inline constexpr std::string_view SettingsPopup = "SettingsPopup";
inline constexpr std::string_view WinScreen = "WinScreen";
inline constexpr std::string_view CardRewardPopup = "CardRewardPopup";
} // namespace Quillmere::Panels

// The ids of the pieces that panels make from templates of their own.
namespace Quillmere::Subpanels {
// CreateSubpanel sets no limit on how many live at once under one id, unlike Show.
inline constexpr std::string_view BuildingCardButton = "BuildingCardButton";
inline constexpr std::string_view ProduceBuildingSubpanel = "ProduceBuildingSubpanel";
inline constexpr std::string_view ClaimBuildingRewardSubpanel = "ClaimBuildingRewardSubpanel";
inline constexpr std::string_view LibraryShelf = "LibraryShelf";
inline constexpr std::string_view LibraryCardShelf = "LibraryCardShelf";
inline constexpr std::string_view ChestRewardCard = "ChestRewardCard";
inline constexpr std::string_view BankShelf = "BankShelf";
inline constexpr std::string_view BankCard = "BankCard";
inline constexpr std::string_view OfferShelfItem = "OfferShelfItem";
inline constexpr std::string_view OfferButton = "OfferButton";
inline constexpr std::string_view OfferShelf = "OfferShelf";
// Equal in text to the constant in Panels, so mixing up the two changes nothing; the method that
// the id is passed to decides which template is used.
inline constexpr std::string_view OfferBeginnerPack = "OfferBeginnerPack";
inline constexpr std::string_view OfferCardPack = "OfferCardPack";
inline constexpr std::string_view OfferNoAdsPack = "OfferNoAdsPack";
inline constexpr std::string_view OfferSupplyPack = "OfferSupplyPack";
inline constexpr std::string_view ClaimCageRewardSubpanel = "ClaimCageRewardSubpanel";
inline constexpr std::string_view LockedBuildingUi = "LockedBuildingUi";
inline constexpr std::string_view LibraryCardShelfBuilding = "LibraryCardShelfBuilding";
} // namespace Quillmere::Subpanels
