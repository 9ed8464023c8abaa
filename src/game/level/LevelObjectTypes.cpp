/*
 * Ties the names that templates use to the classes of the level's scripts. The names are plain
 * strings, separate from the class names in the code, so renaming a class leaves existing
 * templates valid as long as its string stays the same. The registration has to run before a
 * template that uses one of these names is built.
 */
#include "game/level/LevelObjectTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Building.h"
#include "game/level/objects/CampObjects.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"
#include "game/level/objects/UnitInCage.h"
#include "game/level/spawned/Baffer.h"
#include "game/level/spawned/Boxes.h"
#include "game/level/spawned/Dynamite.h"
#include "game/level/spawned/FieldReward.h"
#include "game/level/spawned/Warrior.h"

namespace Quillmere {

void RegisterLevelObjectTypes() {
    // Each call ties one name to one class, so EnemyMage and EnemyPlant have entries of their own
    // beside Enemy, as GatesBoss has beside Gates.
    ComponentTypes::Add<LevelTile>("LevelTile");
    ComponentTypes::Add<Building>("Building");
    ComponentTypes::Add<Catapult>("Catapult");
    ComponentTypes::Add<Portal>("Portal");
    ComponentTypes::Add<BafferBoxTile>("BafferBoxTile");
    ComponentTypes::Add<Enemy>("Enemy");
    ComponentTypes::Add<EnemyMage>("EnemyMage");
    ComponentTypes::Add<EnemyPlant>("EnemyPlant");
    ComponentTypes::Add<Gates>("Gates");
    ComponentTypes::Add<GatesBoss>("GatesBoss");
    ComponentTypes::Add<UnitInCage>("UnitInCage");

    // Scripts that add a look, a reward or a marker to an object; they need names just like the
    // objects themselves.
    ComponentTypes::Add<BuildingPartAppearance>("BuildingPartAppearance");
    ComponentTypes::Add<ChestReward>("ChestReward");
    ComponentTypes::Add<ClearOnStageComplete>("ClearOnStageComplete");
    ComponentTypes::Add<EffectOffsets>("EffectOffsets");
    ComponentTypes::Add<DynamiteReward>("DynamiteReward");
    ComponentTypes::Add<SpawnAnimationStartPoint>("SpawnAnimationStartPoint");

    // Units, boxes and pickups, which are spawned during play.
    ComponentTypes::Add<Warrior>("Warrior");
    ComponentTypes::Add<Shapeshifter>("Shapeshifter");
    ComponentTypes::Add<ShapeshifterVisual>("ShapeshifterVisual");
    ComponentTypes::Add<Baffer>("Baffer");
    ComponentTypes::Add<Dynamite>("Dynamite");
    ComponentTypes::Add<StagecoachBox>("StagecoachBox");
    ComponentTypes::Add<PortalRewardBox>("PortalRewardBox");
    // There is one class for each kind of pickup, so a new kind needs a line here too before a
    // template can name it.
    ComponentTypes::Add<FieldRewardGold>("FieldRewardGold");
    ComponentTypes::Add<FieldRewardHammer>("FieldRewardHammer");
    ComponentTypes::Add<FieldRewardCrystal>("FieldRewardCrystal");
    ComponentTypes::Add<FieldRewardChest>("FieldRewardChest");
}

} // namespace Quillmere
