/*
 * Moves tile, chest, mage, building, gates and clean-up settings between scene components and the
 * entries of a level asset. When a level is compiled, Gather copies a component into the settings
 * and returns false if no entry is needed; when it is loaded, Transfer fills the same settings and
 * Apply puts them on the object. One Transfer serves both directions, so the order of its calls is
 * the layout of the entry. References to other objects travel as places in the shared object list,
 * which has to be filled before they are resolved.
 */
#include "game/level/format/TileExtensions.h"

namespace Quillmere {
namespace {

// Each coordinate goes through as a signed byte, which holds offsets from -128 to 127.
void TransferOffset(LevelArchive& archive, Vector2Int& offset) {
    archive.Whole<std::int8_t>(offset.x);
    archive.Whole<std::int8_t>(offset.y);
}

// The index of an object that a stage's clean-up refers to; one that the level does not hold is logged.
std::optional<int> ValidateObject(const GameObject& owner, const SharedStorageData& shared, const GameObject* object) {
    // Null must be caught before the search: Objects may have empty slots, and IndexOf would match
    // null with one of them.
    if (!object) {
        Log::Error("{} ClearOnStageComplete ссылается на несуществующий объект", owner.Name());
        return std::nullopt;
    }
    const std::optional<int> index = shared.IndexOf(object);
    if (!index)
        Log::Error("{} ClearOnStageComplete ссылается на объект, который не сохраняется в уровне", owner.Name());
    return index;
}

} // namespace

LevelTileData LevelTileData::Of(const LevelTile& tile) {
    return {static_cast<int>(tile.TileType), tile.AdditionalTilesOffsets, tile.ObstacleMask};
}

void LevelTileData::ApplyData(LevelTile& tile) const {
    // Type went into the settings as a plain int in Of(), so this cast is its way back to the
    // enum.
    tile.TileType = static_cast<TileType>(Type);
    tile.AdditionalTilesOffsets = AdditionalTilesOffsets;
    tile.ObstacleMask = ObstacleMask;
}

void LevelTileData::Transfer(LevelArchive& archive, const SharedStorageData&) {
    archive.Byte(Type);
    archive.List<std::uint8_t>(AdditionalTilesOffsets, [&](Vector2Int& offset) { TransferOffset(archive, offset); });
    // The flag comes before the offset in each item; reading and writing share this lambda, so
    // swapping the two changes the stored layout.
    archive.List<std::uint8_t>(ObstacleMask, [&](ObstacleMapItem& item) {
        archive.Flag(item.IsObstacle);
        TransferOffset(archive, item.Offset);
    });
}

bool AddLevelTileExtension::Gather(const GameObject& object, const SharedStorageData&) {
    const auto* tile = object.GetComponent<LevelTile>();
    // Only a tile that the template lacks belongs here. When both have one,
    // ChangeLevelTileExtension decides.
    if (!tile || PrototypeOf(object).GetComponent<LevelTile>())
        return false;
    *this = {Of(*tile)};
    return true;
}

bool ChangeLevelTileExtension::Gather(const GameObject& object, const SharedStorageData&) {
    const auto* tile = object.GetComponent<LevelTile>();
    const auto* inTemplate = PrototypeOf(object).GetComponent<LevelTile>();
    // A building's own entry carries its cells.
    if (!tile || !inTemplate || object.GetComponent<Building>())
        return false;
    *this = {Of(*tile)};
    // The lists are compared in order, so the same offsets in another order count as a change. A
    // tile equal to the template's gives false and takes no room in the asset.
    return *this != Of(*inTemplate);
}

bool ChestRewardExtension::Gather(const GameObject& object, const SharedStorageData&) {
    const auto* chest = object.GetComponent<ChestReward>();
    // There is no comparison with the template: a chest is stored even when it equals the
    // template's own.
    if (chest)
        *this = {chest->ChestType, chest->ChestIds};
    return chest != nullptr;
}

void ChestRewardExtension::GiveTo(GameObject& object) const {
    // The template may or may not bring a chest. Reusing the one it has keeps the object from
    // ending up with two.
    auto* existing = object.GetComponent<ChestReward>();
    ChestReward& chest = existing ? *existing : object.AddComponent<ChestReward>();
    chest.ChestType = ChestType;
    chest.ChestIds = Ids;
}

void ChestRewardExtension::Transfer(LevelArchive& archive, const SharedStorageData&) {
    archive.Text(ChestType);
    archive.List<std::uint8_t>(Ids, [&](std::string& id) { archive.Text(id); });
}

bool EnemyMageExtension::Gather(const GameObject& object, const SharedStorageData&) {
    const auto* mage = object.GetComponent<EnemyMage>();
    if (!mage)
        return false;
    AttackPriority = mage->AttackPriority;
    // Positions are appended, so this relies on starting with an empty list, as the fresh record
    // in PerObject::GetData does.
    for (const auto& shield : mage->Shields)
        Shields.push_back(shield->LocalPosition());
    return true;
}

void EnemyMageExtension::GiveTo(GameObject& object) const {
    // A mage's template holds two shields, at these places among its children; further ones are copies of the first.
    constexpr int FirstShield = 2;
    constexpr int SecondShield = 4;
    auto& mage = object.RequireComponent<EnemyMage>();
    mage.AttackPriority = AttackPriority;
    // Has to happen before the loop, because the size of this list picks the shield that the next
    // position goes to.
    mage.Shields.clear();
    for (const Vector3& position : Shields) {
        // With three positions, the first goes to child 2, the second to child 4, and the third to
        // a new copy of child 2 placed under the mage.
        GameObject& shield = mage.Shields.empty()       ? object.Child(FirstShield)
                             : mage.Shields.size() == 1 ? object.Child(SecondShield)
                                                        : Template::Duplicate(object.Child(FirstShield), &object);
        // A copy starts out where the first shield was already moved to, so it needs its own
        // position just as the others do.
        shield.SetLocalPosition(position);
        mage.Shields.emplace_back(shield);
    }
    // A shield that protects nothing must not be seen.
    object.Child(FirstShield).SetActive(!Shields.empty());
    // One stored position leaves child 2 shown and child 4 hidden; none hides both.
    object.Child(SecondShield).SetActive(Shields.size() > 1);
}

void EnemyMageExtension::Transfer(LevelArchive& archive, const SharedStorageData&) {
    archive.Byte(AttackPriority);
    archive.List<std::uint8_t>(Shields, [&](Vector3& position) { archive.Fixed(position); });
}

bool BuildingExtension::Gather(const GameObject& object, const SharedStorageData&) {
    // A building is also a LevelTile, which lets LevelTileData::Of take it directly. Of the damage
    // animator only its presence is kept, not the reference.
    const auto* building = object.GetComponent<Building>();
    if (!building)
        return false;
    *this = {.TileData = LevelTileData::Of(*building),
             .Id = building->BuildingId,
             .CanProduce = building->CanProduce,
             .UiOffset = building->UiOffset,
             .HealthLevel = building->HealthLevel,
             .GenerateArcherPlaces = building->GenerateArcherPlaces,
             .HasDamageAnimator = static_cast<bool>(building->DamageAnimator)};
    return true;
}

void BuildingExtension::Apply(GameObject& object, const SharedStorageData&) const {
    auto& building = object.RequireComponent<Building>();
    TileData.ApplyData(building);
    building.BuildingId = Id;
    building.CanProduce = CanProduce;
    building.UiOffset = UiOffset;
    building.HealthLevel = HealthLevel;
    building.GenerateArcherPlaces = GenerateArcherPlaces;
    // The flag can only take the animator away. When it is set, the handle that the object already
    // has stays as it is.
    if (!HasDamageAnimator)
        building.DamageAnimator = nullptr;
}

void BuildingExtension::Transfer(LevelArchive& archive, const SharedStorageData& shared) {
    TileData.Transfer(archive, shared);
    archive.Text(Id);
    archive.Flag(CanProduce);
    archive.Fixed(UiOffset);
    archive.Byte(HealthLevel);
    archive.Flag(GenerateArcherPlaces);
    archive.Flag(HasDamageAnimator);
}

bool GatesExtension::Gather(const GameObject& object, const SharedStorageData&) {
    const auto* gates = object.GetComponent<Gates>();
    // As with chests, the entry is made for any gates, whether or not they differ from the
    // template.
    if (gates)
        *this = {gates->Id, gates->HealthLevel, gates->UiOffset};
    return gates != nullptr;
}

void GatesExtension::Apply(GameObject& object, const SharedStorageData&) const {
    auto& gates = object.RequireComponent<Gates>();
    gates.Id = Id;
    gates.HealthLevel = HealthLevel;
    gates.UiOffset = UiOffset;
}

void GatesExtension::Transfer(LevelArchive& archive, const SharedStorageData&) {
    archive.Whole<std::int32_t>(Id);
    archive.Byte(HealthLevel);
    archive.Fixed(UiOffset);
}

bool ClearOnStageExtension::Gather(const GameObject& object, const SharedStorageData& shared) {
    const auto* cleanUp = object.GetComponent<ClearOnStageComplete>();
    if (!cleanUp)
        return false;
    // A reference that ValidateObject rejects is logged and left out, and the rest of the list is
    // still gathered.
    const auto add = [&](std::vector<int>& indexes, const GameObject* referred) {
        if (const auto index = ValidateObject(object, shared, referred))
            indexes.push_back(*index);
    };
    // An unset handle is passed on as null instead of being skipped, so that it gets logged. Tiles
    // and animators are stored by the object that carries them.
    for (const auto& tile : cleanUp->Tiles)
        add(TilesIndexes, tile ? &tile->Object() : nullptr);
    for (const auto& decor : cleanUp->GameObjects)
        add(ObjectsIndexes, decor.Get());
    for (const auto& animator : cleanUp->Animators)
        add(AnimatorsIndexes, animator ? &animator->Object() : nullptr);
    // True even if all three lists stayed empty, so the component itself is still recreated on
    // load.
    return true;
}

void ClearOnStageExtension::Apply(GameObject& object, const SharedStorageData& shared) const {
    auto& cleanUp = object.AddComponent<ClearOnStageComplete>();
    // Object() throws for an empty slot, so the level's objects must have been made before this
    // runs. The index leads to an object, and the component is then looked up on it.
    for (const int index : TilesIndexes)
        cleanUp.Tiles.emplace_back(shared.Object(index).RequireComponent<LevelTile>());
    for (const int index : ObjectsIndexes)
        cleanUp.GameObjects.emplace_back(shared.Object(index));
    for (const int index : AnimatorsIndexes)
        cleanUp.Animators.emplace_back(shared.Object(index).RequireComponent<Animator>());
}

void ClearOnStageExtension::Transfer(LevelArchive& archive, const SharedStorageData& shared) {
    // The three lists have no label in the asset and are told apart by this order alone. Objects
    // must already have its full size here, since that size is given with each index.
    for (std::vector<int>* indexes : {&TilesIndexes, &ObjectsIndexes, &AnimatorsIndexes})
        archive.List<std::uint8_t>(*indexes, [&](int& index) { archive.Index(index, shared.Objects.size()); });
}

} // namespace Quillmere
