/*
 * Runs the production panel of an owned building: the income cycle, the purchase of levels and the
 * way to automation. The cycle and the automation state are polled on each timer update, while the
 * upgrade button is redrawn when the building's level or the player's gold changes. Drawing and
 * pressing that button both go through OfferFor, so the price shown and the price paid follow one
 * rule. A purchase takes the gold, raises the level, asks for a save and then celebrates a
 * multiplier or pays hammers if such a level was reached.
 */
#include "game/ui/hud/buildings/ProduceBuildingUI.h"

#include "engine/animation/Animator.h"
#include "game/audio/AudioManager.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/Timer.h"
#include "game/services/TimestampService.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/hud/buildings/LockedBuildingUi.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/library/BuildingInfoPopup.h"

namespace Quillmere {
namespace {

// What one press of the upgrade button buys. Price is the sum over all the levels in the offer,
// not the price of one.
struct UpgradeOffer {
    int Levels = 1;
    LargeNumber Price;
    bool IsAffordable = false;
};

// As many levels as the gold strictly exceeds, up to the next multiplier, but at least one.
UpgradeOffer OfferFor(std::string_view id, int level) {
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    const LargeNumber gold = Data::Battle().Empty.MoneyCount.Value();
    const int levelsLeft = config.GetNextFinalMultiplierLevel(id, level) - level;
    // The first level is priced whether or not the gold suffices, so the greyed button still has a
    // price to show.
    UpgradeOffer offer{.Price = config.GetBuildingLocalUpgradeCost(id, level + 1)};
    // The comparison is strict: gold equal to the price is not enough, so a purchase leaves
    // something over.
    offer.IsAffordable = offer.Price < gold;
    while (offer.Levels < levelsLeft) {
        // Adds the cost of the next level on top. At level 7 with a multiplier at 10, costs of 10,
        // 12 and 14 for levels 8, 9 and 10, and 30 gold, the total goes from 10 to 22; the next
        // sum, 36, is too much, so the offer is 2 levels for 22.
        const LargeNumber price = offer.Price + config.GetBuildingLocalUpgradeCost(id, level + offer.Levels + 1);
        if (!(price < gold))
            break;
        offer.Price = price;
        ++offer.Levels;
    }
    return offer;
}

// Reports the purchase and takes the gold. It reads the level from the building for the report, so
// it must run before the caller raises that level.
void PayFor(const UpgradeOffer& offer, World& world, Entity building) {
    const std::string& id = world.Get<IdComponent>(building).Id;
    const int level = world.Get<BuildingComponent>(building).LocalLevel.Value();
    const std::string place =
        Service::AnalyticsService().GetFieldPointViewportPos(world.Get<PositionComponent>(building).Position);
    float& seconds = world.Get<CollectTimeAnalyticsComponent>(building).SecondsFromCreation;
    Service::GlobalEvent().Dispatch(ItemUpgradeEvent{"buy", "gold", id, level, level + offer.Levels,
                                                     offer.Price.Value(), "building", id, "", place,
                                                     Saturate(seconds)});
    // Starts the count again, so that the next upgrade reports the time since this one.
    seconds = 0;

    Observable<LargeNumber>& gold = Data::Battle().Empty.MoneyCount;
    // Setting the gold fires Changed, which redraws the upgrade button while the building still
    // has its old level; the caller's level change then redraws it once more.
    gold.Set(gold.Value() - offer.Price);
    Service::AnalyticsService().SendOutcomeGold(gold.Value().Value(), offer.Price.Value(), "building", id, place);
}

// Whether the player has what it takes to raise the card to that level.
bool CanRaiseCardTo(const CardProgress& progress, int automationLevel) {
    double copies = 0;
    double hammers = 0;
    // Sums the cost of each level above the present one. A card at level 2 with automation at
    // level 4 needs the costs of levels 3 and 4 together.
    for (int level = progress.Level + 1; level <= automationLevel; ++level) {
        const CardLevelData& cost = progress.Card.GetLevelDataForLevel(level);
        copies += cost.CostCards;
        hammers += cost.CostBottles;
    }
    // A card that is already high enough passes without a look at copies or hammers. Otherwise
    // both must suffice, and here an exact match is enough.
    return progress.Level >= automationLevel ||
           (progress.Copies >= copies && Data::Meta().HammersCount.Value() >= LargeNumber(hammers));
}

std::string MultiplierText(double multiplier) {
    // Rounds to one decimal: 2.25 becomes 22.5, then 23, and reads x2.3.
    return fmt::format("x{}", std::round(multiplier * 10) / 10);
}

} // namespace

void ProduceBuildingUI::OnInit() {
    _produceProgress = Bind("ProduceProgress");
    _progressBack = Bind("ProgressBack");
    _produceAmountText = Bind("ProduceAmountText");
    _upgradeProgress = Bind("UpgradeProgress");
    _nextUpgradeProgress = Bind("NextUpgradeProgress");
    // The binds must stand in the order of UpgradeFace's fields: object, level, number of levels,
    // cost.
    _enabledFace = {Bind("UpgradeButton"), Bind("LevelText"), Bind("UpgradeLevelsText"), Bind("UpgradeCostText")};
    _disabledFace = {Bind("UpgradeButtonDisabled"), Bind("LevelTextDisabled"), Bind("UpgradeLevelsTextDisabled"),
                     Bind("UpgradeCostTextDisabled")};
    _automatedState = Bind("AutomatedState");
    _nonAutomatedState = Bind("NonAutomatedState");
    _enoughCardsState = Bind("EnoughCardsButtonState");
    _enoughToUpgradeState = Bind("EnoughToUpgradeCardsButtonState");
    _notEnoughCardsState = Bind("NotEnoughCardsButtonState");

    _takeMoneyButton =
        BindButton("TakeMoneyButton", "ProduceBuildingUi_Income", &ProduceBuildingUI::OnIncomeButtonPressed);
    BindButton("UpgradeButton", "ProduceBuildingUi_Upgrade", &ProduceBuildingUI::UpgradeButtonPressed);
    BindButton("AutomateButton", "ProduceBuildingUi_Automate", &ProduceBuildingUI::OnAutomateButton);
}

void ProduceBuildingUI::SetupWithData(World& world, Entity entity) {
    _building = {world, entity};
    const std::string& id = world.Get<IdComponent>(entity).Id;
    _config = Data::Configs().CardsConfig->GetCardInfoById(id);
    for (const char* icon : {"BuildingNonAutomatedIcon", "BuildingAutomatedIcon"})
        Bind<ImageBind>(icon).SetSprite(BuildingIconOf(id));

    // Both parts are drawn once by hand, since the subscriptions below only act on later changes.
    SetupUpgradeButton();
    OnUpdate();
    world.Get<BuildingComponent>(entity).LocalLevel.Changed += {this, [this](int, int) { SetupUpgradeButton(); }};
    Data::Battle().Empty.MoneyCount.Changed += {this, [this](LargeNumber, LargeNumber) { SetupUpgradeButton(); }};
    Service::Timer().AddUpdateListener({this, &ProduceBuildingUI::OnUpdate});
}

void ProduceBuildingUI::OnUpdate() {
    // The listener can outlast the building's component, and the income lookup further on should
    // not be reached without it.
    if (!_building.Has<BuildingComponent>())
        return;
    ShowCycle();
    SetupAutomateButton();
}

void ProduceBuildingUI::ShowCycle() {
    // Finished income waits for the player in this component. Until it is gone, the collect button
    // takes the place of the progress bar.
    const bool isWaiting = _building.Has<ConfirmRewardComponent>();
    _produceProgress.SetActive(!isWaiting);
    _progressBack.SetActive(!isWaiting);
    _takeMoneyButton.SetActive(isWaiting);
    if (const auto* cycle = _building.TryGet<BuildingProduceComponent>()) {
        // The timeout is in seconds and the timestamp marks the cycle's end in milliseconds. With
        // a timeout of 10 and 4000 ms left, Share gets 6000 of 10000.
        const double length = cycle->ProduceTimeout * 1000;
        const auto left = static_cast<double>(cycle->ProduceTimestamp - Service::Timestamp().GetUtcMilliseconds());
        _produceProgress.SetFillAmount(Share(length - left, length));
    }
    const LargeNumber income = Service::BuildingIncomeService().GetBuildingIncome(_building.Entity());
    // The text is rewritten only when the income differs from the last one shown. The optional
    // starts empty, which equals no income, so the first pass writes even a zero.
    if (std::exchange(_shownIncome, income) != income)
        _produceAmountText.SetText(income.ToString());
}

void ProduceBuildingUI::SetupUpgradeButton() const {
    const auto* building = _building.TryGet<BuildingComponent>();
    if (!building)
        return;
    const std::string& id = _building.TryGet<IdComponent>()->Id;
    const int level = building->LocalLevel.Value();
    const UpgradeOffer offer = OfferFor(id, level);

    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    // Both bars run from the previous multiplier level to the next. Between 10 and 25, a building
    // at level 13 with 4 levels on offer gives 3 of 15 on the first bar and 7 of 15 on the second,
    // which shows where the purchase would lead.
    const double bandStart = config.GetPrevFinalMultiplierLevel(id, level);
    const double band = config.GetNextFinalMultiplierLevel(id, level) - bandStart;
    _upgradeProgress.SetValue(Share(level - bandStart, band));
    _nextUpgradeProgress.SetValue(offer.IsAffordable ? Share(level + offer.Levels - bandStart, band) : 0);

    // Both faces are filled, the hidden one too, so switching between them is just a matter of
    // which object is active.
    for (const UpgradeFace* face : {&_enabledFace, &_disabledFace}) {
        face->Level.SetText(fmt::to_string(level));
        face->Levels.SetLocalisation("UI.Main.Button.UpBuilding", offer.Levels);
    }
    const std::string price = offer.Price.ToString();
    _enabledFace.Cost.SetText(fmt::format(PricePlaceholder, price));
    _disabledFace.Cost.SetText(fmt::format(DisabledPricePlaceholder, price));
    _enabledFace.Object.SetActive(offer.IsAffordable);
    _disabledFace.Object.SetActive(!offer.IsAffordable);
}

bool ProduceBuildingUI::CanAutomateBuilding() const {
    const auto* settings = _building.TryGet<BuildingIncomeSettingsComponent>();
    // A building without a card or without income settings cannot be automated.
    return _config && settings && CanRaiseCardTo(CardProgress(*_config), settings->AutomationLevel);
}

void ProduceBuildingUI::SetupAutomateButton() const {
    const bool isAutomated = _building.Has<AutomatedProduceComponent>();
    _automatedState.SetActive(isAutomated);
    _nonAutomatedState.SetActive(!isAutomated);
    // Without a card there is nothing to compare, and the three card states stay as they were.
    if (isAutomated || !_config)
        return;
    const CardProgress progress(*_config);
    const bool canAutomate = CanAutomateBuilding();
    // One of the three states is on at a time. Being able to reach the automation level comes
    // first; only when that fails does the card's own IsAffordable decide between the other two.
    _enoughCardsState.SetActive(canAutomate);
    _enoughToUpgradeState.SetActive(!canAutomate && progress.IsAffordable());
    _notEnoughCardsState.SetActive(!canAutomate && !progress.IsAffordable());
}

void ProduceBuildingUI::OnIncomeButtonPressed() const {
    auto* waiting = _building.TryGet<ConfirmRewardComponent>();
    // Confirmed stops repeated presses from sending off more coins while the component is still
    // there.
    if (!waiting || waiting->Confirmed)
        return;
    // The press only sets this flag; no gold is added here. The flying coins are for show and are
    // left out when there is no main screen.
    waiting->Confirmed = true;
    if (const Handle<MainScreen> screen = MainScreen::Shown())
        FlyingMoney::FromField(PoolItemType::EnemyReward, *_takeMoneyButton.Object(), screen->MoneyCounterTransform(),
                               CoinPhase())
            .StartFly();
}

void ProduceBuildingUI::UpgradeButtonPressed() const {
    auto* building = _building.TryGet<BuildingComponent>();
    if (!building)
        return;
    const std::string& id = _building.TryGet<IdComponent>()->Id;
    const int level = building->LocalLevel.Value();
    // The offer is worked out anew from the present gold and level, and it is held by value, so
    // the redraws set off by the payment do not alter it.
    const UpgradeOffer offer = OfferFor(id, level);
    if (!offer.IsAffordable)
        return;

    const int newLevel = level + offer.Levels;
    // Payment comes before the new level is set, because PayFor reports the old level from the
    // building.
    PayFor(offer, _building.World(), _building.Entity());
    building->LocalLevel.Set(newLevel);
    Data::Battle().Empty.NeedSave = true;

    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    // The next multiplier is looked up from the old level, as from the new one it could already be
    // a later one. Equality suffices because OfferFor does not add levels beyond it: from 7 with a
    // multiplier at 10, at most 3 are sold.
    if (newLevel == config.GetNextFinalMultiplierLevel(id, level)) {
        const double multiplier = Service::BuildingIncomeService().GetLastRoundMultiplier(_building.Entity());
        Bind<LabelBind>("MultiplicatorText").SetText(MultiplierText(multiplier));
        Bind<AnimatorBind>("Multiplicator").SetTrigger("Show");
    }
    if (config.IsFinalUpgradeLevel(id, newLevel))
        PayHammers(id);
}

// Gives hammers to the player, as the Increase shows; nothing is charged. They are credited even
// when no main screen is there for the icons to fly to.
void ProduceBuildingUI::PayHammers(std::string_view id) const {
    const int hammers = Service::BuildingIncomeService().GetHammerAmount(_building.Entity());
    SoftChangeCommand(hammers, id, CurrencyActionType::Increase).Execute();
    if (const Handle<MainScreen> screen = MainScreen::Shown())
        FlyingMoney::FromField(PoolItemType::HammerReward, *Element("HammerRoot"), screen->HammerCounterTransform(),
                               CoinPhase())
            .StartFly();
    Service::AudioManager().Play(Sounds::BuildingLevelUp);
}

void ProduceBuildingUI::OnAutomateButton() const {
    // Opens the building's card popup and automates nothing by itself. Buildings without a card,
    // or already automated, ignore the press.
    if (_config && _building.Has<BuildingComponent>() && !_building.Has<AutomatedProduceComponent>())
        Service::UiManager().Show<BuildingInfoPopup>(Panels::BuildingInfoPopup)->SetBuildingEntity(_building.Entity());
}

// Flying icons take up the movement of the coin on the button.
float ProduceBuildingUI::CoinPhase() const {
    const auto* animator = _takeMoneyButton.Object()->GetComponentInChildren<Animator>();
    return animator ? animator->NormalizedTime() : 0;
}

} // namespace Quillmere
