/*
 * Teaches upgrading the tent, opening the gates and emptying the portal's boxes. Each tutorial
 * watches the battle's world for its start and finish, while its steps lock input, glide the
 * camera to the target and only then let one button or the field through. What a step locks may be
 * released by a later one, so the order in which steps are added matters. Because the glide takes
 * time, the code that runs after it looks its target up again.
 */
#include "game/tutorial/first/CampTutorials.h"

#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Widget.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/hud/buildings/BuildingUI.h"
#include "game/ui/hud/buildings/ProduceBuildingUI.h"
#include "game/ui/hud/gates/GatesUI.h"

namespace Quillmere {
namespace {

using enum TutorialMessagePlace;
using FieldCells::CellOf;

// Null while the building has no panel component or its panel does not exist; the tent's first
// step waits for this to change.
Handle<ProduceBuildingUI> ProductionPanelOf(World& world, Entity building) {
    const auto* panels = world.TryGet<BuildingUIComponent>(building);
    return panels && panels->OwnedBuildingUi ? panels->OwnedBuildingUi->ProduceSubpanel() : nullptr;
}

// On the screen, with nothing but its own panel in the way of a tap.
bool CanBeReached(const GameObject& element, const GameObject& panel) {
    // Only the centre has to be on the screen; an element cut off at the edge still counts as
    // reachable.
    const std::optional<Rect> bounds = Ui::ScreenRect(element);
    if (!bounds || !Rect{{0, 0}, Screen::Size()}.Contains(bounds->Center()))
        return false;
    const Target* front = Ui::TargetAt(bounds->Center());
    // The frontmost target at that point decides. A popup on top fails the test, and so does a
    // point where nothing takes the tap.
    return front && front->Object().IsInside(panel);
}

// Serves both as the start condition and as the lookup of the step, so the camera goes to gates
// that meet the very condition that started the tutorial.
Entity FindGatesToOpen(World& world) {
    return world.Filter<GatesComponent>().Find([](Entity gates, const GatesComponent& state) {
        return state.UnlockStage == GatesUnlockStage::RewardGiven && Service::GatesService().CanOpenGates(gates);
    });
}

class UpgradeTentTutorialInitialStep final : public TutorialSequenceStep {
    void Apply(World& world) override {
        // Lifts the marker that the level's setup puts on each tent when the level teaches buying.
        // It happens in `Apply` so that a replay lifts it too; otherwise the tent would stay
        // unable to produce after a reload.
        for (const Entity tent : world.Filter<TentComponent>())
            world.Remove<TutorialDisableProduceComponent>(tent);
    }

    void Show(World&) override {
        // This step has no `Release`: both locks stay on while the panel is awaited, and the next
        // step lifts them.
        Service::TutorialService().DisableFieldInput();
        LockButtons();
    }

    bool CanGoToNextStep(World& world) override {
        // The next step uses the panel without a check when it shows itself, so it must not begin
        // before there is one.
        return static_cast<bool>(ProductionPanelOf(world, world.First<TentComponent>()));
    }
};

class UpgradeTentTutorialShowMessageStep final : public TutorialSequenceStep {
public:
    UpgradeTentTutorialShowMessageStep() : TutorialSequenceStep("060:Wagon_Upgrade") {}

private:
    void Show(World& world) override {
        const Entity tent = world.First<TentComponent>();
        _panel = ProductionPanelOf(world, tent);
        // The panel may be new in this frame, and the reach test needs its final place on the
        // screen.
        Ui::ForceLayout();
        // The camera moves only if it has to. With the button already free to tap, the finger
        // appears at once.
        if (CanBeReached(_panel->UpgradeButtonTutorBox(), _panel->Object()))
            PointAtButton();
        else
            CenterCamera(CellOf(world, tent)).Call([this] { PointAtButton(); });
    }

    void PointAtButton() {
        // The panel can vanish while the camera glides. As this is the last step, marking it done
        // finishes the tutorial and frees the input instead of leaving the player locked.
        if (!_panel)
            return MarkDone();
        AllowButton("ProduceBuildingUi_Upgrade");
        ShowMessage("UI.Tutorial.Text.Step6", Center);
        Service::TutorialService().InstantiateFinger(_panel->UpgradeButtonTutorBox(), false, TutorialFingerType::Right);
    }

    void Release(World&) override {
        Service::TutorialService().EnableFieldInput();
        UnlockButtons();
    }

    Handle<ProduceBuildingUI> _panel;
};

class NextChunkTutorialInitialStep final : public TutorialSequenceStep {
public:
    NextChunkTutorialInitialStep() : TutorialSequenceStep("070:End_Level") {}

private:
    void Show(World& world) override {
        const Entity gates = FindGatesToOpen(world);
        // True when no gates are left that are undefeated. It is read before the glide and handed
        // on by value, so the layout chosen later fits the state at the start.
        const bool isLast = !world.Any<GatesComponent>(Without<DefeatedComponent>);
        Service::TutorialService().DisableFieldInput();
        LockButtons();
        CenterCamera(CellOf(world, gates)).Call([=, this, &world] { PointAtButton(world, gates, isLast); });
    }

    void PointAtButton(World& world, Entity gates, bool isLast) {
        const auto* panel = world.TryGet<GatesUIComponent>(gates);
        // Checked after the glide, since the gates or their panel may have changed meanwhile.
        // Without a reward panel there is no button to allow, and the tutorial ends.
        if (!panel || !panel->UI || !panel->UI->RewardSubpanel())
            return MarkDone();
        const ClaimGatesRewardSubpanel& claim = *panel->UI->RewardSubpanel();
        AllowButton("ClaimGatesRewardSubpanel_Claim");
        ShowMessage("UI.Tutorial.Text.Step7", isLast ? Center : Top);
        // For the last gates the message stands in the centre and the finger uses the upper box;
        // for others the message is at the top and the finger comes from below.
        if (isLast)
            Service::TutorialService().InstantiateFinger(claim.TutorialBoxTopTransform(), false,
                                                         TutorialFingerType::Top);
        else
            Service::TutorialService().InstantiateFinger(claim.TutorialBoxTransform(), false,
                                                         TutorialFingerType::Bottom);
    }

    void Release(World&) override {
        UnlockButtons();
        Service::TutorialService().EnableFieldInput();
        Service::TutorialService().EnableCameraDrag();
    }
};

class PortalTutorialInitialStep final : public TutorialSequenceStep {
    static constexpr double FirstBoxSeconds = 3;

    void Apply(World& world) override {
        world.DestroyAll<TutorialDisablePortalComponent>();
        for (auto [entity, portal] : world.Filter<PortalComponent>()) {
            // With a box already out, the portal's running wait is left alone. Otherwise it starts
            // again at 0 with a timeout of 3 seconds, so the player soon has something to open.
            if (!world.Any<PortalRewardBoxComponent>()) {
                portal.NextRewardTimeout = FirstBoxSeconds;
                portal.RewardTimer = 0;
            }
            // The marker outlasts this step; the `Release` of the next one removes it, live or
            // replayed.
            world.Add<TutorialPortalRewardComponent>(entity);
        }
    }

    // The box is not to be opened before the finger shows it.
    void Update(World& world) override {
        TutorialService& service = Service::TutorialService();
        // Asking first keeps this from creating a new marker in every frame for as long as a box
        // is out.
        if (world.Any<PortalRewardBoxComponent>() && !service.IsFieldInputDisabled())
            service.DisableFieldInput();
    }

    bool CanGoToNextStep(World& world) override {
        // A box alone is not enough: the step also waits until no tile is temporarily blocked, no
        // other screen is open and no unit is being dragged.
        return world.Any<PortalRewardBoxComponent>() && !world.Any<TemporaryBlockedTileComponent>() &&
               BaseTutorial::IsPlayerFree(world);
    }
};

class PortalTutorialClickBoxStep final : public TutorialSequenceStep {
public:
    PortalTutorialClickBoxStep() : TutorialSequenceStep("080:Portal_Tutorial") {}

private:
    void Show(World& world) override {
        // One marker to an entity, so that whoever lifts the other lock leaves this one in place.
        _unitDragLock = world.Create(TutorialDisableUnitDragComponent{});
        _cameraDragLock = world.Create(TutorialDisableCameraDragComponent{});
        LockButtons();
        // Each box has a camera move and a finger of its own. The moves run at once, and the camera ends where the last
        // one leads.
        for (auto [entity, box, place] : world.Filter<PortalRewardBoxComponent, PositionComponent>()) {
            // Counts the glides still under way. With two boxes it reaches 2, and each arrival
            // takes one off.
            ++_movingCameras;
            CenterCamera(place.Position).Call([this, &world, cell = place.Position] { PointAtBox(world, cell); });
        }
    }

    void PointAtBox(World& world, Vector2Int cell) {
        Service::TutorialService().PointAtCell(cell, Data::Configs().GameConfig->FingerOffsetPortalTutorial);
        ShowMessage("UI.Tutorial.Text.Step8", Top);
        // Opens the field at the first arrival, even if other glides are still running, and so
        // ends the block that the step before put up.
        Service::TutorialService().EnableFieldInput();
        // Until the last arrival `_shownBoxes` stays 0, which keeps `Update` from replacing
        // fingers while some are still to come. The count is taken afresh, as boxes may have come
        // or gone during the glides.
        if (--_movingCameras == 0)
            _shownBoxes = world.Count<PortalRewardBoxComponent>();
    }

    // The portal goes on delivering, and every box must be opened.
    void Update(World& world) override {
        // With 2 boxes shown and a third delivered, 2 differs from 3 and the fingers are set anew;
        // opening one then takes it from 3 to 2 and does so again.
        if (_movingCameras == 0 && _shownBoxes > 0 && _shownBoxes != world.Count<PortalRewardBoxComponent>())
            PointAtBoxes(world);
    }

    void PointAtBoxes(World& world) {
        TutorialService& service = Service::TutorialService();
        // Fingers are not tied to single boxes, so all are dropped and one is made for each box
        // that is there. The message stays.
        service.DestroyFinger();
        for (auto [entity, box, place] : world.Filter<PortalRewardBoxComponent, PositionComponent>())
            service.PointAtCell(place.Position, Data::Configs().GameConfig->FingerOffsetPortalTutorial);
        _shownBoxes = world.Count<PortalRewardBoxComponent>();
    }

    void Release(World& world) override {
        UnlockButtons();
        world.Destroy(_cameraDragLock);
        world.Destroy(_unitDragLock);
        Service::TutorialService().EnableFieldInput();
        // Takes back the markers that the first step's `Apply` added to the portals.
        world.RemoveAll<TutorialPortalRewardComponent>();
    }

    Entity _unitDragLock;
    Entity _cameraDragLock;
    int _movingCameras = 0;
    int _shownBoxes = 0;
};

} // namespace

UpgradeTentTutorial::UpgradeTentTutorial() : BaseTutorial(TutorialIds::UpgradeTent) {
    // The silent step has to come first: it takes the locks and waits for the panel that the
    // second one points at.
    AddStep<UpgradeTentTutorialInitialStep>();
    AddStep<UpgradeTentTutorialShowMessageStep>();
}

bool UpgradeTentTutorial::CanStart(World& world) {
    // Any attacker of level 1 or below holds the tutorial back; a field without attackers passes
    // this test.
    const auto isRecruit = [](const AttackerComponent&, const LevelComponent& level) { return level.Level <= 1; };
    const auto canBeUpgraded = [](const BuildingComponent& tent, const IdComponent& id) {
        // The price is that of reaching level 2, and having exactly that much is enough: a cost of
        // 50 with 50 coins starts the tutorial.
        return tent.Owned && tent.LocalLevel.Value() == 1 &&
               Data::Configs().BuildingConfig->GetBuildingLocalUpgradeCost(id.Id, 2) <=
                   Data::Battle().Empty.MoneyCount.Value();
    };
    return !world.Filter<AttackerComponent, LevelComponent>().Any(isRecruit) &&
           world.Filter<TentComponent, CanProduceComponent, BuildingComponent, IdComponent>().Any(canBeUpgraded);
}

bool UpgradeTentTutorial::CanFinish(World& world) {
    // Looks at the result and not at the tap, so an upgrade made in any way ends the tutorial.
    return world.Filter<TentComponent, BuildingComponent>().Any(
        [](const BuildingComponent& tent) { return tent.LocalLevel.Value() >= 2; });
}

NextChunkTutorial::NextChunkTutorial() : BaseTutorial(TutorialIds::NextChunk) {
    AddStep<NextChunkTutorialInitialStep>();
}

bool NextChunkTutorial::CanStart(World& world) {
    return static_cast<bool>(FindGatesToOpen(world));
}

bool NextChunkTutorial::CanFinish(World& world) {
    // Relies on the order of the stages: the start of the opening animation and whatever follows
    // it count as done.
    return world.Filter<GatesComponent>().Any(
        [](const GatesComponent& gates) { return gates.UnlockStage >= GatesUnlockStage::UnlockAnimationStart; });
}

bool NextChunkTutorial::IsOvertaken(World& world) {
    // One less than the number of listed positions. With 4 entries 3 gates are expected, so 2 that
    // are not destroyed mean the player has already passed one.
    const auto gatesOfLevel = std::ssize(Data::Battle().GatesPos) - 1;
    return CanFinish(world) || world.Count<GatesComponent>(Without<DestroyedComponent>) < gatesOfLevel;
}

PortalTutorial::PortalTutorial() : BaseTutorial(TutorialIds::Portal) {
    AddStep<PortalTutorialInitialStep>();
    AddStep<PortalTutorialClickBoxStep>();
}

bool PortalTutorial::CanStart(World& world) {
    // Exactly one gates entity must exist: with two or more it is too early, and with none it does
    // not start.
    return world.Count<GatesComponent>() == 1;
}

bool PortalTutorial::CanFinish(World& world) {
    const bool hasBox = world.Any<PortalRewardBoxComponent>();
    // Remembers that a box has been seen, because "no box" is also true before the first delivery.
    // The sequence none, one, none gives false, false, true, so the tutorial ends only after the
    // boxes have been emptied.
    _portalBoxCreatedOnce |= hasBox;
    return _portalBoxCreatedOnce && !hasBox;
}

} // namespace Quillmere
