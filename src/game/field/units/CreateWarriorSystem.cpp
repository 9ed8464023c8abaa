/*
 * Turns warrior requests into warriors on the field. Run filters out the requests meant for other
 * units and hands the rest one by one to CreateWarrior, which settles the cell, instantiates the
 * prefab for the type and level, and lets the object's Warrior component set up the entity. A
 * request without a position stays pending until the rows are initialized; any other is used up in
 * the same run.
 */
#include "game/field/units/CreateWarriorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/combat/animation/AppearFlight.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/spawned/Warrior.h"

namespace Quillmere {
namespace {

void StartWarriorAppearAnimation(World& world, Entity warrior) {
    const auto& flight = Data::Configs().GameConfig->WarriorAppearAnimationConfig;
    world.Get<AnimatorComponent>(warrior).Animator->SetTrigger("BackFlip");
    StartAppearFlight(world, world.First<TentComponent>(), warrior, {flight.FlyDuration, flight.HeightMax});
}

void CreateWarrior(World& world, Entity request) {
    const UnitType type = world.Get<UnitTypeComponent>(request).UnitType;
    if (type != UnitType::Shapeshifter)
        return Log::Error("Unsupported unit type");
    const auto* asked = world.TryGet<PositionComponent>(request);
    // A position in the request is taken as it stands. Only without one is a place searched for,
    // and when none is found the request ends without a warrior.
    const auto cell = asked ? asked->Position : Service::CreateUnitService().FindPlaceForUnit();
    if (!cell)
        return;

    const int level = world.Get<LevelComponent>(request).Level;
    GameObject& object = Template::Require(Data::Configs().GameConfig->GetUnitPrefab(type, level))
                             .Instantiate(Service::FieldService().FieldPositionToWorld(*cell), NoRotation);
    const Entity warrior = object.RequireComponent<Warrior>().SetupEntity(world, *cell, level);
    // An id in the request replaces the one the new entity has, so the warrior goes on under his
    // saved identity.
    if (const auto* saved = world.TryGet<PersistentIdComponent>(request))
        world.Get<PersistentIdComponent>(warrior).Id = saved->Id;
    if (world.Get<CreateUnitRequestComponent>(request).FromShop)
        StartWarriorAppearAnimation(world, warrior);
    else
        world.Add<InstantWarriorUiCreationComponent>(warrior);
    Data::Battle().Empty.NeedSave = true;
}

} // namespace

void CreateWarriorSystem::Run(World& world) {
    const auto requests = world.Filter<CreateUnitRequestComponent>(Without<BafferRequestFlag, DynamiteRewardComponent>);
    for (const Entity request : requests.Entities()) {
        // No cell can be searched before the first frame has found the tent.
        if (!world.Has<PositionComponent>(request) && !Service::CreateUnitService().IsRowsInitialized())
            continue;
        Guarded("creating a warrior", [&] { CreateWarrior(world, request); });
        // The request goes even when CreateWarrior returned early, so an unsupported type is
        // logged once and not again in every frame.
        world.Destroy(request);
    }
}

} // namespace Quillmere
