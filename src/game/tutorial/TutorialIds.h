/*
 * Holds the text keys that tie a tutorial object to its entry in a level's list and to its record
 * among the completed ones. Both are matched by comparing text, so the values work as a stored
 * format, while the constants' own names are free to change.
 */
#pragma once

#include <string_view>

// The names under which levels list their tutorials, and under which the completed ones are stored.
namespace Quillmere::TutorialIds {

// A changed value no longer matches what a player has stored, so that tutorial would count as not
// completed and could run again.
inline constexpr std::string_view BuyUnit = "BuyUnitTutorial";
inline constexpr std::string_view MoveUnit = "MoveUnitTutorial";
inline constexpr std::string_view CollectGold = "CollectGoldTutorial";
inline constexpr std::string_view BuySecondUnit = "BuySecondUnitTutorial";
inline constexpr std::string_view Merge = "MergeTutorial";
inline constexpr std::string_view UpgradeTent = "UpgradeTentTutorial";
inline constexpr std::string_view NextChunk = "NextChunkTutorial";
inline constexpr std::string_view Portal = "PortalTutorial";
inline constexpr std::string_view ActivateBuilding = "ActivateBuildingTutorial";
inline constexpr std::string_view AutomateBuilding = "AutomateBuildingTutorial";
// Here the distinguishing word follows "Tutorial", as in `MinionsKill`. A value can therefore not
// be built from its constant's name; use the constant.
inline constexpr std::string_view AutomateBuildingGoblin = "AutomateBuildingTutorialGoblin";
inline constexpr std::string_view Tower = "TowerTutorial";
inline constexpr std::string_view Mage = "MageTutorial";
inline constexpr std::string_view LibraryUpgrade = "LibraryUpgradeTutorial";
inline constexpr std::string_view CollectBuildingGold = "CollectBuildingGoldTutorial";
inline constexpr std::string_view Minions = "MinionsTutorial";
inline constexpr std::string_view MinionsKill = "MinionsTutorialKill";
inline constexpr std::string_view BafferAppear = "BafferAppearTutorial";
inline constexpr std::string_view BafferUse = "BafferUseTutorial";

// clang-format off
inline constexpr std::string_view All[] = {
    BuyUnit, MoveUnit, CollectGold, BuySecondUnit, Merge, UpgradeTent, NextChunk, Portal,
    ActivateBuilding, AutomateBuilding, AutomateBuildingGoblin, Tower, Mage, LibraryUpgrade, CollectBuildingGold,
    Minions, MinionsKill, BafferAppear, BafferUse,
};
// clang-format on

} // namespace Quillmere::TutorialIds
