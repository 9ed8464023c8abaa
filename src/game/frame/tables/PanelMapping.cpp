/*
 * Fills the interface manager's table from panel ids to the controller classes that run them. Code
 * that shows or hides a panel, such as the sequence elements, passes the id alone, so the entry
 * here decides which class answers for it. In this list each id and each class stands once, even
 * where their names differ.
 */
#include "game/devtools/overlay/DebugUi.h"
#include "game/frame/tables/Tables.h"
#include "game/sdk/ads/InterstitialPopup.h"
#include "game/sdk/ads/RateUsPopup.h"
#include "game/tutorial/guides/DestroyableObjectUITutorial.h"
#include "game/tutorial/guides/TutorialMessage.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/DoubleIncome.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/hud/PortalPopups.h"
#include "game/ui/hud/ReturnPopups.h"
#include "game/ui/hud/SettingsPopup.h"
#include "game/ui/hud/buildings/ActivateBuildingPopup.h"
#include "game/ui/hud/buildings/BuildingUI.h"
#include "game/ui/hud/buildings/LockedBuildingUi.h"
#include "game/ui/hud/gates/GatesRewardPopups.h"
#include "game/ui/hud/gates/GatesUI.h"
#include "game/ui/hud/world/BafferUi.h"
#include "game/ui/hud/world/CageUi.h"
#include "game/ui/hud/world/DeliveryUi.h"
#include "game/ui/hud/world/DestroyableObjectUI.h"
#include "game/ui/hud/world/WarriorUI.h"
#include "game/ui/meta/bank/BankChestPopups.h"
#include "game/ui/meta/bank/BankScreen.h"
#include "game/ui/meta/bank/PurchasePopups.h"
#include "game/ui/meta/bank/TimeSkipperScreen.h"
#include "game/ui/meta/chests/RewardChestScreen.h"
#include "game/ui/meta/library/BuildingInfoPopup.h"
#include "game/ui/meta/library/CardPopups.h"
#include "game/ui/meta/library/LibraryScreen.h"
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"
#include "game/ui/meta/library/UpgradeCardScreen.h"
#include "game/ui/meta/offers/OfferInfoPopups.h"
#include "game/ui/meta/offers/OfferPopup.h"
#include "game/ui/meta/wheel/FortuneWheelScreen.h"

namespace Quillmere {

// The controller of each panel id. Its template is named in "Configs/UiPrefabs".
void MapPanels(UiManager& ui) {
    // `MainScreenElement` shows this id and `RestartSceneElement` hides it, so the entry must
    // exist before a battle's setup sequence runs. `EmptyLevelController` adds the same pair for
    // itself.
    ui.AddMapping<MainScreen>(Panels::MainScreen);
    // Class and id are named apart here: search for `ProduceBuildingUIVertical` to find where
    // `BuildingUI` is shown.
    ui.AddMapping<BuildingUI>(Panels::ProduceBuildingUIVertical);
    ui.AddMapping<CageUi>(Panels::ClaimCageRewardPanel);
    ui.AddMapping<GatesUI>(Panels::GatesUi);
    ui.AddMapping<WarriorUI>(Panels::WarriorUI);
    ui.AddMapping<BafferUi>(Panels::BafferUI);
    ui.AddMapping<DestroyableObjectUI>(Panels::DestroyableObjectsUI);
    // Despite its id, this leads to the library screen; the card panels further down have ids of
    // their own.
    ui.AddMapping<LibraryScreen>(Panels::UpgradeBuildingsScreen);
    ui.AddMapping<BuildingInfoPopup>(Panels::BuildingInfoPopup);
    ui.AddMapping<FrontierGatesRewardPopup>(Panels::FrontierPopup);
    ui.AddMapping<FinalGatesRewardPopup>(Panels::FinalGatesPopup);
    ui.AddMapping<ActivateBuildingPopup>(Panels::ActivateBuildingPopup);
    ui.AddMapping<LibraryUpdateCardPopup>(Panels::LibraryUpdateCardPopup);
    ui.AddMapping<UpgradeCardScreen>(Panels::UpgradeCardScreen);
    ui.AddMapping<DebugUi>(Panels::DebugUi);
    ui.AddMapping<TutorialMessage>(Panels::TutorialMessage);
    ui.AddMapping<RewardChestScreen>(Panels::RewardScreen);
    // Both return popups have ids that end in Screen. The plain one goes with `ReturnScreen` and
    // the X2 one with `ReturnRewardScreen`, which the ids alone do not tell.
    ui.AddMapping<ReturnPopup>(Panels::ReturnScreen);
    ui.AddMapping<ReturnX2Popup>(Panels::ReturnRewardScreen);
    ui.AddMapping<RateUsPopup>(Panels::RateUsPopup);
    // The general ads id stands for the interstitial popup, not for the portal's ad popups, which
    // follow.
    ui.AddMapping<InterstitialPopup>(Panels::AdsPopup);
    ui.AddMapping<PortalAdsRewardPopup>(Panels::PortalAdsPopup);
    ui.AddMapping<PortalAdsDoubleRewardsPopup>(Panels::PortalAdsDoubleRewardsPopup);
    ui.AddMapping<PortalUi>(Panels::PortalUI);
    ui.AddMapping<StagecoachUi>(Panels::StagecoachUI);
    // The tutorial's version has its own id, so it can be shown without replacing the class behind
    // `DestroyableObjectsUI`.
    ui.AddMapping<DestroyableObjectUITutorial>(Panels::DestroyableUITutorial);
    ui.AddMapping<BankScreen>(Panels::BankScreen);
    ui.AddMapping<NotEnoughCrystalsPopup>(Panels::NotEnoughCrystalsPopup);
    ui.AddMapping<NotEnoughResourcesPopup>(Panels::NotEnoughResourcesPopup);
    ui.AddMapping<BankFreeChestPopup>(Panels::FreeChestPopup);
    // `ChestPopup` is the premium chest's id; the free chest has its own, just above.
    ui.AddMapping<BankPremiumChestPopup>(Panels::ChestPopup);
    ui.AddMapping<BuyHammersPopup>(Panels::BuyHammersPopup);
    ui.AddMapping<BuyCardBankPopup>(Panels::CardBuyPopupBank);
    // The general offer popup and the four packs below have separate ids, so a new pack with its
    // own popup needs an id and a line here.
    ui.AddMapping<OfferPopup>(Panels::OfferPopup);
    ui.AddMapping<OfferBeginnerPackPopup>(Panels::OfferBeginnerPack);
    ui.AddMapping<OfferCardPackPopup>(Panels::OfferCardPack);
    ui.AddMapping<OfferSupplyPackPopup>(Panels::OfferSupplyPack);
    ui.AddMapping<OfferNoAdsPackPopup>(Panels::OfferNoAdsPack);
    ui.AddMapping<DoubleIncomePopup>(Panels::DoubleIncomePopup);
    ui.AddMapping<FortuneWheelScreen>(Panels::FortuneWheelScreen);
    // Easy to mix up with the next line: the id that ends in Popup leads to the Buy class, the one
    // that ends in Screen to the screen.
    ui.AddMapping<BuyTimeSkipperPopup>(Panels::TimeSkipperPopup);
    ui.AddMapping<TimeSkipperScreen>(Panels::TimeSkipperScreen);
    ui.AddMapping<CardInfoPopup>(Panels::CardInfoPopup);
    ui.AddMapping<ChestInfoPopup>(Panels::ChestInfoPopup);
    ui.AddMapping<LockedBuildingUi>(Panels::LockedBuildingUi);
    ui.AddMapping<SettingsPopup>(Panels::SettingsPopup);
}

} // namespace Quillmere
