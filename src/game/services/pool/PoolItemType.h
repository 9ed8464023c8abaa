/*
 * Gives the pooled objects that code requests compile-time keys, so that a misspelt constant fails
 * to build instead of missing at run time. A key is plain text equal to its constant's own name,
 * and nothing here ties it to a template or a pool. The array at the end repeats the keys, so that
 * code can go through them without naming any.
 */
#pragma once

#include <string_view>

// The pooled objects that code asks for. Content may name any other that "Configs/PoolConfig" lists.
namespace Quillmere::PoolItemType {
// Each view points at a string literal, so it stays valid for the whole run and may be stored
// without a copy. `inline` leaves one definition of each constant, however many source files
// include it.
inline constexpr std::string_view FieldHighlight = "FieldHighlight";
inline constexpr std::string_view ArcherPlace = "ArcherPlace";
inline constexpr std::string_view DynamiteExplosion = "DynamiteExplosion";
inline constexpr std::string_view RockExplosion = "RockExplosion";
inline constexpr std::string_view EnemyDeath = "EnemyDeath";
inline constexpr std::string_view BombExplosion = "BombExplosion";
inline constexpr std::string_view DragUnitPlaceHighlight = "DragUnitPlaceHighlight";
inline constexpr std::string_view MergeHighlight = "MergeHighlight";
inline constexpr std::string_view ArcherPlaceHighlight = "ArcherPlaceHighlight";
inline constexpr std::string_view BombTargetHighlight = "BombTargetHighlight";
inline constexpr std::string_view PortalBoxClick = "PortalBoxClick";
inline constexpr std::string_view MergeEffect = "MergeEffect";
inline constexpr std::string_view MergeEffectHover = "MergeEffectHover";
inline constexpr std::string_view EnemyReward = "EnemyReward";
inline constexpr std::string_view CoinClickEffect = "CoinClickEffect";
inline constexpr std::string_view HammerReward = "HammerReward";
inline constexpr std::string_view FieldHighlightTutorial = "FieldHighlightTutorial";
inline constexpr std::string_view BossExplosion = "BossExplosion";
inline constexpr std::string_view BossLoot = "BossLoot";
inline constexpr std::string_view CrystalReward = "CrystalReward";
inline constexpr std::string_view BafferHeartFx = "BafferHeartFx";
inline constexpr std::string_view CageDeath = "CageDeath";
// Text is compared letter for letter, so this exact spelling has to stand wherever the same object
// is named as a string. Both must change together.
inline constexpr std::string_view PriecessFade = "PriecessFade";
// Kept by hand: a constant added above is not part of this list until it is entered here too. It
// holds the 23 keys in the order of their declaration, each once.
inline constexpr std::string_view All[] = {FieldHighlight,
                                           ArcherPlace,
                                           DynamiteExplosion,
                                           RockExplosion,
                                           EnemyDeath,
                                           BombExplosion,
                                           DragUnitPlaceHighlight,
                                           MergeHighlight,
                                           ArcherPlaceHighlight,
                                           BombTargetHighlight,
                                           PortalBoxClick,
                                           MergeEffect,
                                           MergeEffectHover,
                                           EnemyReward,
                                           CoinClickEffect,
                                           HammerReward,
                                           FieldHighlightTutorial,
                                           BossExplosion,
                                           BossLoot,
                                           CrystalReward,
                                           BafferHeartFx,
                                           CageDeath,
                                           PriecessFade};

} // namespace Quillmere::PoolItemType
