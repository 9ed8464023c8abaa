/*
 * Shows a card's effect moving from its old level to its new one, and separately runs a row that
 * raises a building's card for copies. The screen only displays: Setup writes the texts of the
 * previous level, and an animation marker later rewrites them for the current one. The row looks
 * up its building on the field, redraws itself from fresh card progress after each raise, and
 * hides its button while the building waits for automation.
 */
#include "game/ui/meta/library/UpgradeCardScreen.h"

#include "game/components/BuildingComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/level/BattleWorld.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/cards/CardViews.h"

namespace Quillmere {

void UpgradeCardScreen::OnInit() {
    Localise("RibbonText", "UI.CardUpgrade.Title");
    Localise("ContinueText", "UI.OpenChest.Button");
    // The level is read when the marker fires, not when the handler is bound, so binding before
    // Setup works as long as Setup has run by then.
    Bind<AnimationMarkerBind>("TextMarker").Triggered += {this, [this] { ShowTexts(CardProgress(*_cardInfo).Level); }};
    BindButton("CloseButton", "UpgradeCardScreen_Close", [] { Service::UiManager().Hide(Panels::UpgradeCardScreen); });
}

void UpgradeCardScreen::Setup(std::string_view cardId) {
    _cardInfo = &RequireCard(cardId);
    AddSubpanel<RarityHeader>("HeaderRoot")->Setup(_cardInfo->RarityType);
    AddSubpanel<UpgradeCard>("CardRoot")->SetupCard(cardId);
    // The card is already raised: if it now stands at 5, the texts start with the value of 4 and
    // the marker brings up that of 5.
    ShowTexts(CardProgress(*_cardInfo).Level - 1);
}

void UpgradeCardScreen::ShowTexts(int level) const {
    Bind<LabelBind>("IncomeText").SetText(EffectValueText(*_cardInfo, level));
    Localise("ParametrText", _cardInfo->EffectTitle, _cardInfo->CurrencyIcon);
}

void UpgradeCardScreenButton::OnInit() {
    _upgradeButton =
        BindButton("UpgradeButton", "UpgradeCardScreenButton_Upgrade", &UpgradeCardScreenButton::OnUpgrade);
}

void UpgradeCardScreenButton::SetBuildingId(std::string_view id) {
    _config = &RequireCard(id);
    // Cleared first so that a building from an earlier call does not linger. If none on the field
    // has this id the entity stays empty, and if several have it the last one found is kept.
    _buildingEntity = {};
    for (auto [entity, name, building] : BattleWorld().Filter<IdComponent, BuildingComponent>())
        if (name.Id == id)
            _buildingEntity = entity;
    Bind<LabelBind>("TitleText").SetText(id);
    Refresh();
}

void UpgradeCardScreenButton::Refresh() const {
    const CardProgress progress(*_config);
    const double factor =
        Service::BuildingIncomeService().GetBuildingGlobalIncomeMultiplier(_config->Id, progress.Level);
    Bind<LabelBind>("CurrentLevelText").SetText(fmt::format("Lv: {}", progress.Level));
    Bind<LabelBind>("CurrentMultiplierText").SetText(fmt::format("x{}", factor));
    Bind<LabelBind>("NeedCardsText").SetText(fmt::format("{}/{}", progress.Copies, progress.CostCards));
    _upgradeButton.SetInteractable(progress.HasCopies());
    _upgradeButton.SetActive(!AwaitsAutomation(progress.Level));
}

// True for an owned building that is not automated although its card is high enough. With an
// automation level of 10, a card at 9 gives false and one at 10 gives true. The building is
// checked first because the later terms read its other components.
bool UpgradeCardScreenButton::AwaitsAutomation(int cardLevel) const {
    World& world = BattleWorld();
    const auto* building = world.TryGet<BuildingComponent>(_buildingEntity);
    return building && building->Owned && !world.Has<AutomatedProduceComponent>(_buildingEntity) &&
           cardLevel >= world.Get<BuildingIncomeSettingsComponent>(_buildingEntity).AutomationLevel;
}

void UpgradeCardScreenButton::OnUpgrade() {
    const CardProgress progress(*_config);
    if (!progress.HasCopies())
        return;
    // The cost was read before the raise, so it is that of the level being left: 12 copies at a
    // cost of 10 leave 2.
    Data::Meta().Cards.AddCards(_config->Id, -progress.CostCards);
    Data::Meta().Cards.IncreaseCardLevel(_config->Id);
    Refresh();
}

} // namespace Quillmere
