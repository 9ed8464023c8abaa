/*
 * Finds the templates and looks of units and bombs in lists read from an asset. A unit query picks
 * the entry for its type, then the grade for its level, and falls back to a blank record.
 */
#include "game/config/GameConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

const WarriorGradeData& WarriorGradesConfig::GetGrade(int level) const {
    // With three grades, level 3 and above get the last one; lower levels are matched by their
    // Level field, not by position.
    const bool isPastTheList = !Grades.empty() && level >= std::ssize(Grades);
    const auto* grade = isPastTheList ? &Grades.back() : Tables::FindBy(Grades, &WarriorGradeData::Level, level);
    if (!grade)
        Log::Error("{} has no grade for level {}", NameOf(Type), level);
    return Tables::OrBlank(grade);
}

const GameObjectLink& GameConfig::GetBombPrefab(std::string_view bombId) const {
    return Tables::OrBlank(Tables::FindBy(BombPrefabs, &BombConfigEntry::Id, bombId)).Prefab;
}

const WarriorGradeData& GameConfig::GetGrade(UnitType type, int level) const {
    // Searches from the back, so the last of several entries for one type wins.
    const auto last = std::ranges::find(UnitGrades.rbegin(), UnitGrades.rend(), type, &WarriorGradesConfig::Type);
    return last != UnitGrades.rend() ? last->GetGrade(level) : Tables::Blank<WarriorGradeData>();
}

void FromJson(const Json& json, GameConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
