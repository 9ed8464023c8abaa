/*
 * Turns the boxes that a portal owes into box entities on free cells, and switches the portal's
 * look on or off when its ability to deliver changes. Run settles the debt first and checks the
 * state afterwards, so a batch that takes the last free cell already counts in the same frame.
 */
#include "game/economy/portal/PortalAnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/components/IdentityComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/economy/boxes/BoxAppearAnimation.h"
#include "game/economy/portal/PortalTimer.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Boxes.h"

namespace Quillmere {
namespace {

// The portal's next reward timeout becomes the box's seconds to open, so the portal entity must
// still hold its PortalComponent.
void CreateRewardBox(World& world, Entity portal, Vector2Int cell) {
    const int secondsToOpen = Saturate(world.Get<PortalComponent>(portal).NextRewardTimeout);
    GameObject& object = Template::Require(Data::Configs().GameConfig->PortalBoxPrefab)
                             .Instantiate(FieldCells::CornerOf(cell), NoRotation);
    const Entity box = object.RequireComponent<PortalRewardBox>().SetupEntity(world, cell, secondsToOpen);
    world.Add<JustSpawnedComponent>(box);
    StartBoxAppearAnimation(world, portal, box);
}

// Boxes for which no cell is free are dropped.
void GenerateBoxes(World& world, Entity portal, int count, Animator& animator) {
    for (int made = 0; made < count; ++made) {
        // Asked anew for each box, because the boxes made before may have changed which cells are
        // free.
        const std::optional<Vector2Int> cell = Service::CreateUnitService().FindPlaceForUnit();
        if (!cell)
            return;
        // One spawn animation serves the whole batch, and it starts only once a first cell is
        // found.
        if (made == 0) {
            Log::Info("Portal animation {}", Time::SinceSceneLoad());
            animator.SetTrigger("Spawn");
        }
        CreateRewardBox(world, portal, *cell);
    }
}

bool ShouldDisable(World& world) {
    return world.Any<TutorialDisablePortalComponent>() || PortalTimer::WaitsForCollection(world) ||
           !Service::CreateUnitService().FindPlaceForUnit();
}

} // namespace

void PortalAnimationSystem::Run(World& world) {
    for (auto [entity, portal, look] : world.Filter<PortalComponent, AnimatorComponent>()) {
        Animator& animator = *look.Animator;
        // The debt is set to zero before any box is made, so boxes without a cell are not owed
        // again next frame.
        GenerateBoxes(world, entity, std::exchange(portal.BoxToGenerate, 0), animator);
        // Triggers are sent only when the state changes, not in each frame.
        if (ShouldDisable(world) == _portalDisabled)
            continue;
        _portalDisabled = !_portalDisabled;
        Log::Info("{} portal", _portalDisabled ? "Disable" : "Enable");
        // Clears the opposite trigger, so that a pending Enable cannot undo the Disable that
        // follows, or the reverse.
        animator.ResetTrigger(_portalDisabled ? "Enable" : "Disable");
        animator.SetTrigger(_portalDisabled ? "Disable" : "Enable");
    }
}

} // namespace Quillmere
