/*
 * Gives each sound a constant, so that a mistyped name fails to compile instead of failing when it
 * is played, and gathers them all in one array. The text is what AudioManager puts into the asset
 * path: BoxFall leads to "Audio/SoundEffects/BoxFall". Changing a text therefore means renaming
 * its asset too.
 */
#pragma once

// The names of all sounds. Each is an asset under "Audio/SoundEffects/".
namespace Quillmere::Sounds {

// The arrays last as long as the program, so a string_view made from one stays valid wherever it
// is kept.
inline constexpr char MainTheme[] = "MainTheme";
// AudioManager loads this one in its constructor.
inline constexpr char ButtonClick[] = "ButtonClick";
inline constexpr char WarriorBuy[] = "WarriorBuy";
inline constexpr char BuildingLevelUp[] = "BuildingLevelUp";
inline constexpr char BuildingAutomate[] = "BuildingAutomate";
inline constexpr char CardUpgrade[] = "CardUpgrade";
inline constexpr char ChestCreak[] = "ChestCreak";
inline constexpr char ChestCard[] = "ChestCard";
inline constexpr char FortuneWheelClick[] = "FortuneWheelClick";
inline constexpr char FortuneWheelJingle[] = "FortuneWheelJingle";
inline constexpr char PickUpCoin[] = "PickUpCoin";
inline constexpr char PickUpGem[] = "PickUpGem";
inline constexpr char PickUpHammer[] = "PickUpHammer";
// The names from here to PrincessKiss are played by the systems in AudioSystems.
inline constexpr char WarriorCarry[] = "WarriorCarry";
inline constexpr char WarriorRelease[] = "WarriorRelease";
inline constexpr char WarriorMerge[] = "WarriorMerge";
inline constexpr char DynamitePickup[] = "DynamitePickup";
inline constexpr char DynamiteRelease[] = "DynamiteRelease";
inline constexpr char DynamiteMerge[] = "DynamiteMerge";
// AudioHitSystem picks this one for a warrior with OnGround set, and AttackArcher otherwise.
inline constexpr char AttackMelee[] = "AttackMelee";
inline constexpr char AttackArcher[] = "AttackArcher";
inline constexpr char BoxFall[] = "BoxFall";
inline constexpr char BoxCrack[] = "BoxCrack";
inline constexpr char PortalBoxSpawned[] = "PortalBoxSpawned";
inline constexpr char DynamiteBoom[] = "DynamiteBoom";
inline constexpr char EnemyDeath[] = "EnemyDeath";
inline constexpr char BossDeath[] = "BossDeath";
// Shared by buildings, cages and gates without a boss.
inline constexpr char BuildingExplosion[] = "BuildingExplosion";
inline constexpr char BossExplosion[] = "BossExplosion";
inline constexpr char PrincessAppear[] = "PrincessAppear";
inline constexpr char PrincessKiss[] = "PrincessKiss";

// Kept by hand: a new constant has to be added here as well, or code that goes through the list
// will miss it.
inline constexpr const char* All[] = {
    MainTheme,    ButtonClick,    WarriorBuy,        BuildingLevelUp,   BuildingAutomate,
    CardUpgrade,  ChestCreak,     ChestCard,         FortuneWheelClick, FortuneWheelJingle,
    PickUpCoin,   PickUpGem,      PickUpHammer,      WarriorCarry,      WarriorRelease,
    WarriorMerge, DynamitePickup, DynamiteRelease,   DynamiteMerge,     AttackMelee,
    AttackArcher, BoxFall,        BoxCrack,          PortalBoxSpawned,  DynamiteBoom,
    EnemyDeath,   BossDeath,      BuildingExplosion, BossExplosion,     PrincessAppear,
    PrincessKiss};

} // namespace Quillmere::Sounds
