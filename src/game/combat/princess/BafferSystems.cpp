/*
 * Creates princesses on request, ages them during play and absence, and keeps the levels of the
 * warriors around them raised. BafferSystem remembers for each princess whom she has lifted, and
 * compares that list with her cells in each run. The old level is kept on the warrior himself, and
 * his BaffedEntityComponent also tells every princess that he is taken.
 */
#include "game/combat/princess/BafferSystems.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/field/drag/Places.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Baffer.h"

namespace Quillmere {
namespace {

// Stores the old level before raising it: a warrior of level 3 gets RealLevel 3 and fights on as
// level 4.
void Lift(World& world, Entity warrior) {
    int& level = world.Get<LevelComponent>(warrior).Level;
    world.Add(warrior, TemporaryBlockMergeComponent{}, BaffedEntityComponent{level}, JustBuffedComponent{});
    level = Saturate(level + 1.0);
}

// Puts back the stored level and does not subtract one, so it is exact even where Saturate held
// the level at its limit. Destroyed warriors are left as they are.
void Lower(World& world, Entity warrior) {
    const auto* lift = world.TryGet<BaffedEntityComponent>(warrior);
    if (!lift || world.Has<DestroyedComponent>(warrior))
        return;
    world.Get<LevelComponent>(warrior).Level = lift->RealLevel;
    world.Remove<BaffedEntityComponent, TemporaryBlockMergeComponent>(warrior);
}

// A warrior being carried stands nowhere, so he loses his lift when he is picked up.
bool StandsOn(const World& world, Entity warrior, Vector2Int cell) {
    return world.Has<ShapeshifterComponent>(warrior) &&
           !world.HasAny<DestroyedComponent, DragStartComponent>(warrior) &&
           world.Get<PositionComponent>(warrior).Position == cell;
}

// Lowers those who have left the pattern, then lifts newcomers. With an empty mask nobody stays
// and nobody is added, which is how callers release the whole list.
void UpdateLifts(World& world, std::vector<Entity>& lifted, Vector2Int centre, std::span<const Vector2Int> mask) {
    std::erase_if(lifted, [&](Entity warrior) {
        const bool stays =
            std::ranges::any_of(mask, [&](Vector2Int offset) { return StandsOn(world, warrior, centre + offset); });
        if (!stays)
            Lower(world, warrior);
        return !stays;
    });
    for (const Vector2Int offset : mask) {
        for (const Entity occupant : Places::OccupantsOf(world, centre + offset)) {
            // A warrior under two princesses belongs to the one who lifted him first. If she lets
            // go, he is lowered, and the other can lift him at her next update.
            if (StandsOn(world, occupant, centre + offset) &&
                !world.HasAny<TemporaryMovedComponent, BaffedEntityComponent>(occupant)) {
                Lift(world, occupant);
                lifted.push_back(occupant);
            }
        }
    }
}

} // namespace

void CreateBafferSystem::Run(World& world) {
    for (const Entity request : world.Filter<CreateUnitRequestComponent, BafferRequestFlag>().Entities()) {
        const auto* asked = world.TryGet<PositionComponent>(request);
        // The cell is copied out before the request is destroyed, since the asked position belongs
        // to it. If there is no room, the request is gone all the same and is not tried again.
        const auto cell = asked ? asked->Position : Service::CreateUnitService().FindPlaceForUnit();
        world.Destroy(request);
        if (!cell)
            continue;
        GameObject& object = Template::Require(Data::Configs().GameConfig->BafferPrefab)
                                 .Instantiate(FieldCells::CornerOf(*cell), NoRotation);
        const Entity princess = object.RequireComponent<Baffer>().SetupEntity(world, *cell);
        world.Add<JustSpawnedComponent>(princess);
        if (const auto* look = world.TryGet<AnimatorComponent>(princess); look && look->Animator)
            look->Animator->SetTrigger("BackFlip");
        Data::Battle().Empty.NeedSave = true;
    }
}

void OfflineBafferSystem::CatchUp(World& world, Absence absence) {
    // Adds the time and leaves the rest to BafferSystem, which sends her away in its next run if
    // her time is up.
    for (auto [entity, princess] : world.Filter<BafferComponent>(Without<DragStartComponent>))
        princess.CurrentTime += static_cast<float>(absence.Seconds());
}

void BafferSystem::Run(World& world) {
    // Time also counts for carried princesses: with a limit of 60 s, one picked up at 58 s and
    // held for 5 s leaves in the first run after she is put down.
    for (auto [entity, princess] : world.Filter<BafferComponent>())
        princess.CurrentTime += Time::Delta();
    // Picking her up releases her warriors, but her list stays for when she stands again.
    for (const Entity carried : world.Filter<BafferComponent, DragStartComponent>().Entities())
        UpdateLifts(world, _activeBaffers[carried], {}, {});
    for (auto [entity, princess, place] :
         world.Filter<BafferComponent, PositionComponent>(Without<DragStartComponent>)) {
        if (princess.CurrentTime < princess.TimeUntil) {
            UpdateLifts(world, _activeBaffers[entity], place.Position, princess.BaffMask);
            continue;
        }
        // Must come before her list is removed: the list is what tells whom to lower, and without
        // this they would keep the raised level.
        UpdateLifts(world, _activeBaffers[entity], {}, {});
        _activeBaffers.Remove(entity);
        world.Add<DestroyedComponent>(entity);
        // Without this component she no longer matches the filters here, so her departure is
        // handled once.
        world.Remove<BafferComponent>(entity);
    }
}

} // namespace Quillmere
