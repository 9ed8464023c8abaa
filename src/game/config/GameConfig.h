#pragma once

#include "engine/animation/Curve.h"
#include "game/config/ObjectLink.h"
#include "game/config/UnitType.h"

namespace Quillmere {

struct BombConfigEntry {
    std::string Id;
    GameObjectLink Prefab;
    RECORD_FIELDS(Id, Prefab)
};

struct WarriorGradeData {
    int Level = 0;
    GameObjectLink Prefab;        // The whole unit.
    GameObjectLink ContentPrefab; // The look of this level, which goes inside a unit.
    SpriteLink AdsPopupSprite;
    RECORD_FIELDS(Level, Prefab, ContentPrefab, AdsPopupSprite)
};

// The looks of one type of unit. From the level that equals the number of grades on, all units wear the last.
struct WarriorGradesConfig {
    UnitType Type{};
    std::vector<WarriorGradeData> Grades;
    RECORD_FIELDS(Type, Grades)

    // A missing grade is logged and gives an empty link.
    const GameObjectLink& GetGradePrefab(int level) const { return GetGrade(level).Prefab; }
    const GameObjectLink& GetContentGradePrefab(int level) const { return GetGrade(level).ContentPrefab; }
    const SpriteLink& GetAdsPopupSprite(int level) const { return GetGrade(level).AdsPopupSprite; }
    const WarriorGradeData& GetGrade(int level) const;
};

struct WarriorAppearAnimationConfig {
    float FlyDuration = 1;
    float HeightMax = 7;
    RECORD_FIELDS(FlyDuration, HeightMax)
};

// The templates of everything that appears during a battle, the rules of the field, and the timing of the movements
// that code drives. Times are in seconds and distances on the field in tiles.
struct GameConfig {
    GameObjectLink BafferPrefab;
    GameObjectLink EnemyHummerRewardPrefab;
    GameObjectLink EnemyCrystalRewardPrefab;
    GameObjectLink EnemyRewardPrefab;
    GameObjectLink ChestRewardPrefab;
    GameObjectLink PortalBoxPrefab;
    GameObjectLink StagecoachBox;
    std::vector<BombConfigEntry> BombPrefabs;
    std::vector<WarriorGradesConfig> UnitGrades;

    std::vector<UnitType> GroundUnitTypes;
    std::vector<UnitType> BuildingUnitTypes;
    // As (row, column).
    std::vector<Vector2Int> NeighboursOffsets{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // As (column, row).
    std::vector<Vector2Int> WarriorGroundAttackMask;
    std::vector<Vector2Int> WarriorTowerAttackMask;
    float TowerHeight = 0;

    float AppearDuration = 1;
    float LookAroundPeriod = 3;
    int LookAroundCount = 1;
    float CatapultBulletFlyTime = 1;
    float UnitChangePlaceTime = 0.2f;
    float GatesFallDelay = 2;

    // The icons that fly from a reward to its counter.
    float FlyingMoneySpawnDelay = 0.1f;
    float FlyingMoneySoundDelay = 0.15f;
    float FlyingMoneySpawnMoveTime = 0.1f;
    float FlyingMoneyTotalDuration = 1.4f;
    int FlyingMoneyCoinsCount = 5;
    float FlyingMoneySpawnRadius = 0.5f;
    float FlyingMoneyDelayAndFlyTime = 0.2f; // The share of the flight before they move.
    float FlyingMoneyScaleTime = 0.8f;       // The share of the flight before they shrink.
    float FlyingMoneyTargetScale = 0.5f;
    Curve FlyingMoneyChildCurve;

    // The cards that fly out of an opened chest.
    float RewardScreenUpscaleValue = 1.1f;
    float RewardScreenFlyDuration = 1;
    float RewardScreenRotationDuration = 1;
    float RewardScreenScaleDuration = 0.6f;
    Curve MoveXCurve;
    Curve MoveYCurve;
    Curve RotationCurve;
    Curve ScaleCurve;
    float MoveXShift = 0;
    float RotationShift = 0;
    float RewardScreenFlyDelay = 0.2f;
    float SkipSpeed = 2;

    // The flights of boxes and of bought warriors.
    float PortalBoxFlyDuration = 1;
    float PortalBoxMaxHeight = 7;
    float PortalBoxScaleMin = 0;
    float PortalBoxScaleMax = 1.1f;
    Quillmere::WarriorAppearAnimationConfig WarriorAppearAnimationConfig;

    // The height of a health bar at the bottom and at the top of the screen.
    float EnemyHpBarPosMin = 0.5f;
    float EnemyHpBarPosMax = 0.5f;
    Color NextInColor{0, 0, 0, 0};

    // The camera's height at each of two screen shapes (height over width).
    Vector2 CameraHeightRange{14, 16};
    Vector2 CameraAspectRationRange{1.777777f, 1.248869f};

    GameObjectLink TutorialFingerPrefab;
    float TutorialCenterCameraTime = 1;
    float TutorialSwipeTime = 1.5f;
    Vector2 FingerOffsetCoinsTutorial{0, 100};
    Vector2 FingerOffsetPortalTutorial{0, 100};
    Vector2 FingerOffsetTowerTutorial{0, 100};
    Vector2 FingerOffsetMageTutorialMage{0, 0};
    Vector2 FingerOffsetMageTutorialTower{0, 0};
    Vector2 FingerOffsetMinionTutorial{0, 100};

    RECORD_FIELDS(BafferPrefab, EnemyHummerRewardPrefab, EnemyCrystalRewardPrefab, EnemyRewardPrefab, ChestRewardPrefab,
                  PortalBoxPrefab, StagecoachBox, BombPrefabs, UnitGrades, GroundUnitTypes, BuildingUnitTypes,
                  NeighboursOffsets, WarriorGroundAttackMask, WarriorTowerAttackMask, TowerHeight, AppearDuration,
                  LookAroundPeriod, LookAroundCount, CatapultBulletFlyTime, UnitChangePlaceTime, GatesFallDelay,
                  FlyingMoneySpawnDelay, FlyingMoneySoundDelay, FlyingMoneySpawnMoveTime, FlyingMoneyTotalDuration,
                  FlyingMoneyCoinsCount, FlyingMoneySpawnRadius, FlyingMoneyDelayAndFlyTime, FlyingMoneyScaleTime,
                  FlyingMoneyTargetScale, FlyingMoneyChildCurve, RewardScreenUpscaleValue, RewardScreenFlyDuration,
                  RewardScreenRotationDuration, RewardScreenScaleDuration, MoveXCurve, MoveYCurve, RotationCurve,
                  ScaleCurve, MoveXShift, RotationShift, RewardScreenFlyDelay, SkipSpeed, PortalBoxFlyDuration,
                  PortalBoxMaxHeight, PortalBoxScaleMin, PortalBoxScaleMax, WarriorAppearAnimationConfig,
                  EnemyHpBarPosMin, EnemyHpBarPosMax, NextInColor, CameraHeightRange, CameraAspectRationRange,
                  TutorialFingerPrefab, TutorialCenterCameraTime, TutorialSwipeTime, FingerOffsetCoinsTutorial,
                  FingerOffsetPortalTutorial, FingerOffsetTowerTutorial, FingerOffsetMageTutorialMage,
                  FingerOffsetMageTutorialTower, FingerOffsetMinionTutorial)

    // These give an empty link for an id or a type that is not listed.
    const GameObjectLink& GetBombPrefab(std::string_view bombId) const;
    const GameObjectLink& GetUnitPrefab(UnitType type, int level) const { return GetGrade(type, level).Prefab; }
    const GameObjectLink& GetUnitContentPrefab(UnitType type, int level) const {
        return GetGrade(type, level).ContentPrefab;
    }
    const SpriteLink& GetUnitAdsPopupSprite(UnitType type, int level) const {
        return GetGrade(type, level).AdsPopupSprite;
    }

private:
    const WarriorGradeData& GetGrade(UnitType type, int level) const;
};

void FromJson(const Json& json, GameConfig& config);

} // namespace Quillmere
