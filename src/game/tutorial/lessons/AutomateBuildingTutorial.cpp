/*
 * Teaches the player to automate a building: it waits until the building's panel offers this,
 * points at the button on the field, then leads through the upgrade and the automation in the
 * popup. The steps have only the building's id in common, and look up the building, its panel and
 * the popup when they need them. The locks set by the second step are lifted in parts by the two
 * after it, so the order of the steps matters.
 */
#include "game/tutorial/lessons/AutomateBuildingTutorial.h"

#include "game/components/BuildingComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/tutorial/lessons/LessonStep.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/ProduceBuildingUI.h"
#include "game/ui/meta/library/BuildingInfoPopup.h"

namespace Quillmere {
namespace {

using enum TutorialMessagePlace;

// A popup that is already closing counts as none, so that no step moves on because of it or points
// at its buttons.
Handle<BuildingInfoPopup> ShownPopup() {
    const auto popup = Service::UiManager().TryGet<BuildingInfoPopup>(Panels::BuildingInfoPopup);
    return popup && !popup->IsClosing() ? popup : Handle<BuildingInfoPopup>();
}

class AutomateBuildingTutorialStep : public LessonStep {
public:
    explicit AutomateBuildingTutorialStep(std::string_view buildingId, std::string_view analyticsStepData = {})
        : LessonStep(analyticsStepData), _tutorialBuildingId(buildingId) {}

protected:
    bool IsTaught(World& world, Entity building) const {
        return world.Get<IdComponent>(building).Id == _tutorialBuildingId;
    }

    // With several buildings of the taught id, the first match stands for all. Each building that
    // is looked at must have an IdComponent.
    Entity FirstBuilding(World& world) const {
        return world.Filter<BuildingComponent>().Entities().Find([&](Entity it) { return IsTaught(world, it); });
    }

    int CardLevel() const { return Data::Meta().Cards.GetCardLevel(_tutorialBuildingId).Value(); }

private:
    // Only a view of the id: the text that the tutorial was constructed with must outlive the
    // steps.
    std::string_view _tutorialBuildingId;
};

class AutomateBuildingTutorialSetupCardsStep final : public AutomateBuildingTutorialStep {
public:
    using AutomateBuildingTutorialStep::AutomateBuildingTutorialStep;

private:
    // This step shows nothing and just waits. The panel is tested before it is asked anything,
    // since the building may have none yet.
    bool CanGoToNextStep(World& world) override {
        const auto panel = ProductionPanelOf(world, FirstBuilding(world));
        return panel && panel->CanAutomateBuilding() && BaseTutorial::IsPlayerFree(world);
    }
};

class AutomateBuildingTutorialPressButtonStep final : public AutomateBuildingTutorialStep {
public:
    explicit AutomateBuildingTutorialPressButtonStep(std::string_view buildingId)
        : AutomateBuildingTutorialStep(buildingId, "140:House_Automate_First") {}

private:
    void Show(World& world) override {
        for (const Entity building : world.Filter<BuildingComponent>().Entities())
            if (IsTaught(world, building) && ProductionPanelOf(world, building))
                CenterCameraAndStartTutorial(world, building);
        LockEverything();
    }

    void CenterCameraAndStartTutorial(World& world, Entity building) const {
        // The button is opened and pointed at only in the callback after the camera move, so that
        // the player cannot press it while the view is still travelling.
        CenterCamera(FieldCells::CellOf(world, building)).Call([panel = ProductionPanelOf(world, building)] {
            AllowButton("ProduceBuildingUi_Automate");
            ShowMessage("UI.Tutorial.Text.Step10_1", Center);
            PointOverField(panel->AutomateButtonTutorBox(), TutorialFingerType::Top);
        });
    }

    // All buildings share the button's id, but the card of another one may be more than the player can pay for.
    void Update(World& world) override {
        if (const auto popup = ShownPopup(); popup && !IsTaught(world, popup->BuildingEntity()))
            Service::UiManager().Hide(Panels::BuildingInfoPopup);
    }

    bool CanGoToNextStep(World&) override { return static_cast<bool>(ShownPopup()); }
};

// Points at a button of the popup once that has settled.
class PressPopupButtonStep : public AutomateBuildingTutorialStep {
protected:
    using AutomateBuildingTutorialStep::AutomateBuildingTutorialStep;
    using Box = GameObject* (BuildingInfoPopup::*)() const;

    void AskAfter(float seconds, std::string_view buttonId, std::string_view textKey, Box box) const {
        // The popup is looked up again after the wait, as it may have been closed meanwhile; then
        // no finger appears. The lambda copies the views and not their text, so the keys must
        // outlive the wait, as the literals of both callers do.
        Tween::Start(this).Wait(seconds).Call([=] {
            AllowButton(buttonId);
            ShowMessage(textKey, Top);
            if (const auto popup = ShownPopup())
                PointOnScreen(*(popup.Get()->*box)(), TutorialFingerType::Top);
        });
    }

    // A closed popup leaves nothing to point at, so the step counts as done whether or not its
    // button was pressed.
    void Update(World&) override {
        if (!ShownPopup())
            MarkDone();
    }
};

class AutomateBuildingTutorialUpgradeBuildingState final : public PressPopupButtonStep {
public:
    explicit AutomateBuildingTutorialUpgradeBuildingState(std::string_view buildingId)
        : PressPopupButtonStep(buildingId, "150:House_Automate_Second") {}

private:
    void Show(World&) override {
        AskAfter(0.5f, "BuildingInfoPopup_Upgrade", "UI.Tutorial.Text.Step10_2",
                 &BuildingInfoPopup::UpgradeButtonTutorBox);
    }

    bool CanGoToNextStep(World& world) override {
        // With an automation level of 3, a card of level 2 keeps the step waiting, and the upgrade
        // to 3 lets it go on. A card that is already high enough passes without a purchase.
        return CardLevel() >= world.Get<BuildingIncomeSettingsComponent>(FirstBuilding(world)).AutomationLevel;
    }

    // Gives back the field's input only. The buttons stay restricted until the last step's
    // Release.
    void Release(World&) override { Service::TutorialService().EnableFieldInput(); }
};

class AutomateBuildingTutorialAutomateStep final : public PressPopupButtonStep {
public:
    explicit AutomateBuildingTutorialAutomateStep(std::string_view buildingId)
        : PressPopupButtonStep(buildingId, "160:House_Automate_Third") {}

private:
    void Show(World&) override {
        AskAfter(0.3f, "BuildingInfoPopup_Automate", "UI.Tutorial.Text.Step10_3",
                 &BuildingInfoPopup::AutomateButtonTutorBox);
    }

    void Release(World&) override { UnlockButtons(); }
};

} // namespace

AutomateBuildingTutorial::AutomateBuildingTutorial(std::string_view tutorialId, std::string_view tutorialBuildingId)
    : BaseTutorial(tutorialId) {
    AddStep<AutomateBuildingTutorialSetupCardsStep>(tutorialBuildingId);
    AddStep<AutomateBuildingTutorialPressButtonStep>(tutorialBuildingId);
    AddStep<AutomateBuildingTutorialUpgradeBuildingState>(tutorialBuildingId);
    AddStep<AutomateBuildingTutorialAutomateStep>(tutorialBuildingId);
}

bool AutomateBuildingTutorial::CanStart(World& world) {
    // A player who has already automated a building by himself is not taught it again.
    return IsCompleted(TutorialIds::LibraryUpgrade) && !CanFinish(world);
}

bool AutomateBuildingTutorial::CanFinish(World& world) {
    // Any automated building finishes the lesson, not just one with the taught id. A tent does not
    // count.
    return world.Any<AutomatedProduceComponent>(Without<TentComponent>);
}

} // namespace Quillmere
