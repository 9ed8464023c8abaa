#include "game/tutorial/lessons/MinionsTutorials.h"

#include "engine/animation/Animator.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/camera/DragCameraSystem.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/tutorial/guides/DestroyableObjectUITutorial.h"
#include "game/tutorial/lessons/LessonStep.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

using FieldCells::CellOf;

auto LivingMinions(World& world) {
    return world.Filter<EnemyPlantComponent>(Without<DefeatedComponent, DestroyedComponent>).Entities();
}

Entity FirstDeadMinion(World& world) {
    return world.First<EnemyPlantComponent, DefeatedComponent>();
}

// The gates check comes first, so the id is read only from entities that are gates.
bool IsGatesWithId(World& world, Entity entity, std::string_view id) {
    return world.Has<GatesComponent>(entity) && world.Get<IdComponent>(entity).Id == id;
}

// Empty when no gates carry this id, which the kill step takes as a reason to end at once.
Entity GetGatesWithId(World& world, std::string_view id) {
    return world.Filter<GatesComponent>().Entities().Find([&](Entity it) { return IsGatesWithId(world, it, id); });
}

float CameraOn(World& world, Entity entity) {
    return DragCameraSystem::GetCameraPositionToCenterOnPos(CellOf(world, entity));
}

class MinionsTutorialInitialStep final : public LessonStep {
public:
    MinionsTutorialInitialStep() : LessonStep("220:Flower_Boss_Step_First") {}

private:
    static constexpr float TimeOnGates = 3;

    // CanStart has seen an attack on the boss's gates, and the same attack gives the camera its
    // target here. The lock is not lifted in this step: it lasts through the next one, whose
    // Release ends it.
    void Show(World& world) override {
        LockEverything();
        for (auto [entity, attack] : world.Filter<AttackComponent>())
            if (world.Has<GatesComponent>(attack.TargetEntity))
                CenterCamera(CellOf(world, attack.TargetEntity)).Wait(TimeOnGates).Call([this] { MarkDone(); });
    }
};

class MinionsTutorialShowMinionsStep final : public LessonStep {
public:
    MinionsTutorialShowMinionsStep() : LessonStep("230:Flower_Boss_Step_Second") {}

private:
    // Subtracted from the centred position, so a plant that would be centred at 20 is viewed from
    // 18.75.
    static constexpr float PositionOffset = 1.25f;

    void Show(World& world) override {
        const Entity first = LivingMinions(world).First();
        if (!first)
            return MarkDone();
        GlideCamera(CameraOn(world, first) - PositionOffset).Call([this, &world] { PointAtMinions(world); });
    }

    // The plants are looked up afresh, because some or all of them may have fallen during the
    // glide.
    void PointAtMinions(World& world) {
        if (LivingMinions(world).IsEmpty())
            return MarkDone();
        TutorialService& service = Service::TutorialService();
        ShowMessage("UI.Tutorial.FlowerBoss", TutorialMessagePlace::Top);
        for (const Entity minion : LivingMinions(world))
            service.PointAtCell(CellOf(world, minion), Data::Configs().GameConfig->FingerOffsetMinionTutorial);
        // Lets Update count touches from now on; a touch made while the camera was moving does not
        // end the step.
        _fingersShown = true;
        // Only the field opens here, for the touch that ends the step. Buttons stay locked until
        // Release.
        service.EnableFieldInput();
    }

    void Update(World& world) override {
        if (_fingersShown && IsFieldTouched(world))
            MarkDone();
    }

    void Release(World&) override { UnlockEverything(); }

    bool _fingersShown = false;
};

// The boss's own panel, and the tutorial's that stands in for it. The panel system tends whichever is in place, and
// ends it when the gates fall.
class StandInPanel {
public:
    // Needs gates that have a panel in place, which CanStart checks.
    void PutUp(World& world, Entity gates) {
        // A reference into the component, so the assignment at the end changes which panel the
        // gates hold. The boss's own handle is saved first, or it would be lost with that
        // assignment.
        Handle<DestroyableObjectUI>& inPlace = world.Get<DestroyableUiComponent>(gates).Ui;
        _gates = gates;
        _levelUi = inPlace;
        _levelUi->Object().SetActive(false);
        _tutorialUi = Service::UiManager().ShowWorld<DestroyableObjectUITutorial>(
            Panels::DestroyableUITutorial, *world.Get<GameObjectComponent>(gates).GameObject,
            _levelUi->Object().LocalPosition());
        _tutorialUi->Setup(world, gates, world.Get<LevelComponent>(gates).Level);
        inPlace = _tutorialUi.Get();
    }

    // Keeps the stand-in where the boss's own panel stands.
    void KeepInPlace() const {
        if (_levelUi && _tutorialUi)
            _tutorialUi->Object().SetLocalPosition(_levelUi->Object().LocalPosition());
    }

    void ShowLevel(int level) const {
        if (_tutorialUi)
            _tutorialUi->SwitchToTargetLevel(level);
    }

    // Does nothing unless it is up.
    void TakeDown(World& world) {
        // Emptying the handle makes a second call return at once. That matters because both the
        // camera sequence and the step's Release call this.
        const Handle<DestroyableObjectUI> own = std::exchange(_levelUi, {});
        if (!own)
            return;
        Service::UiManager().DeInitWorldPanel(_tutorialUi.Get());
        // Gates that still have their panel component get the boss's own panel back, visible
        // again. If the component is gone, nothing holds that panel any more, so it must be ended
        // here or it would stay behind hidden.
        if (auto* panel = world.TryGet<DestroyableUiComponent>(_gates)) {
            own->Object().SetActive(true);
            panel->Ui = own;
        } else {
            Service::UiManager().DeInitWorldPanel(own.Get());
        }
    }

private:
    Entity _gates;
    Handle<DestroyableObjectUI> _levelUi;
    Handle<DestroyableObjectUITutorial> _tutorialUi;
};

class MinionsTutorialKillWaitStep final : public LessonStep {
public:
    explicit MinionsTutorialKillWaitStep(std::shared_ptr<StandInPanel> panel) : _panel(std::move(panel)) {}

private:
    void Show(World& world) override { _panel->PutUp(world, Service::GatesService().GetCurrentGateEntity()); }

    // The show may have to wait for a popup or another tutorial, and the plant must still lie there by then.
    void Update(World& world) override {
        // Once the gates have fallen there is nothing left to show, so the marks are cleared and
        // the plants are no longer held back. Otherwise the first dead plant is marked for the
        // coming step.
        if (!AreGatesStanding(world))
            world.RemoveAll<TutorialPreventDestroyAfterDeathComponent>();
        else if (const Entity minion = FirstDeadMinion(world))
            world.Add<TutorialPreventDestroyAfterDeathComponent>(minion);
    }

    // Update has marked the plant meanwhile, so the next step can still find it however long the
    // player stays busy.
    bool CanGoToNextStep(World& world) override {
        return FirstDeadMinion(world) && AreGatesStanding(world) && BaseTutorial::IsPlayerFree(world);
    }

    static bool AreGatesStanding(World& world) {
        const Entity gates = Service::GatesService().GetCurrentGateEntity();
        return gates && !world.Has<DefeatedComponent>(gates);
    }

    std::shared_ptr<StandInPanel> _panel;
};

class MinionsTutorialKillInitialStep final : public LessonStep {
public:
    explicit MinionsTutorialKillInitialStep(std::shared_ptr<StandInPanel> panel)
        : LessonStep("240:Flower_Boss_Step_Third"), _panel(std::move(panel)) {}

private:
    // Once the camera has reached the plant, the tour takes 1 there, 1.25 to the gates, 0.5 before
    // the hit, 0.5 after it and 1.25 back, 4.5 in all.
    static constexpr float WaitBeforeCenterOnGates = 1;
    static constexpr float CenterOnGatesTime = 1.25f;
    static constexpr float AnimationStartTime = 0.5f;
    static constexpr float AnimationWaitTime = 0.5f;
    static constexpr float ReturnToMinionsTime = 1.25f;

    void Show(World& world) override {
        const Entity minion = FirstDeadMinion(world);
        // The gates are found through the fallen plant's own boss id, not through the current
        // gates that the wait step uses.
        const Entity boss = GetGatesWithId(world, world.Get<EnemyPlantComponent>(minion).BossId);
        if (!boss)
            return MarkDone();
        LockEverything();
        const int targetLevel = world.Get<LevelComponent>(boss).Level;
        const float onMinion = CameraOn(world, minion);
        const float onBoss = CameraOn(world, boss);
        // clang-format off
        GlideCamera(onMinion, SetLoggedCameraZ)
            .Wait(WaitBeforeCenterOnGates)
            .Value(onMinion, onBoss, CenterOnGatesTime, SetLoggedCameraZ).Eased(Ease::InOutSine)
            .Wait(AnimationStartTime)
            .Call([=, this, &world] { ShowLoss(world, boss, targetLevel); })
            .Wait(AnimationWaitTime)
            .Call([this, &world] { _panel->TakeDown(world); })
            .Value(onBoss, onMinion, ReturnToMinionsTime, SetCameraZ).Eased(Ease::InOutSine)
            .Call([this] { MarkDone(); });
        // clang-format on
    }

    // The way to the minion and on to the gates goes to the log.
    static void SetLoggedCameraZ(float z) {
        Log::Info("{}", z);
        SetCameraZ(z);
    }

    void Update(World&) override { _panel->KeepInPlace(); }

    // The gates may have fallen while the camera was on its way.
    void ShowLoss(World& world, Entity boss, int level) const {
        // Missing health is the sign that the gates have fallen; neither the hit nor the new level
        // is shown then.
        if (!world.Has<HealthComponent>(boss))
            return;
        if (Animator* animator = world.Get<GameObjectComponent>(boss).GameObject->GetComponentInChildren<Animator>())
            animator->SetTrigger("Hit_0");
        _panel->ShowLevel(level);
    }

    // Also covers a step that ended before its camera sequence did: the panel is put back if it is
    // still swapped, and the marked plants are let go.
    void Release(World& world) override {
        _panel->TakeDown(world);
        UnlockEverything();
        world.RemoveAll<TutorialPreventDestroyAfterDeathComponent>();
    }

    std::shared_ptr<StandInPanel> _panel;
};

} // namespace

MinionsTutorial::MinionsTutorial() : BaseTutorial(TutorialIds::Minions) {
    AddStep<MinionsTutorialInitialStep>();
    AddStep<MinionsTutorialShowMinionsStep>();
}

// Judges by the first plant alone. One with an empty boss id belongs to no gates and cannot start
// the lesson; otherwise some attack must be aimed at the gates with that id.
bool MinionsTutorial::CanStart(World& world) {
    const auto* plant = world.TryGetFirst<EnemyPlantComponent>();
    return plant && !plant->BossId.empty() && world.Filter<AttackComponent>().Any([&](const AttackComponent& attack) {
        return IsGatesWithId(world, attack.TargetEntity, plant->BossId);
    });
}

MinionsTutorialKill::MinionsTutorialKill() : BaseTutorial(TutorialIds::MinionsKill) {
    // Both steps hold this same object, so the second can take down what the first put up.
    const auto panel = std::make_shared<StandInPanel>();
    AddStep<MinionsTutorialKillWaitStep>(panel);
    AddStep<MinionsTutorialKillInitialStep>(panel);
}

// The current gates must have a panel to swap, and at least one plant must name them as its boss.
bool MinionsTutorialKill::CanStart(World& world) {
    const Entity gates = Service::GatesService().GetCurrentGateEntity();
    const auto* panel = world.TryGet<DestroyableUiComponent>(gates);
    return panel && panel->Ui && world.Filter<EnemyPlantComponent>().Any([&](const EnemyPlantComponent& plant) {
        return IsGatesWithId(world, gates, plant.BossId);
    });
}

} // namespace Quillmere
