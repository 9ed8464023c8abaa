/*
 * Keeps a panel with the current health on entities that carry a DebugUiComponent. On each run the
 * system does one thing per entity: it drops the panel when the health is gone, creates a missing
 * one, or turns a visible one to the camera. The text is refreshed apart from that, by a timer
 * listener in the panel itself.
 */
#include "game/devtools/overlay/DebugUi.h"

#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/SceneConfig.h"
#include "game/data/Data.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

// Gates start from their own offset, counted in tiles and moved one tile along x: an offset of (2,
// 3) with tiles of 2 units gives (6, 0, 6).
Vector3 GetInitialUiPos(const World& world, Entity entity) {
    if (!world.Has<GatesComponent>(entity))
        return MiddleOfCell;
    const Vector2 offset = world.Get<UiOffsetComponent>(entity).Offset;
    return Vector3(offset.x + 1, 0, offset.y) * Data::Configs().SceneConfig->TileUnitsSize;
}

Handle<DebugUi> CreatePanel(World& world, Entity entity) {
    GameObject& object = *world.Get<GameObjectComponent>(entity).GameObject;
    const auto panel = Service::UiManager().ShowWorld<DebugUi>(Panels::DebugUi, object, GetInitialUiPos(world, entity));
    if (panel) {
        panel->Setup(world, entity);
        // A panel created after the switch was flipped takes its state from here.
        panel->SetActive(Data::Debug().EnableDebugUi);
    }
    return panel;
}

void FaceCamera(GameObject& panel) {
    panel.SetLocalPosition(Vector3(0.5f, 1.5f, 0.5f) * Data::Configs().SceneConfig->TileUnitsSize);
    // The position must be set first, as the direction is measured from it. Leaving out x below
    // lets the panel tilt towards the camera without turning sideways.
    const Vector3 direction = Normalized(panel.Position() - Data::Battle().Empty.CameraContainer->Position());
    panel.SetForward({0, direction.y, direction.z});
}

} // namespace

void DebugUi::OnInit() {
    _damageText = Bind("DamageText");
    Service::Timer().AddUpdateListener({this, &DebugUi::UpdateTimeRemainEstimation});
}

void DebugUi::UpdateTimeRemainEstimation() const {
    if (!Panel().IsActiveAndEnabled())
        return;
    if (const auto* health = _subject.TryGet<HealthComponent>())
        _damageText.SetText(health->CurrentHealth.ToString(3));
}

void DebugUiSystem::Run(World& world) {
    for (auto [entity, overlay] : world.Filter<DebugUiComponent>()) {
        if (!world.Has<HealthComponent>(entity) || world.Has<DestroyedComponent>(entity)) {
            Service::UiManager().DeInitWorldPanel(overlay.Ui);
            world.Remove<DebugUiComponent>(entity);
        } else if (!overlay.Ui) {
            // If no panel could be shown, the handle stays empty and the next run tries again.
            overlay.Ui = CreatePanel(world, entity);
        } else if (overlay.Ui->Root().IsActiveSelf()) {
            FaceCamera(overlay.Ui->Root());
        }
    }
}

} // namespace Quillmere
