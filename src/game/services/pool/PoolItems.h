#pragma once

#include "game/services/pool/Pool.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillmere {

// A pooled object that stays out until its owner returns it.
class PoolItemDefault final : public IPoolItem {};

// A pooled object that returns by itself after a span of scaled time.
class TimedPoolItem : public IPoolItem {
public:
    void Load(Fields& fields) override;
    void PrepareSpawn() override;
    void Update() override;

private:
    float _lifeTime = 0;
    float _lifeTimer = 0;
};

// A timed object that may also be put back to its normal size on its return, for one that an effect has scaled.
class PoolItemTime final : public TimedPoolItem {
public:
    void Load(Fields& fields) override;

private:
    void PrepareReturn() override;

    bool _resetScaleOnDespawn = false;
};

// Has each of its particle systems emit one particle when it is handed out, always at the scale of its template.
class PoolItemParticleSystem final : public TimedPoolItem {
public:
    void Load(Fields& fields) override;
    void PrepareSpawn() override;

private:
    void PrepareReturn() override;

    std::vector<Handle<ParticleSystem>> _particleSystems;
    Vector3 _localScale{1};
};

} // namespace Quillmere
