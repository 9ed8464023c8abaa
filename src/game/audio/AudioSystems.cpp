/*
 * Plays sounds for the marker components that entities carry when the systems run, such as
 * DragJustStartedComponent or DestroyedComponent. Most rules only ask whether some entity matches,
 * so ten enemies defeated together make one sound, while the attack rule goes through its events
 * one by one. The systems have to run while the markers are still there. AudioBoxSystem is the one
 * that also changes the world.
 */
#include "game/audio/AudioSystems.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

// The caller names the required components, and the barred ones are deduced from the argument.
// They are added to DestroyedFromSaveComponent, which is excluded in every case.
template <class... Components, class... Barred>
bool AnyAudible(World& world, Excluded<Barred...> = {}) {
    return world.Any<Components...>(Without<DestroyedFromSaveComponent, Barred...>);
}

void PlayIf(bool hasHappened, std::string_view sound) {
    if (hasHappened)
        Service::AudioManager().Play(sound);
}

// Full within 0.05 of the screen's middle, and down to a fifth at 0.55 from it.
float VolumeAt(Vector3 position) {
    // The viewport's y runs from 0 at the bottom of the screen to 1 at the top.
    const float height = Data::Battle().Empty.MainCamera->WorldToViewportPoint(position).y;
    // At a height of 0.5 the clamp cuts 1.1 to 1, which gives full volume. At 0.8 it is 0.2 + 0.8
    // * 0.5 = 0.6, and at either edge 0.2 + 0.8 * 0.1 = 0.28.
    return 0.2f + 0.8f * Clamp01(1.1f - 2 * std::abs(height - 0.5f));
}

template <class Box>
bool TakeLandings(World& world) {
    // Asked before the markers are removed, as nothing would match afterwards. The removal keeps a
    // landing from sounding again in the next frame, and it also covers boxes that are silent
    // because they come from a save.
    const bool hasAnyLanded = AnyAudible<Box, AnimationFinishedComponent>(world);
    for (const Entity box : world.Filter<Box, AnimationFinishedComponent>().Entities())
        world.Remove<AnimationFinishedComponent>(box);
    return hasAnyLanded;
}

} // namespace

void AudioDragSystem::Run(World& world) {
    PlayIf(AnyAudible<DragJustStartedComponent, ShapeshifterComponent>(world), Sounds::WarriorCarry);
    PlayIf(AnyAudible<JustPlacedOnFieldComponent, ShapeshifterComponent>(world), Sounds::WarriorRelease);
    PlayIf(AnyAudible<MergedComponent, ShapeshifterComponent>(world), Sounds::WarriorMerge);
    PlayIf(AnyAudible<DragJustStartedComponent, BombComponent>(world), Sounds::DynamitePickup);
    PlayIf(AnyAudible<JustPlacedOnFieldComponent, BombComponent>(world), Sounds::DynamiteRelease);
    PlayIf(AnyAudible<MergedComponent, BombComponent>(world), Sounds::DynamiteMerge);
}

void AudioHitSystem::Run(World& world) {
    for (auto [entity, hit] : world.Filter<WarriorStartHitEventComponent>()) {
        // A swing is announced by an animation, so its warrior may have been merged away since.
        const auto* warrior = world.TryGet<ShapeshifterComponent>(hit.WarriorEntity);
        // A warrior without a visual root has no position to take the volume from, so its swing is
        // silent.
        const auto* visual = world.TryGet<UnitVisualComponent>(hit.WarriorEntity);
        if (warrior && visual && visual->VisualRoot)
            Service::AudioManager().Play(warrior->OnGround ? Sounds::AttackMelee : Sounds::AttackArcher,
                                         VolumeAt(visual->VisualRoot->Position()));
    }
}

void AudioBoxSystem::Run(World& world) {
    // Both calls are made before their results are combined. Written straight into the ||, the
    // second would be skipped whenever the first is true, and its markers would stay.
    const bool hasPortalBoxLanded = TakeLandings<PortalRewardBoxComponent>(world);
    const bool hasTentBoxLanded = TakeLandings<StagecoachRewardComponent>(world);
    PlayIf(hasPortalBoxLanded || hasTentBoxLanded, Sounds::BoxFall);
    PlayIf(AnyAudible<PortalRewardBoxComponent, DestroyedComponent>(world) ||
               AnyAudible<StagecoachRewardComponent, DestroyedComponent>(world),
           Sounds::BoxCrack);
    PlayIf(AnyAudible<PortalRewardBoxComponent, JustSpawnedComponent>(world), Sounds::PortalBoxSpawned);
}

void AudioExplosionSystem::Run(World& world) {
    PlayIf(AnyAudible<DynamiteExplosionComponent, DestroyedComponent>(world), Sounds::DynamiteBoom);
}

void AudioDeathSystem::Run(World& world) {
    // These rules do not exclude one another: an entity that matches two of them sets off both
    // sounds.
    PlayIf(AnyAudible<JustDefeatedComponent, EnemyComponent>(world), Sounds::EnemyDeath);
    PlayIf(AnyAudible<JustDefeatedComponent, GatesBossComponent>(world), Sounds::BossDeath);
    PlayIf(AnyAudible<JustDefeatedComponent, BuildingComponent>(world), Sounds::BuildingExplosion);
    PlayIf(AnyAudible<DestroyedComponent, CageComponent>(world), Sounds::BuildingExplosion);
    PlayIf(AnyAudible<GatesUnlockAnimationStarted, GatesBossComponent>(world), Sounds::BossExplosion);
    // Without the exclusion, gates with a boss would play this sound on top of BossExplosion.
    PlayIf(AnyAudible<GatesUnlockAnimationStarted>(world, Without<GatesBossComponent>), Sounds::BuildingExplosion);
}

void AudioPrincessSystem::Run(World& world) {
    // An arrival takes precedence, so a buff given in the same frame makes no sound.
    if (AnyAudible<BafferComponent, JustSpawnedComponent>(world))
        Service::AudioManager().Play(Sounds::PrincessAppear);
    else
        PlayIf(AnyAudible<JustBuffedComponent>(world), Sounds::PrincessKiss);
}

} // namespace Quillmere
