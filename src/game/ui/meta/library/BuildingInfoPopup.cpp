/*
 * Shows the card of one building on the field and offers a single action on it: raising the card
 * or, once its level suffices, automating the building. The caller hands over an entity, from
 * which the card's config is looked up; a common refill then reads the card's progress and the
 * building's components afresh and decides which button responds. A raise loops back into that
 * refill, while automating changes the building's components and closes the popup.
 */
#include "game/ui/meta/library/BuildingInfoPopup.h"

#include "game/audio/AudioManager.h"
#include "game/audio/Sounds.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/level/BattleWorld.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"

namespace Quillmere {

void BuildingInfoPopup::OnInit() {
    // Which of the two answers is settled by each filling.
    _automateButton = BindButton("AutomateButton", "BuildingInfoPopup_Automate");
    _upgradeButton = BindButton("UpgradeButton", "BuildingInfoPopup_Upgrade");
    _cardSubpanel = AddSubpanel<BuildingCard>("Card");
    _appearance = AddSubpanel<BuyTextAppearance>("TextRoot");
    PrepareShortageNotice(Panel());
    Localise("DescriptionText", "UI.Automation.Description");
    Localise("RequirementsText", "UI.Automation.RequirementsTitle");
    Localise("AutomateButtonText", "UI.Automation.Button");
    Localise("ParametrValue", "UI.CardsUpgrade.Effect");
    Bind<GameObjectBind>("RequirementsFailedText").SetActive(false);
    // What the player buys there changes the copies and hammers held but not the card's level, so
    // redoing the price text is enough and a full Fill is not needed. The handler reads _config,
    // which SetBuildingEntity must have set by then.
    Service::GlobalEvent().AddListener<NotEnoughResourcesPopupClosed>(
        {this, [this](const NotEnoughResourcesPopupClosed&) { _appearance->Setup(_config->Id); }});
    HideWhenBankOpens(*this);
}

// The entity must carry an IdComponent whose Id names a card. Both fields are set before Fill
// because it reads the level through _config and the automation state through _buildingEntity.
void BuildingInfoPopup::SetBuildingEntity(Entity buildingEntity) {
    _buildingEntity = buildingEntity;
    _config = &RequireCard(BattleWorld().Get<IdComponent>(buildingEntity).Id);
    Localise("BuildingIdText", _config->Title);
    Fill();
    StartShowAnimation();
}

void BuildingInfoPopup::Fill() {
    World& world = BattleWorld();
    const int level = CardProgress(*_config).Level;
    const int automationLevel = world.Get<BuildingIncomeSettingsComponent>(_buildingEntity).AutomationLevel;
    // With an automation level of 5, a card at 4 gives false and a card at 5 gives true. Once the
    // building is automated it is false again at every level, so the popup goes back to offering
    // upgrades.
    const bool ready = level >= automationLevel && !world.Has<AutomatedProduceComponent>(_buildingEntity);

    _cardSubpanel->SetupCard(_config->Id);
    _appearance->Setup(_config->Id);
    Bind<LabelBind>("TextEffect").SetText(EffectGrowthText(*_config, level));
    Localise("AutomationLevelText", "UI.Automation.Level", automationLevel);
    Localise("AutomationLevelTextCompleted", "UI.Automation.Level", automationLevel);
    // This state follows the level alone and stays on after automation, unlike CompleteState
    // below, which goes off once the building is automated.
    Bind<GameObjectBind>("CompletedState").SetActive(level >= automationLevel);
    Bind<GameObjectBind>("CompleteState").SetActive(ready);
    Bind<GameObjectBind>("NonCompleteState").SetActive(!ready);

    // Only the action that applies answers, whatever the template shows.
    _automateButton.Triggered -= {this, &BuildingInfoPopup::OnAutomate};
    // Fill runs again after each raise, so both handlers come off before one is chosen. Otherwise
    // the upgrade handler would still be attached when a raise reaches the automation level.
    _upgradeButton.Triggered -= {this, &BuildingInfoPopup::OnUpgrade};
    if (ready)
        _automateButton.Triggered += {this, &BuildingInfoPopup::OnAutomate};
    else
        _upgradeButton.Triggered += {this, &BuildingInfoPopup::OnUpgrade};
    // While automation is on offer the close button is hidden; OnAutomate closes the popup itself.
    CloseButton().SetActive(!ready);
}

void BuildingInfoPopup::OnUpgrade() {
    const CardProgress progress(*_config);
    const CardProgress::UpgradeResult upgrade = progress.TryUpgrade();
    // Only a lack of copies or hammers is reported to the player. Any other refusal returns
    // quietly, with neither sound nor refill.
    if (upgrade != CardProgress::UpgradeResult::Raised) {
        if (upgrade == CardProgress::UpgradeResult::NotAffordable)
            ReportShortage(Panel(), progress);
        return;
    }
    Service::AudioManager().Play(Sounds::CardUpgrade);
    Fill();
}

void BuildingInfoPopup::OnAutomate() {
    World& world = BattleWorld();
    // The report comes first because it reads SecondsFromCreation, which the next statement sets
    // to zero.
    ReportAutomation();
    world.Get<CollectTimeAnalyticsComponent>(_buildingEntity).SecondsFromCreation = 0;
    world.Add<AutomatedProduceComponent>(_buildingEntity);
    world.Remove<ConfirmRewardComponent>(_buildingEntity);
    Data::Battle().Empty.NeedSave = true;
    Service::AudioManager().Play(Sounds::BuildingAutomate);
    Close();
}

// Automating leaves the card's level as it is, so the event carries the same level as previous and
// new.
void BuildingInfoPopup::ReportAutomation() const {
    World& world = BattleWorld();
    const CardProgress progress(*_config);
    const Vector2Int cell = world.Get<PositionComponent>(_buildingEntity).Position;
    Service::GlobalEvent().Dispatch(ItemUpgradeEvent{
        .UpgradeMethod = "buy",
        .Currency = ItemsNames::Money,
        .Id = _config->Id,
        .PrevLevel = progress.Level,
        .NewLevel = progress.Level,
        .Price = static_cast<double>(progress.CostCards),
        .ItemType = ItemTypes::Building,
        .ItemId = _config->Id,
        .Rarity = "",
        .ActionCoord = Service::AnalyticsService().GetFieldPointViewportPos(cell),
        .UpdateTime = Saturate(world.Get<CollectTimeAnalyticsComponent>(_buildingEntity).SecondsFromCreation),
    });
}

} // namespace Quillmere
