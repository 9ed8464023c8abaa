/*
 * Defines the values that PerObject gathers, transfers and applies, one type to a kind of entry.
 * Tile entries are split by how an object differs from its template: the tile is new, changed or
 * gone, and the three Gather conditions exclude one another, so an object yields at most one of
 * them. Removal and OneField cover the simple cases as templates, while the larger types have
 * their bodies in the source file. Entries that name other objects hold indexes into
 * SharedStorageData::Objects and need that list both to gather and to apply.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/level/format/StorageExtension.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Building.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"
#include "game/level/objects/UnitInCage.h"

// What a level asset can say about the part that an object plays on the field. Each is the settings of a PerObject.
namespace Quillmere {

// The cells that an object covers.
struct LevelTileData {
    // Kept as an int rather than a TileType so that it can be handed to LevelArchive::Byte by
    // reference.
    int Type = 0;
    std::vector<Vector2Int> AdditionalTilesOffsets;
    std::vector<ObstacleMapItem> ObstacleMask;

    static LevelTileData Of(const LevelTile& tile);
    void ApplyData(LevelTile& tile) const;
    void Transfer(LevelArchive& archive, const SharedStorageData&);
    // ChangeLevelTileExtension relies on this to tell whether a tile differs from its template. A
    // new field is compared automatically, but Of, ApplyData and Transfer have to be extended by
    // hand.
    bool operator==(const LevelTileData&) const = default;
};

struct AddLevelTileExtension : LevelTileData {
    bool Gather(const GameObject& object, const SharedStorageData&);
    // The component is created here because Gather accepts only objects whose template has no
    // tile.
    void Apply(GameObject& object, const SharedStorageData&) const { ApplyData(object.AddComponent<LevelTile>()); }
};

struct ChangeLevelTileExtension : LevelTileData {
    bool Gather(const GameObject& object, const SharedStorageData&);
    // Requires the tile instead of adding one: Gather has made sure that the template brings it.
    void Apply(GameObject& object, const SharedStorageData&) const { ApplyData(object.RequireComponent<LevelTile>()); }
};

// Takes away a component that the object's template has.
template <class Owner>
struct Removal : NoPayload {
    bool Gather(const GameObject& object, const SharedStorageData&) {
        // An object without a chest whose template has one yields an entry; if neither or both
        // have it, nothing is stored.
        return !object.GetComponent<Owner>() && PrototypeOf(object).GetComponent<Owner>();
    }
    // The component to destroy is the one that came with the template, so this must run on an
    // object made from it.
    void Apply(GameObject& object, const SharedStorageData&) const { object.RequireComponent<Owner>().Destroy(); }
};

using RemoveLevelTileExtension = Removal<LevelTile>;
using RemoveChestRewardExtension = Removal<ChestReward>;

// One field of a component, as a byte or a text.
template <class Owner, class Value, Value Owner::*Field>
struct OneField {
    Value Stored{};

    bool Gather(const GameObject& object, const SharedStorageData&) {
        const Owner* owner = object.GetComponent<Owner>();
        // The field is stored whenever the component exists, even if it still has the template's
        // value.
        if (owner)
            Stored = owner->*Field;
        return owner != nullptr;
    }
    void Apply(GameObject& object, const SharedStorageData&) const { object.RequireComponent<Owner>().*Field = Stored; }
    void Transfer(LevelArchive& archive, const SharedStorageData&) {
        // An int such as Enemy::Level goes through Byte, and other types go through Text. A field
        // of a type that Text does not take needs a branch of its own.
        if constexpr (std::is_same_v<Value, int>)
            archive.Byte(Stored);
        else
            archive.Text(Stored);
    }
};

using EnemyHealthExtension = OneField<Enemy, int, &Enemy::Level>;
using EnemyIdExtension = OneField<Enemy, std::string, &Enemy::Id>;
using PlantExtension = OneField<EnemyPlant, int, &EnemyPlant::LevelToDecrease>;
using CageHealthExtension = OneField<UnitInCage, int, &UnitInCage::CageHealthLevel>;

struct ChestRewardExtension {
    std::string ChestType;
    // The order matters, since ChestReward uses only the first id.
    std::vector<std::string> Ids;

    bool Gather(const GameObject& object, const SharedStorageData&);
    // Does the whole work of Apply but needs no SharedStorageData, so it can be called where there
    // is no level asset at hand.
    void GiveTo(GameObject& object) const;
    void Apply(GameObject& object, const SharedStorageData&) const { GiveTo(object); }
    void Transfer(LevelArchive& archive, const SharedStorageData&);
};

struct EnemyMageExtension {
    int AttackPriority = 0;
    // Positions relative to the shield's parent. Their number also decides how many shields the
    // mage shows.
    std::vector<Vector3> Shields;

    bool Gather(const GameObject& object, const SharedStorageData&);
    void GiveTo(GameObject& object) const;
    void Apply(GameObject& object, const SharedStorageData&) const { GiveTo(object); }
    void Transfer(LevelArchive& archive, const SharedStorageData&);
};

struct BuildingExtension {
    // Held here because ChangeLevelTileExtension passes over buildings.
    LevelTileData TileData;
    std::string Id;
    bool CanProduce = false;
    Vector2 UiOffset{0};
    int HealthLevel = 0;
    bool GenerateArcherPlaces = false;
    // False makes Apply clear the animator; true leaves the object's own in place.
    bool HasDamageAnimator = false;

    bool Gather(const GameObject& object, const SharedStorageData&);
    void Apply(GameObject& object, const SharedStorageData&) const;
    void Transfer(LevelArchive& archive, const SharedStorageData& shared);
};

struct GatesExtension {
    int Id = 0;
    int HealthLevel = 0;
    Vector2 UiOffset{0};

    bool Gather(const GameObject& object, const SharedStorageData&);
    void Apply(GameObject& object, const SharedStorageData&) const;
    void Transfer(LevelArchive& archive, const SharedStorageData&);
};

// What goes away with a gates.
struct ClearOnStageExtension {
    // Kept apart from the other two lists because Apply looks for a different component behind
    // each index: a LevelTile here, an Animator in the last, and just the object in the middle
    // one.
    std::vector<int> TilesIndexes;
    std::vector<int> ObjectsIndexes;
    std::vector<int> AnimatorsIndexes;

    bool Gather(const GameObject& object, const SharedStorageData& shared);
    void Apply(GameObject& object, const SharedStorageData& shared) const;
    void Transfer(LevelArchive& archive, const SharedStorageData& shared);
};

} // namespace Quillmere
