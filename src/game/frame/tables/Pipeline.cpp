#include "engine/ecs/SystemList.h"
#include "game/audio/AudioSystems.h"
#include "game/field/FieldSystems.h"
#include "game/frame/tables/Tables.h"
#include "game/level/NewLevelStartSystem.h"
#include "game/level/SetupLevelSytem.h"
#include "game/save/LoadGameSystem.h"
#include "game/save/SaveGameStateSystem.h"
#include "game/sdk/ads/DelayedInterstitialSystem.h"
#include "game/sdk/ads/InterstitialBlockSystem.h"
#include "game/sdk/analytics/AnalyticsSystem.h"
#include "game/sdk/analytics/AnalyticsUpdateSystem.h"

namespace Quillmere {

// The systems of a battle. Order is behaviour: they are set up and run from top to bottom, and destroyed from the
// bottom up. The numbers are their slots.
// clang-format off
void AddBattleSystems(SystemList& pipeline, [[maybe_unused]] const Delegate<>& winLevel) {
    // 1-4: the level's set-up, the save, the occupied map
    pipeline.Add<SetupLevelSytem>(); // 1
    pipeline.Add<LoadGameSystem>(); // 2
    pipeline.Add<OccupiedMapSystem>(); // 3
    pipeline.Add<NewLevelStartSystem>(); // 4

    // 5: a pending prize of the wheel

    // 6-9: input, camera, dragging, the tent's row limit
    pipeline.Add<TentMaxRowSystem>(); // 9

    // 10: tutorials

    // 11-20: where a dragged unit may land, and its highlights

    // 21-22: merging

    // 23-24: dynamite, and the choice of targets

    // 25-31: placing and creating units and boosters
    pipeline.Add<UpdateNeighboursSystem>(); // 28

    // 32-41: the princess, attacks, damage, animations

    // 42-46: deaths and rewards

    // 47-52: the boxes of the tent and the portal

    // 53-58: sounds
    pipeline.Add<AudioDragSystem>(); // 53
    pipeline.Add<AudioHitSystem>(); // 54
    pipeline.Add<AudioBoxSystem>(); // 55
    pipeline.Add<AudioExplosionSystem>(); // 56
    pipeline.Add<AudioDeathSystem>(); // 57
    pipeline.Add<AudioPrincessSystem>(); // 58

    // 59-62: the bank and offers

    // 63-67: income, the buildings' panels and looks, attacks while away

    // 68: first animations

    // 69-70: time skips

    // 71: the wheel's pending prize again

    // 72: stages, and the win

    // 73-78: world panels and the debug overlay

    // 79-82: analytics, and when interstitials may show
    pipeline.Add<AnalyticsUpdateSystem>(); // 79
    pipeline.Add<InterstitialBlockSystem>(); // 80
    pipeline.Add<DelayedInterstitialSystem>(); // 81
    pipeline.Add<AnalyticsSystem>(); // 82

    // 83-86: effects of what is destroyed, and the frame's clean-up

    // 87: the save
    pipeline.Add<SaveGameStateSystem>(); // 87
}
// clang-format on

} // namespace Quillmere
