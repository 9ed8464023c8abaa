#include "engine/ecs/SystemList.h"
#include "game/audio/AudioSystems.h"
#include "game/combat/animation/UnitAnimationSystems.h"
#include "game/combat/attack/AttackSystems.h"
#include "game/combat/attack/DefeatSystems.h"
#include "game/combat/dynamite/DynamiteSystems.h"
#include "game/combat/gates/GameStagesSystem.h"
#include "game/combat/princess/BafferHighlightSystems.h"
#include "game/combat/princess/BafferSystems.h"
#include "game/devtools/overlay/DebugUi.h"
#include "game/economy/boxes/BafferBoxSystem.h"
#include "game/economy/boxes/StagecoachSystems.h"
#include "game/economy/chests/BankChestSystems.h"
#include "game/economy/income/BuildingSystems.h"
#include "game/economy/offers/OffersSystems.h"
#include "game/economy/offline/OfflineCatchUpSystems.h"
#include "game/economy/portal/PortalAnimationSystem.h"
#include "game/economy/portal/PortalSystem.h"
#include "game/economy/rewards/CollectRewardsSystem.h"
#include "game/economy/rewards/EnemyRewardsSystem.h"
#include "game/economy/skip/TimeSkipperSystems.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/field/FieldSystems.h"
#include "game/field/UpkeepSystems.h"
#include "game/field/camera/DragCameraSystem.h"
#include "game/field/drag/DragPlaceSystems.h"
#include "game/field/drag/DragSystem.h"
#include "game/field/drag/HighlightSystems.h"
#include "game/field/drag/MoveUnitUnderDragSystem.h"
#include "game/field/drag/PlaceWarriorSystem.h"
#include "game/field/input/InputSystem.h"
#include "game/field/merge/MergeSystems.h"
#include "game/field/units/CreateWarriorSystem.h"
#include "game/field/units/UnitVisualSystems.h"
#include "game/frame/tables/Tables.h"
#include "game/level/NewLevelStartSystem.h"
#include "game/level/SetupLevelSytem.h"
#include "game/save/LoadGameSystem.h"
#include "game/save/SaveGameStateSystem.h"
#include "game/sdk/ads/DelayedInterstitialSystem.h"
#include "game/sdk/ads/InterstitialBlockSystem.h"
#include "game/sdk/analytics/AnalyticsSystem.h"
#include "game/sdk/analytics/AnalyticsUpdateSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/hud/buildings/BuildingUI.h"
#include "game/ui/hud/gates/GatesUI.h"
#include "game/ui/hud/world/BafferUi.h"
#include "game/ui/hud/world/CageUi.h"
#include "game/ui/hud/world/DestroyableObjectUI.h"
#include "game/ui/hud/world/WarriorUI.h"

namespace Quillmere {

// The systems of a battle. Order is behaviour: they are set up and run from top to bottom, and destroyed from the
// bottom up. The numbers are their slots.
// clang-format off
void AddBattleSystems(SystemList& pipeline,  const Delegate<>& winLevel) {
    // 1-4: the level's set-up, the save, the occupied map
    pipeline.Add<SetupLevelSytem>(); // 1
    pipeline.Add<LoadGameSystem>(); // 2
    pipeline.Add<OccupiedMapSystem>(); // 3
    pipeline.Add<NewLevelStartSystem>(); // 4

    // 5: a pending prize of the wheel
    pipeline.Add<FortuneWheelOfflineSystem>(); // 5

    // 6-9: input, camera, dragging, the tent's row limit
    pipeline.Add<InputSystem>(); // 6
    pipeline.Add<DragCameraSystem>(); // 7
    pipeline.Add<DragSystem>(); // 8
    pipeline.Add<TentMaxRowSystem>(); // 9

    // 10: tutorials
    pipeline.Add<TutorialSystem>(); // 10

    // 11-20: where a dragged unit may land, and its highlights
    pipeline.Add<MoveUnitUnderDragSystem>(); // 11
    pipeline.Add<UnitDragPlaceSystem>(); // 12
    pipeline.Add<BafferDragPlaceSystem>(); // 13
    pipeline.Add<BombDragPlaceSystem>(); // 14
    pipeline.Add<HighlightDragPlaceSystem>(); // 15
    pipeline.Add<HighlightMergeSystem>(); // 16
    pipeline.Add<HighlightArcherPlacesSystem>(); // 17
    pipeline.Add<HighlightSystem>(); // 18
    pipeline.Add<HighlightBaffedEntitesSystem>(); // 19
    pipeline.Add<HighlightBafferSystem>(); // 20

    // 21-22: merging
    pipeline.Add<MergeEffectsSystem>(); // 21
    pipeline.Add<MergeSystem>(); // 22

    // 23-24: dynamite, and the choice of targets
    pipeline.Add<ExplodeDynamiteSystem>(); // 23
    pipeline.Add<SelectAttackTargetSystem>(); // 24

    // 25-31: placing and creating units and boosters
    pipeline.Add<PlaceWarriorSystem>(); // 25
    pipeline.Add<CreateWarriorSystem>(); // 26
    pipeline.Add<CreateBafferSystem>(); // 27
    pipeline.Add<UpdateNeighboursSystem>(); // 28
    pipeline.Add<UpdateUnitsVisualSystem>(); // 29
    pipeline.Add<BombVisualSystem>(); // 30
    pipeline.Add<ShapeshiftSystem>(); // 31

    // 32-41: the princess, attacks, damage, animations
    pipeline.Add<OfflineBafferSystem>(); // 32
    pipeline.Add<BafferSystem>(); // 33
    pipeline.Add<StartAttackSystem>(); // 34
    pipeline.Add<DamageSystem>(); // 35
    pipeline.Add<FinishAttackSystem>(); // 36
    pipeline.Add<WarriorOrientationSystem>(); // 37
    pipeline.Add<ProceduralAnimationsSystem>(); // 38
    pipeline.Add<AttackAnimationSystem>(); // 39
    pipeline.Add<IdleAnimationsSystem>(); // 40
    pipeline.Add<DynamiteAnimationSystem>(); // 41

    // 42-46: deaths and rewards
    pipeline.Add<DestroyedEnemiesSystem>(); // 42
    pipeline.Add<CreateDynamiteSystem>(); // 43
    pipeline.Add<EnemyRewardsSystem>(); // 44
    pipeline.Add<BuildingRewardsSystem>(); // 45
    pipeline.Add<CollectRewardsSystem>(); // 46

    // 47-52: the boxes of the tent and the portal
    pipeline.Add<OfflineStagecoachSystem>(); // 47
    pipeline.Add<StagecoachSystem>(); // 48
    pipeline.Add<StagecoachCollectBoxes>(); // 49
    pipeline.Add<PortalSystem>(); // 50
    pipeline.Add<PortalAnimationSystem>(); // 51
    pipeline.Add<BafferBoxSystem>(); // 52

    // 53-58: sounds
    pipeline.Add<AudioDragSystem>(); // 53
    pipeline.Add<AudioHitSystem>(); // 54
    pipeline.Add<AudioBoxSystem>(); // 55
    pipeline.Add<AudioExplosionSystem>(); // 56
    pipeline.Add<AudioDeathSystem>(); // 57
    pipeline.Add<AudioPrincessSystem>(); // 58

    // 59-62: the bank and offers
    pipeline.Add<OfflineBankChestProduceSystem>(); // 59
    pipeline.Add<BankChestProduceSystem>(); // 60
    pipeline.Add<OffersOfflineSystems>(); // 61
    pipeline.Add<OffersSystem>(); // 62

    // 63-67: income, the buildings' panels and looks, attacks while away
    pipeline.Add<OfflineIncomeSystem>(); // 63
    pipeline.Add<BuildingIncomeSystem>(); // 64
    pipeline.Add<BuildingUISystem>(); // 65
    pipeline.Add<BuildingAppearanceSystem>(); // 66
    pipeline.Add<OfflineAttackSystem>(); // 67

    // 68: first animations
    pipeline.Add<InitialAnimationsSystem>(); // 68

    // 69-70: time skips
    pipeline.Add<OfflineTimeskipperSystem>(); // 69
    pipeline.Add<TimeSkipperSystem>(); // 70

    // 71: the wheel's pending prize again
    pipeline.Add<FortuneWheelOfflineSystem>(); // 71

    // 72: stages, and the win
    pipeline.Add<GameStagesSystem>(winLevel); // 72

    // 73-78: world panels and the debug overlay
    pipeline.Add<BafferUiSystem>(); // 73
    pipeline.Add<WarriorUiSystem>(); // 74
    pipeline.Add<CageUiSystem>(); // 75
    pipeline.Add<DebugUiSystem>(); // 76
    pipeline.Add<DestroyableUISystem>(); // 77
    pipeline.Add<GatesUiSystem>(); // 78

    // 79-82: analytics, and when interstitials may show
    pipeline.Add<AnalyticsUpdateSystem>(); // 79
    pipeline.Add<InterstitialBlockSystem>(); // 80
    pipeline.Add<DelayedInterstitialSystem>(); // 81
    pipeline.Add<AnalyticsSystem>(); // 82

    // 83-86: effects of what is destroyed, and the frame's clean-up
    pipeline.Add<SpawnOnDestroySystem>(); // 83
    pipeline.Add<CleanupEventComponentsSystem>(); // 84
    pipeline.Add<CleanupDestroyedSystem>(); // 85
    pipeline.Add<InputCleanupSystem>(); // 86

    // 87: the save
    pipeline.Add<SaveGameStateSystem>(); // 87
}
// clang-format on

} // namespace Quillmere
