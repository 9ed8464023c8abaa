/*
 * Turns the level's settings and the map's letters into configured objects under the workbench's
 * root. Furnish walks the cells from row 0 upwards, puts each entry's object on its cell and lets
 * Configure write the entry's values into its components. Gates first get a number, walls along
 * their row and a list of what is cleared with them. Objects marked "clears" wait in a list until
 * the next gates in that walk take them over, so the order of the cells matters.
 */
#include "levels/Furnishing.h"

#include "game/level/FieldCells.h"
#include "game/level/GameLevel.h"
#include "game/level/format/TileExtensions.h"

namespace Levels {
namespace {

constexpr int OuterWallCells = 3;

// Fetches the component that a setting writes to, and fails on that setting when the object lacks
// it, so a misplaced key is reported where it was written.
template <class T>
T& Require(GameObject& object, const Json& setting) {
    T* component = object.GetComponent<T>();
    if (!component)
        setting.Fail(fmt::format("this setting means nothing for \"{}\"", object.Name()));
    return *component;
}

// Returns a reference for Configure to write through. An object that is no enemy, building or
// gates must be a cage, or the setting is refused.
int& LevelOf(GameObject& object, const Json& setting) {
    if (auto* enemy = object.GetComponent<Enemy>())
        return enemy->Level;
    if (auto* building = object.GetComponent<Building>())
        return building->HealthLevel;
    if (auto* gates = object.GetComponent<Gates>())
        return gates->HealthLevel;
    return Require<UnitInCage>(object, setting).CageHealthLevel;
}

void SetChest(GameObject& object, const Json& entry) {
    if (entry["chest"] || entry["fixedChest"]) {
        ChestRewardExtension chest{entry.Get<std::string>("chest", "")};
        // A fixed chest sets Ids to exactly one id.
        if (const Json fixed = entry["fixedChest"])
            chest.Ids = {fixed.AsText()};
        chest.GiveTo(object);
    }
}

void SetShields(GameObject& object, const Json& offsets) {
    // The extension starts from the mage's present priority, so Configure has to apply "priority"
    // before "shields".
    EnemyMageExtension mage{Require<EnemyMage>(object, offsets).AttackPriority};
    for (const Vector2Int offset : offsets.As<std::vector<Vector2Int>>())
        mage.Shields.push_back(FieldCells::CornerOf(offset));
    mage.GiveTo(object);
}

void Configure(GameObject& object, const Json& entry) {
    entry.AllowOnly(
        {"object", "level", "id", "chest", "fixedChest", "shields", "priority", "weakens", "ground", "clears"});
    if (const Json level = entry["level"])
        LevelOf(object, level) = level.As<int>();
    // For gates the id is a number, which replaces the one that Furnish counted; for anything else
    // it is text and needs an enemy.
    if (const Json id = entry["id"]; id && object.GetComponent<Gates>())
        object.RequireComponent<Gates>().Id = id.As<int>();
    else if (id)
        Require<Enemy>(object, id).Id = id.AsText();
    if (const Json priority = entry["priority"])
        Require<EnemyMage>(object, priority).AttackPriority = priority.As<int>();
    if (const Json weakens = entry["weakens"])
        Require<EnemyPlant>(object, weakens).LevelToDecrease = weakens.As<int>();
    if (const Json shields = entry["shields"])
        SetShields(object, shields);
    SetChest(object, entry);
}

// The tiles recorded here are also what the rule check removes from the field when it opens the
// gates.
void ClearWith(ClearOnStageComplete& cleanUp, GameObject& object) {
    cleanUp.GameObjects.emplace_back(object);
    if (auto* tile = object.GetComponent<LevelTile>())
        cleanUp.Tiles.emplace_back(tile);
    if (auto* animator = object.GetComponent<Animator>())
        cleanUp.Animators.emplace_back(animator);
}

// The gates cover their whole row, so that a blow on the wall is a blow on them.
void CloseRow(const LevelSource& source, const Workbench& bench, Gates& gates, ClearOnStageComplete& cleanUp) {
    const std::vector<Vector2Int> own = gates.Footprint();
    // With 9 columns this runs from -3 to 11. Columns outside the field get the biome's outer
    // wall, if it names one, and those pieces are neither part of the gates nor cleared with them.
    for (int column = -OuterWallCells; column < source.Columns() + OuterWallCells; ++column) {
        const Vector2Int cell(gates.Cell().x, column);
        if (!source.Contains(cell)) {
            if (const Json outerWall = bench.Biome()["outerWall"])
                bench.Put(outerWall, FieldCells::CornerOf(cell));
        } else if (std::ranges::find(own, cell) == own.end()) {
            // The offset counts from the gates' cell: for gates in column 4, the wall in column 0
            // lies four columns to the left.
            gates.AdditionalTilesOffsets.push_back(FieldCells::Exchanged(cell - gates.Cell()));
            ClearWith(cleanUp, bench.Put(bench.Biome().Require("wall"), FieldCells::CornerOf(cell)));
        }
    }
}

void AddSettings(const LevelSource& source, GameObject& root) {
    auto& level = root.AddComponent<GameLevel>();
    level.Width = source.Columns();
    level.Height = source.Rows();
    level.ShapeshiftingWarriors = true;
    source.Document().Read("version", level.Version);
    source.Document().Read("cameraWidth", level.CameraUnitsWidth);
    source.Document().Read("cameraExtraRows", level.AdditionalTilesHeightCamera);
    source.Document().Read("tutorials", root.AddComponent<TutorialsList>().Tutorials);
}

} // namespace

void Furnish(const LevelSource& source, const Workbench& bench) {
    AddSettings(source, bench.Root());
    int gatesCount = 0;
    std::vector<GameObject*> clearedWithNextGates;
    for (const Vector2Int cell : source.Cells()) {
        const Json entry = source.EntryAt(cell);
        if (!entry)
            continue;
        GameObject& object = bench.Put(entry.Require("object"), FieldCells::CornerOf(cell));
        if (auto* gates = object.GetComponent<Gates>()) {
            gates->Id = ++gatesCount;
            auto& cleanUp = object.AddComponent<ClearOnStageComplete>();
            CloseRow(source, bench, *gates, cleanUp);
            // The exchange empties the list, so an object is cleared with one set of gates.
            // Objects left of the gates in the same row are already in it.
            for (GameObject* cleared : std::exchange(clearedWithNextGates, {}))
                ClearWith(cleanUp, *cleared);
        }
        Configure(object, entry);
        // Noted after the gates were handled, so what is marked here waits for gates further on in
        // the walk.
        if (entry.Get("clears", false))
            clearedWithNextGates.push_back(&object);
    }
}

} // namespace Levels
