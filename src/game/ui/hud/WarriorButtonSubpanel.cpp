/*
 * Sells warriors for battle gold through a button that has an enabled and a disabled form, one of
 * them shown at a time. Changes of gold, purchases, merges and the battle's start redraw both
 * forms; perks, cards and a completed stage first have the cost worked out again. A timer update
 * only repeats the choice between the forms. A press asks for the unit, pays, counts the purchase
 * and ends by setting the next price.
 */
#include "game/ui/hud/WarriorButtonSubpanel.h"

#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/config/CardsConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Battle.h"
#include "game/data/Data.h"
#include "game/data/PerkContainer.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/UnitService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/services/Timer.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

const WarriorShopConfig& Shop() {
    return *Data::Configs().WarriorShopConfig;
}

// What a press asks. Whether the battle has begun is left to the look, which follows it.
bool CanPayForWarrior() {
    const EmptyBattle& battle = Data::Battle().Empty;
    return battle.MoneyCount.Value() >= battle.WarriorCost &&
           Service::UnitService().GetCurrentWarriorCount() < RemoteConfigWrapper::MaxUnits() && !Shop().ReachMaxLimit();
}

bool CanBuyWarrior() {
    // The free cell is asked for last, so that the field is searched only when all else allows a
    // purchase; this runs on each timer update.
    return Data::Battle().Empty.GameStarted.Value() && CanPayForWarrior() &&
           Service::CreateUnitService().FindPlaceForUnit();
}

// Must run after WarriorsBought has been raised, as Price carries that count with the new warrior
// in it.
void ReportShopLevel(int oldLevel, int newLevel) {
    PlayerPrefsInt& lastUpdate = Data::Meta().LastWarriorButtonUpdateTime;
    const int now = Service::Timestamp().GetUtcSeconds();
    Service::GlobalEvent().Dispatch(ItemUpgradeEvent{
        .UpgradeMethod = "creating",
        .Currency = "units",
        .Id = ItemsNames::Unit,
        .PrevLevel = oldLevel,
        .NewLevel = newLevel,
        .Price = static_cast<double>(Data::Battle().Empty.WarriorsBought.Value()),
        .ItemType = ItemTypes::Unit,
        .ItemId = ItemsNames::Unit,
        .UpdateTime = lastUpdate.Value() == 0 ? 0 : now - lastUpdate.Value(),
    });
    // Set only after the event has been built, which needs the earlier time: 1000 and then 1600
    // gives 600 seconds. A stored 0 means no earlier report and gives 0.
    lastUpdate.Set(now);
}

} // namespace

void WarriorButtonSubpanelContent::OnInit() {
    _warriorButtonLevelText = Bind("LevelText");
    _warriorButtonPriceText = Bind("PriceText");
    _warriorButtonLevelProgress = Bind("LevelProgress");
    _buyState = BindOptional("BuyState");
    _maxState = BindOptional("MaxState");
}

void WarriorButtonSubpanelContent::Refresh() const {
    const bool soldOut = Shop().ReachMaxLimit();
    _maxState.SetActive(soldOut);
    _buyState.SetActive(!soldOut);
    if (soldOut)
        return;
    _warriorButtonPriceText.SetText(fmt::format("{}{}", _priceIcon, Data::Battle().Empty.WarriorCost.ToString()));
    ShowShopLevel();
}

// Each band holds the purchases needed within it, not a running total, so passed bands are taken
// off first. With bands of 5 and 10 and 8 bought, 8 - 5 = 3 falls in the second, and the bar gets
// the share 3 of 10. Exactly 5 opens the second band at 0.
void WarriorButtonSubpanelContent::ShowShopLevel() const {
    int bought = Data::Battle().Empty.WarriorsBought.Value();
    for (const WarriorShopLevelConfig& band : Shop().ConfigData.Levels) {
        if (bought < band.BuyCountToNextLevel) {
            _warriorButtonLevelText.SetLocalisation("UI.Main.Button.BuyWarrior", band.Level);
            _warriorButtonLevelProgress.SetFillAmount(Share(bought, band.BuyCountToNextLevel));
            return;
        }
        bought -= band.BuyCountToNextLevel;
    }
}

void WarriorButtonSubpanel::OnInit() {
    _tutorialBox = Element("TutorialBox");
    _enabledState = AddSubpanel<WarriorButtonSubpanelContent>("BuyWarriorButton", "<sprite=9>");
    _disabledState = AddSubpanel<WarriorButtonSubpanelContent>("BuyWarriorButtonDisabled", "<sprite=10>");
    // Both forms are filled alike but for the icon; only the enabled one gets a press handler.
    BindButton("BuyWarriorButton", "MainScreen_Warrior", &WarriorButtonSubpanel::OnPress);

    Battle& battle = Data::Battle();
    const auto evaluate = [this](auto, auto) { ForceUpdate(); };
    battle.Empty.WarriorsBought.Changed += {this, evaluate};
    battle.Empty.MoneyCount.Changed += {this, evaluate};
    battle.Empty.GameStarted.Changed += {this, evaluate};
    battle.Empty.MergedWarriors.Changed += {this, evaluate};

    // Takes any arguments, because the events below pass different ones.
    const auto reprice = [this](const auto&...) { UpdatePrice(); };
    battle.PerkContainer.Changed += {this, reprice};
    for (const std::string_view card :
         {PerkCards::CardWarriorPriceReduceGlobal, PerkCards::CardWarriorPriceReduceFrontier}) {
        Data::Meta().Cards.AddCardUnlockListener(card, {this, reprice});
        Data::Meta().Cards.GetCardLevel(card).Changed += {this, reprice};
    }
    Service::GlobalEvent().AddListener<GameStageCompleteEvent>({this, reprice});

    // A drag can free a cell or fill the last one, and nothing announces that.
    Service::Timer().AddUpdateListener({this, &WarriorButtonSubpanel::UpdateLook});
    ForceUpdate();
}

void WarriorButtonSubpanel::ForceUpdate() {
    UpdateLook();
    _enabledState->Refresh();
    _disabledState->Refresh();
}

void WarriorButtonSubpanel::UpdateLook() {
    const bool enabled = CanBuyWarrior();
    _enabledState->Object().SetActive(enabled);
    _disabledState->Object().SetActive(!enabled);
}

void WarriorButtonSubpanel::UpdatePrice() {
    // The cost is stored rather than computed at each read, and nothing here listens for its
    // change, so the redraw has to follow the assignment.
    Data::Battle().Empty.WarriorCost = Shop().CurrentWarriorCost();
    ForceUpdate();
}

void WarriorButtonSubpanel::OnPress() {
    // The look can still be the enabled one after the last free cell has been taken in the meantime, as by a warrior
    // that a reward brought; the gold would then pay for a warrior that has nowhere to appear.
    if (!CanPayForWarrior() || !Service::CreateUnitService().FindPlaceForUnit())
        return;
    EmptyBattle& battle = Data::Battle().Empty;
    // Read before the purchase is counted, to tell further down whether it opened a new level.
    const int oldLevel = Shop().CurrentWarriorLevel();
    Service::LumoraService().CreateDelayedInterstitialRequest(LumoraService::InterstitialBuyUnit, false);
    Service::CreateUnitService().CreateUnitRequestFromShop();
    // WarriorCost has to keep the price of this purchase until it has been subtracted and
    // reported; only the last step sets the next one.
    battle.MoneyCount.Set(battle.MoneyCount.Value() - battle.WarriorCost);
    Service::AnalyticsService().SendOutcomeGold(battle.MoneyCount.Value().Value(), battle.WarriorCost.Value(),
                                                ItemTypes::Unit, ItemsNames::Unit, "");
    battle.WarriorsBought.Set(battle.WarriorsBought.Value() + 1);
    battle.NeedSave = true;
    if (const int level = Shop().CurrentWarriorLevel(); level != oldLevel)
        ReportShopLevel(oldLevel, level);
    Service::AudioManager().Play(Sounds::WarriorBuy);
    // Redraws that the changes above set off still used the old price; this one replaces it.
    UpdatePrice();
}

} // namespace Quillmere
