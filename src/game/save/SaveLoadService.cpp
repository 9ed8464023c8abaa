/*
 * Rebuilds the spawned objects of a battle from their persistent ids. The prefix of an id selects
 * either a unit request or a prefab from the game config, whose copy sets up its own entity, and
 * the full id is then written into that entity. Nothing is remembered between calls, so a second
 * call with the same id makes a second object.
 */
#include "game/save/SaveLoadService.h"

#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/storage/Storage.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/level/PersistentIds.h"
#include "game/level/spawned/Baffer.h"
#include "game/level/spawned/Boxes.h"
#include "game/level/spawned/Dynamite.h"
#include "game/level/spawned/FieldReward.h"
#include "game/level/spawned/Warrior.h"

namespace Quillmere {
namespace {

constexpr char OldSaveFileName[] = "save2.txt";
constexpr Vector2Int Placeholder{0, 0};

// Instantiates the prefab and hands back the script on the new copy, so that the caller can set it
// up in the same expression. The prefab must be set and must carry the script.
template <class Script>
Script& CopyOf(const GameObjectLink& prefab) {
    return Template::Require(prefab).Instantiate().RequireComponent<Script>();
}

Entity RequestWarrior(World& world) {
    const Entity request = Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, 1, Placeholder);
    // The id is still empty, but the component has to be there: CreateWorldObjectWithPersistentId
    // fills it in through Get.
    world.Add(request, PersistentIdComponent{{}, Warrior::PersistentTypes});
    return request;
}

// "bomb_dynamite_1800000000_0" is a "dynamite".
Entity CreateBomb(std::string_view id, World& world) {
    const GameObjectLink& prefab = Data::Configs().GameConfig->GetBombPrefab(Split(id, '_')[1]);
    // A bomb type without a prefab yields an empty entity. It is tested here because CopyOf
    // requires a prefab.
    return prefab ? CopyOf<Dynamite>(prefab).SetupEntity(world, Placeholder, 1) : Entity();
}

// Prefixes are tried from top to bottom and the first match wins, so no prefix may begin with one
// that is tested above it.
Entity CreateByPrefix(std::string_view id, World& world) {
    namespace Prefix = PersistentIdPrefix;
    const GameConfig& config = *Data::Configs().GameConfig;
    if (id.starts_with(Prefix::Warrior))
        return RequestWarrior(world);
    if (id.starts_with(Prefix::Coins))
        return CopyOf<FieldRewardGold>(config.EnemyRewardPrefab).SetupEntity(world, Placeholder, 0);
    if (id.starts_with(Prefix::Hammer))
        return CopyOf<FieldRewardHammer>(config.EnemyHummerRewardPrefab).SetupEntity(world, Placeholder, 0);
    if (id.starts_with(Prefix::Chest))
        return CopyOf<FieldRewardChest>(config.ChestRewardPrefab).SetupEntity(world, Placeholder, "");
    if (id.starts_with(Prefix::Crystal))
        return CopyOf<FieldRewardCrystal>(config.EnemyCrystalRewardPrefab).SetupEntity(world, Placeholder, 0);
    if (id.starts_with(Prefix::PortalBox))
        return CopyOf<PortalRewardBox>(config.PortalBoxPrefab).RestoreEntity(world);
    if (id.starts_with(Prefix::TentBox))
        return CopyOf<StagecoachBox>(config.StagecoachBox).RestoreEntity(world);
    if (id.starts_with(Prefix::Bomb))
        return CreateBomb(id, world);
    if (id.starts_with(Prefix::Baffer))
        return CopyOf<Baffer>(config.BafferPrefab).SetupEntity(world, Placeholder);
    return {};
}

} // namespace

std::string SaveLoadService::GetSavePath() {
    return Storage::Current().Folder() + '/' + SaveFileName;
}

std::string SaveLoadService::GetOldSavePath() {
    return Storage::Current().Folder() + '/' + OldSaveFileName;
}

Entity SaveLoadService::CreateWorldObjectWithPersistentId(const std::string& id, World& world) {
    const Entity entity = CreateByPrefix(id, world);
    // The saved id replaces whatever the setup put there, so that the object keeps its id from one
    // save to the next.
    if (entity)
        world.Get<PersistentIdComponent>(entity).Id = id;
    return entity;
}

} // namespace Quillmere
