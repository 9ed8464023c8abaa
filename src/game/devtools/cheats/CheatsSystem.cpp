/*
 * Looks for request entities in each frame, does what their components ask and destroys them. A
 * request that needs several frames keeps its next step in its component and advances by one step
 * per run, so that the other systems can react in between. The gates being cleared are shared
 * between the steps of the level cheat through `_nearestGates`. The one-hit switch is the
 * exception: its entity is made in `Init` and is read in each run without being destroyed here.
 */
#include "game/devtools/cheats/CheatsSystem.h"

#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"
#include "game/devtools/cheats/Collecting.h"
#include "game/devtools/overlay/DebugUi.h"
#include "game/economy/income/BuildingSystems.h"
#include "game/services/TimestampService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/buildings/BuildingUI.h"
#include "game/ui/hud/gates/GatesUI.h"
#include "game/ui/hud/world/DestroyableObjectUI.h"
#include "game/ui/hud/world/WarriorUI.h"

namespace Quillmere {
namespace {

int RowOf(const World& world, Entity entity) {
    return world.Get<PositionComponent>(entity).Position.x;
}

// Buildings are left without health, to be captured.
void DestroyAllBefore(World& world, Entity gates) {
    const int gatesRow = RowOf(world, gates);
    for (auto [entity, health, place] : world.Filter<HealthComponent, PositionComponent>(Without<DestroyedComponent>)) {
        // With the gates in row 12, rows up to 11 are cleared; the gates' own row and those behind
        // it stay.
        if (place.Position.x >= gatesRow)
            continue;
        health.CurrentHealth = 0;
        if (!world.Has<BuildingComponent>(entity))
            world.Add<DestroyedComponent>(entity);
    }
}

// The reward on gates is left out here; `PassGates` claims it when the stage is left.
void ClaimAllButGates(World& world) {
    for (auto [entity, reward] : world.Filter<FieldRewardComponent>(Without<GatesComponent>))
        ClaimQuietly(world, entity);
}

// What is left is a chest with health, which goes with the next stage.
void PassGates(World& world, Entity gates) {
    // Gates without a field reward get one made from their own chest, so that the line below has
    // something to claim in either case.
    if (!world.Has<FieldRewardComponent>(gates))
        world.Set(gates, ChestRewardComponent{world.Get<ChestComponent>(gates).Chest()});
    world.GetOrAdd<FieldRewardComponent>(gates).Claimed = true;
    // Takes these gates out of the count in `LeaveStage`: three gates count as 3, then 2, then 1,
    // and the last ones are defeated instead of passed.
    world.Remove<GatesComponent>(gates);
}

// False when no stage follows.
bool LeaveStage(World& world, Entity gates) {
    // The gates were chosen in an earlier frame and may have been destroyed since. The request
    // then ends without counting a gate.
    if (!world.IsAlive(gates))
        return false;
    // Has to be read before `PassGates` removes the component, or the last but one would pass for
    // the last.
    const bool isLast = world.Count<GatesComponent>() == 1;
    if (isLast)
        world.Add<DefeatedComponent>(gates);
    else
        PassGates(world, gates);
    PlayerPrefsInt& gateNumber = Data::Meta().GateNumber;
    // Adding 1.0 makes the sum a double, so even the highest int does not overflow before
    // `Saturate` receives it.
    gateNumber.Set(Saturate(gateNumber.Value() + 1.0));
    Data::Battle().Empty.NeedSave = true;
    return !isLast;
}

void HandleCollectCheat(World& world) {
    for (const Entity request : world.Filter<CollectAllCardsCheatCompnent>()) {
        // Goes before the long work, so that a failure in it does not leave the request to start
        // over in the next frame.
        world.Destroy(request);
        CollectEarlierLevels();
    }
}

// Takes two frames: the first defeats the gates and clears the rows before them, the second claims
// the field rewards present by then. Unlike the level cheat, it leaves the gates their component
// and does not touch the gate number.
void HandleUnlockNextStageCheat(World& world) {
    for (auto [request, cheat] : world.Filter<UnlockNextStageCheatComponent>()) {
        if (cheat.Step == UnlockNextStageSteps::DestroyEverythnig) {
            const Entity gates = Service::GatesService().GetCurrentGateEntity();
            // Without gates, or with gates already defeated, there is nothing to clear. This
            // leaves the whole handler, so a further request waits for the next frame.
            if (!gates || world.Has<DefeatedComponent>(gates))
                return world.Destroy(request);
            world.Add<DefeatedComponent>(gates);
            DestroyAllBefore(world, gates);
            cheat.Step = UnlockNextStageSteps::CollectReward;
        } else if (cheat.Step == UnlockNextStageSteps::CollectReward) {
            ClaimAllButGates(world);
            world.Destroy(request);
        } else {
            Log::Error("Unsupported cheat step");
        }
    }
}

void HandleBafferCheat(World& world) {
    for (auto [request, cheat] : world.Filter<BafferCheatComponent>()) {
        // Each princess gets a copy, so the span is needed only until the request has been
        // handled.
        for (auto [entity, princess] : world.Filter<BafferComponent>())
            princess.BaffMask.assign(cheat.BaffMask.begin(), cheat.BaffMask.end());
        world.Destroy(request);
    }
}

void SetProduceSpeed(World& world, float speed) {
    for (auto [building, pace, cycle] : world.Filter<BuildingProduceSpeedComponent, BuildingProduceComponent>()) {
        pace.TimestampDivider = speed;
        // Comes after the change of the divider, so that the cycle begun now runs at the new
        // speed.
        StartCycle(world, building, Service::Timestamp().GetUtcMilliseconds());
    }
}

void HandleSpeedCheat(World& world) {
    for (auto [request, cheat] : world.Filter<IncreaseBuildingProduceSpeedCheatComponent>()) {
        // The speed is used as a divider, so 0 and negative values are dropped along with their
        // request.
        if (cheat.Speed > 0)
            SetProduceSpeed(world, cheat.Speed);
        world.Destroy(request);
    }
}

// Repeated in each frame, because attackers may appear at any time during the battle. The filter
// passes over those that have the component already, so it is added once to each.
void HandleKillImmediatelyCheat(World& world) {
    for (auto [entity, cheat] : world.Filter<KillImmediatelyCheatComponent>()) {
        if (cheat.Enabled) {
            for (auto [attacker, pace] : world.Filter<AttackerComponent>(Without<KillImmediatelyComponent>))
                world.Add<KillImmediatelyComponent>(attacker);
        } else {
            world.RemoveAll<KillImmediatelyComponent>();
        }
    }
}

void HandleGetStageBuildingsCheat(World& world) {
    for (const Entity request : world.Filter<GetAllBuildingsOnStageCheatComponent>()) {
        const Entity gates = Service::GatesService().GetCurrentGateEntity();
        // Without gates every building counts as part of the stage; otherwise only those in rows
        // before the gates do.
        for (auto [entity, building] : world.Filter<BuildingComponent>())
            if (!gates || RowOf(world, entity) < RowOf(world, gates))
                building.Owned = true;
        world.Destroy(request);
    }
}

void HandleChangeBuildingsLevelCheat(World& world) {
    for (auto [request, cheat] : world.Filter<ChangeBuildingLevelCheatComponent>()) {
        if (cheat.Local)
            for (auto [entity, building] : world.Filter<BuildingComponent, CanProduceComponent>())
                building.LocalLevel.Set(cheat.Level);
        world.Destroy(request);
    }
}

// The pointer to member lets one loop serve components that name their panel differently. Handles
// that are null are skipped, and a panel made later is not affected.
template <class Holder, class Controller>
void ShowPanels(World& world, Handle<Controller> Holder::*panel, bool shown) {
    for (auto [entity, holder] : world.Filter<Holder>())
        if (holder.*panel)
            (holder.*panel)->Object().SetActive(shown);
}

// In spite of the component's name, `Enable` set to true shows the panels.
void HandleWarriorUiCheat(World& world) {
    for (auto [request, cheat] : world.Filter<DisableDamageUiComponent>()) {
        ShowPanels(world, &DestroyableUiComponent::Ui, cheat.Enable);
        ShowPanels(world, &WarriorUIComponent::WarriorUI, cheat.Enable);
        ShowPanels(world, &GatesUIComponent::UI, cheat.Enable);
        ShowPanels(world, &BuildingUIComponent::OwnedBuildingUi, cheat.Enable);
        world.Destroy(request);
    }
}

void HandleDebugUiCheat(World& world) {
    for (auto [request, cheat] : world.Filter<EnableDebugUiComponent>()) {
        ShowPanels(world, &DebugUiComponent::Ui, cheat.Enable);
        world.Destroy(request);
    }
}

} // namespace

void CheatsSystem::Init(World& world) {
    // Copies the stored preference into the switch entity, which `HandleKillImmediatelyCheat`
    // reads from then on.
    world.Create(KillImmediatelyCheatComponent{Data::Debug().KillImmidiately.Value()});
}

void CheatsSystem::Run(World& world) {
    // Read in each frame, so switching it takes effect during the battle.
    if (Data::Debug().AutoCollect.Value())
        AutoCollect(world);
    HandleCollectCheat(world);
    HandleUnlockNextStageCheat(world);
    HandleBafferCheat(world);
    HandleUnlockNewLevelCheat(world);
    HandleSpeedCheat(world);
    HandleKillImmediatelyCheat(world);
    HandleGetStageBuildingsCheat(world);
    HandleChangeBuildingsLevelCheat(world);
    HandleWarriorUiCheat(world);
    HandleDebugUiCheat(world);
}

void CheatsSystem::HandleUnlockNewLevelCheat(World& world) {
    for (auto [request, cheat] : world.Filter<UnlockNextLevelCheatComponent>())
        if (!TakeLevelStep(world, cheat.Step))
            world.Destroy(request);
}

// The first step runs once, then the other three repeat for each stage, one step a frame. A level
// with three gates takes 1 + 3 * 3 = 10 frames, and the request goes in the last of them.
bool CheatsSystem::TakeLevelStep(World& world, UnlockLevelCheatSteps& step) {
    using enum UnlockLevelCheatSteps;
    switch (step) {
    case DestroyGatesUi:
        // The handle is emptied while the panel is given back, so `ShowPanels` and others that
        // check it do not touch a panel that is gone.
        for (auto [gates, panel, reward] : world.Filter<GatesUIComponent, FieldRewardComponent>())
            Service::UiManager().DeInitWorldPanel(std::exchange(panel.UI, nullptr));
        step = DestroyGateBuildings;
        return true;
    case DestroyGateBuildings:
        // Kept in the member because the last step, two frames later, must leave the same gates
        // whose rows were cleared here.
        _nearestGates = Service::GatesService().GetCurrentGateEntity();
        if (!_nearestGates)
            return false;
        DestroyAllBefore(world, _nearestGates);
        step = CollectRewardFromGate;
        return true;
    case CollectRewardFromGate:
        ClaimAllButGates(world);
        step = MoveToNextGate;
        return true;
    case MoveToNextGate:
        // Set before leaving, so that if another stage follows, the next frame starts by looking
        // up its gates.
        step = DestroyGateBuildings;
        return LeaveStage(world, _nearestGates);
    }
    Log::Error("Unsupported cheat step");
    return true;
}

} // namespace Quillmere
