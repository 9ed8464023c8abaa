/*
 * Lets pooled objects count down a loaded life time and hand themselves back when it runs out.
 * Subclasses build on that countdown and add what has to be undone or started again between two
 * uses of the same object.
 */
#include "game/services/pool/PoolItems.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

void TimedPoolItem::Load(Fields& fields) {
    fields.Read("_lifeTime", _lifeTime);
    _lifeTimer = _lifeTime;
}

void TimedPoolItem::PrepareSpawn() {
    // A reused item still has the spent timer of its last use; without the refill its next update
    // would return it at once.
    _lifeTimer = _lifeTime;
    IPoolItem::PrepareSpawn();
}

void TimedPoolItem::Update() {
    _lifeTimer -= Time::Delta();
    if (_lifeTimer <= 0)
        ReturnToPool();
}

void PoolItemTime::Load(Fields& fields) {
    TimedPoolItem::Load(fields);
    fields.Read("_resetScaleOnDespawn", _resetScaleOnDespawn);
}

void PoolItemTime::PrepareReturn() {
    if (_resetScaleOnDespawn)
        Object().SetLocalScale(Vector3(1));
}

void PoolItemParticleSystem::Load(Fields& fields) {
    TimedPoolItem::Load(fields);
    fields.Read("_particleSystems", _particleSystems);
    _localScale = Object().LocalScale();
}

void PoolItemParticleSystem::PrepareSpawn() {
    TimedPoolItem::PrepareSpawn();
    Object().SetLocalScale(_localScale);
    for (const auto& particles : _particleSystems)
        particles->Emit(1);
}

void PoolItemParticleSystem::PrepareReturn() {
    for (const auto& particles : _particleSystems)
        particles->Clear();
}

} // namespace Quillmere
