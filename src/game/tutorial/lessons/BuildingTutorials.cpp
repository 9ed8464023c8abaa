/*
 * Drives two one-step lessons played on the panels over buildings: claiming a chest and collecting
 * produced gold. A tutorial's CanStart looks for the panel its step will point at. The step then
 * locks buttons and field, moves the camera, and on arrival shows the message and finger and opens
 * the buttons needed. CanFinish reads the reward components to learn whether the player has acted,
 * and the steps lift the lock in Release.
 */
#include "game/tutorial/lessons/BuildingTutorials.h"

#include "game/components/BuildingComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/field/camera/DragCameraSystem.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/lessons/LessonStep.h"
#include "game/ui/hud/buildings/BuildingUI.h"

#include <optional>

namespace Quillmere {
namespace {

// Start, show and finish of the chest lesson all use this, so a chest on a tent or a tower neither
// starts nor ends it.
constexpr auto WithoutTentAndTowers = Without<TentComponent, TowerComponent>;

Handle<ClaimBuildingRewardUi> ClaimPanelOf(const BuildingUIComponent& panels) {
    if (!panels.OwnedBuildingUi)
        return {};
    return panels.OwnedBuildingUi->ClaimSubpanel();
}

Entity FirstWaitingBuilding(World& world) {
    return world.First<BuildingComponent, ConfirmRewardComponent>();
}

class ActivateBuildingTutorialInitialStep final : public LessonStep {
public:
    ActivateBuildingTutorialInitialStep() : LessonStep("090:House_Activation") {}

private:
    static constexpr float PauseBeforeClaim = 0.1f;

    void Show(World& world) override {
        LockEverything();
        for (auto [building, panels] : world.Filter<BuildingUIComponent>(WithoutTentAndTowers))
            if (const auto claim = ClaimPanelOf(panels))
                CenterCamera(FieldCells::CellOf(world, building))
                    .Call([claim] { PointAtChest(claim); })
                    .Wait(PauseBeforeClaim)
                    .Call(AllowClaim);
    }

    void Release(World&) override { UnlockEverything(); }

    // Runs once the camera has arrived, when the panel may already be gone. The message is shown
    // either way; only the finger needs the panel.
    static void PointAtChest(const Handle<ClaimBuildingRewardUi>& claim) {
        ShowMessage("UI.Tutorial.Text.Step9", TutorialMessagePlace::Top);
        if (claim)
            PointOverField(claim->TutorialBox(), TutorialFingerType::Bottom);
    }

    static void AllowClaim() {
        AllowButton("ClaimBuildingRewardUi_Claim");
        AllowButton("ActivateBuildingPopup_Claim");
    }
};

class CollectBuildingGoldTutorialInitialStep final : public LessonStep {
public:
    CollectBuildingGoldTutorialInitialStep() : LessonStep("100:Gold_House_Collect") {}

private:
    void Show(World& world) override {
        LockEverything();
        // Kept because Update must watch this very building, and not whichever one happens to come
        // first in a later frame.
        _building = FirstWaitingBuilding(world);
        const Vector2Int cell = FieldCells::CellOf(world, _building);
        // Set for as long as the glide lasts. The callback clears it on arrival, so a value still
        // present in Release means the step ended on the way, and the camera is then put straight
        // at its goal.
        _cameraGoal = DragCameraSystem::GetCameraPositionToCenterOnPos(cell);
        GlideCamera(*_cameraGoal).Call([this, panel = ProductionPanelOf(world, _building)] {
            _cameraGoal.reset();
            AllowButton("ProduceBuildingUi_Income");
            ShowMessage("UI.Tutorial.BuildingReward.Step1", TutorialMessagePlace::Top);
            PointOverField(panel->CollectGoldTransform(), TutorialFingerType::Top);
        });
    }

    void Update(World& world) override {
        if (!world.Has<ConfirmRewardComponent>(_building))
            MarkDone();
    }

    void Release(World&) override {
        if (_cameraGoal)
            SetCameraZ(*_cameraGoal);
        UnlockEverything();
    }

    Entity _building;
    // While the camera is on its way.
    std::optional<float> _cameraGoal;
};

} // namespace

ActivateBuildingTutorial::ActivateBuildingTutorial() : BaseTutorial(TutorialIds::ActivateBuilding) {
    AddStep<ActivateBuildingTutorialInitialStep>();
}

bool ActivateBuildingTutorial::CanStart(World& world) {
    return world.Filter<BuildingUIComponent>(WithoutTentAndTowers).Any([](const BuildingUIComponent& panels) {
        return static_cast<bool>(ClaimPanelOf(panels));
    });
}

// One claim is enough however many chests wait: it opens the chest screen, whose buttons must work.
bool ActivateBuildingTutorial::CanFinish(World& world) {
    // True when no owned building has a chest, or when one chest is claimed. With three owned
    // buildings and one chest claimed it is true though two still wait; with three unclaimed it is
    // false.
    const auto chests = world.Filter<BuildingComponent, FieldRewardComponent>(WithoutTentAndTowers);
    return !chests.Any([](const BuildingComponent& building, const FieldRewardComponent&) { return building.Owned; }) ||
           chests.Any([](const BuildingComponent&, const FieldRewardComponent& chest) { return chest.Claimed; });
}

CollectBuildingGoldTutorial::CollectBuildingGoldTutorial() : BaseTutorial(TutorialIds::CollectBuildingGold) {
    AddStep<CollectBuildingGoldTutorialInitialStep>();
}

bool CollectBuildingGoldTutorial::CanStart(World& world) {
    // Gold already confirmed but not yet paid would still show a waiting building, so that case is
    // kept from starting the lesson.
    return ProductionPanelOf(world, FirstWaitingBuilding(world)) && !CanFinish(world);
}

// The income system pays and forgets the tap later in the same frame.
bool CollectBuildingGoldTutorial::CanFinish(World& world) {
    // With no building waiting the answer is false, so the tap has to be seen while the component
    // is still there.
    const auto* gold = world.TryGet<ConfirmRewardComponent>(FirstWaitingBuilding(world));
    return gold && gold->Confirmed;
}

} // namespace Quillmere
