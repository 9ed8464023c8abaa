/*
 * Fills the popup for a building's chest and pays the chest out on a claim. Setup stores the
 * building and the mode, then draws the header, hint, icon and contents, and starts the show
 * animation last. The claim marks the building's field reward as taken, builds the reward afresh
 * from its chest id and passes it to the chest screen before the popup closes.
 */
#include "game/ui/hud/buildings/ActivateBuildingPopup.h"

#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/level/BattleWorld.h"
#include "game/sdk/LumoraService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/LockedBuildingUi.h"
#include "game/ui/meta/chests/ChestRewardAppearance.h"
#include "game/ui/meta/chests/RewardChestScreen.h"

namespace Quillmere {

void ActivateBuildingPopup::OnInit() {
    _claimButton = BindButton("ClaimButton", "ActivateBuildingPopup_Claim", &ActivateBuildingPopup::OnOkButton);
    _contents = AddSubpanel<ChestRewardAppearance>("RewardRoot");
    Localise("ClaimButtonText", "UI.Building.Button");
}

void ActivateBuildingPopup::Setup(Entity buildingEntity, bool canActivate) {
    _buildingEntity = buildingEntity;
    // ShouldActivateEmptyButton answers from this flag, so it is stored before
    // UpdateEmptyButtonState is called below.
    _canActivate = canActivate;

    const std::string& id = BattleWorld().Get<IdComponent>(buildingEntity).Id;
    if (const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id))
        Localise("HeaderText", card->Title);
    Bind<LabelBind>("CantActivateText")
        .SetText(canActivate ? "" : Locale::GetLocalisedString("UI.Building.Description"));
    // The building's picture goes in first because ShowChest writes to the same icon; the other
    // way round it would cover the chest.
    Bind<ImageBind>("ChestIcon").SetSprite(BuildingIconOf(id));
    ShowChest();

    // Just one of the two buttons is active: claim for a captured building, close for a preview.
    _claimButton.SetActive(canActivate);
    CloseButton().SetActive(!canActivate);
    UpdateEmptyButtonState();
    StartShowAnimation();
}

// A building without a chest keeps its own picture in the window.
void ActivateBuildingPopup::ShowChest() const {
    const auto* chest = BattleWorld().TryGet<ChestComponent>(_buildingEntity);
    _contents->Object().SetActive(chest != nullptr);
    if (!chest)
        return;
    const RewardData reward = Service::ChestService().CreateRewardFromChest(chest->Chest(), _buildingEntity);
    const ChestVisualData& visual = Data::Configs().ChestVisualConfig->GetVisual(reward.ChestVisualId);
    Localise("DescriptionText", "UI.ChestName.Iron");
    Localise("ChestLabel", visual.LocalisationKey);
    Bind<ImageBind>("ChestIcon").SetSprite(visual.UiSprite);
    _contents->Setup(reward);
}

void ActivateBuildingPopup::OnOkButton() {
    World& world = BattleWorld();
    // The Claimed flag lets a reward be paid out once. A second press, or a building whose offer
    // is gone, only closes the popup. An open offer needs a ChestRewardComponent beside it, as the
    // chest id is read from there.
    if (auto* offer = world.TryGet<FieldRewardComponent>(_buildingEntity); offer && !offer->Claimed) {
        offer->Claimed = true;
        const RewardData reward = Service::ChestService().CreateRewardFromChest(
            world.Get<ChestRewardComponent>(_buildingEntity).ChestId, _buildingEntity);
        Service::UiManager()
            .Show<RewardChestScreen>(Panels::RewardScreen)
            ->Setup(reward, false, LumoraService::InterstitialFieldChest, false);
    }
    Close();
}

} // namespace Quillmere
