/*
 * Answers what is on the field and where it appears on the screen, by reading the battle's
 * entities and camera. FieldObjects picks the entities and Describe copies their values into plain
 * structs, which StateCommand writes as JSON; CellCommand does the same with the result of
 * LocateCell. Throughout, a position's x is the row and its y the column.
 */
#include "drive/BattleView.h"

#include "engine/scene/Camera.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"

namespace Drive {
namespace {

using namespace Quillmere;

// The entity must have a persistent id and a position, which FieldObjects tests before it calls
// this. Level, Health and Owned stay empty where the component is missing.
FieldObject Describe(const World& world, Entity entity) {
    const Vector2Int cell = world.Get<PositionComponent>(entity).Position;
    FieldObject object{world.Get<PersistentIdComponent>(entity).Id, cell.x, cell.y};
    if (const auto* level = world.TryGet<LevelComponent>(entity))
        object.Level = level->Level;
    if (const auto* health = world.TryGet<HealthComponent>(entity))
        object.Health = health->CurrentHealth.Value();
    if (const auto* building = world.TryGet<BuildingComponent>(entity))
        object.Owned = building->Owned;
    // Comes after the building's, so a cage has the last word on Owned.
    if (const auto* cage = world.TryGet<CageComponent>(entity))
        object.Owned = cage->Owned;
    return object;
}

// A tower counts whether it has been captured or not.
bool HasTower(World& world, Vector2Int cell) {
    return world.Filter<TileArcherPlacesComponent>().Any([&](Entity building, const TileArcherPlacesComponent& tower) {
        // Places are offsets from the tower's own position: for a tower on (3, 2), cell (4, 2) is
        // looked up as (1, 0).
        const ObstacleMapItem place{cell - world.Get<PositionComponent>(building).Position};
        return std::ranges::find(tower.Places, place) != tower.Places.end();
    });
}

// Leaves out what is empty, so a reader can tell a health of 0 from having none.
void Write(JsonWriter& answer, const FieldObject& object) {
    answer.BeginObject().Field("id", object.Id).Field("row", object.Row).Field("column", object.Column);
    if (object.Level)
        answer.Field("level", *object.Level);
    if (object.Health)
        answer.Field("health", *object.Health);
    if (object.Owned)
        answer.Field("owned", *object.Owned);
    answer.EndObject();
}

} // namespace

std::vector<FieldObject> FieldObjects(std::string_view idPrefix) {
    const World& world = BattleWorld();
    std::vector<FieldObject> objects;
    for (const Entity entity : world.AllEntities()) {
        const auto* name = world.TryGet<PersistentIdComponent>(entity);
        if (name && name->Id.starts_with(idPrefix) && world.Has<PositionComponent>(entity))
            objects.push_back(Describe(world, entity));
    }
    return objects;
}

CellOnScreen LocateCell(int row, int column) {
    const float height = HasTower(BattleWorld(), {row, column}) ? Data::Configs().GameConfig->TowerHeight : 0;
    const Vector3 centre = FieldCells::CentreOf({row, column}, height);
    const Camera& camera = *Data::Battle().Empty.MainCamera;
    const Vector3 viewport = camera.WorldToViewportPoint(centre);
    // A point behind the camera can still land between 0 and 1 in x and y, hence the test of z.
    // Flip turns the camera's screen point into the coordinates that the session's touches use.
    return {Session::Flip(camera.WorldToScreenPoint(centre)),
            viewport.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(viewport)};
}

void StateCommand(Command& command) {
    const std::vector<FieldObject> objects = FieldObjects();
    const Meta& meta = Data::Meta();
    const Battle& battle = Data::Battle();
    JsonWriter& answer = command.Answer;
    answer.Field("level", meta.CurrentLevel.Value())
        .Field("gold", battle.Empty.MoneyCount.Value().Value())
        .Field("hammers", meta.HammersCount.Value().Value())
        .Field("crystals", meta.Crystals.CrystalsCount.Value())
        .Field("rows", battle.Empty.MapRows)
        .Field("columns", battle.Empty.MapColumns)
        .Field("closedGatesRow", battle.ClosedGatesRow);
    answer.Key("objects").BeginArray();
    for (const FieldObject& object : objects)
        Write(answer, object);
    answer.EndArray();
}

void CellCommand(Command& command) {
    // Number lets through values up to 1e12, more than an int holds, so they are saturated first.
    const CellOnScreen cell = LocateCell(Saturate(command.Number(0)), Saturate(command.Number(1)));
    command.Answer.Field("x", cell.Centre.x).Field("y", cell.Centre.y).Field("visible", cell.Visible);
}

} // namespace Drive
