#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Model.h"

#include <memory>
#include <vector>

namespace Engine {

// Throws out little copies of a model that fly, spin, change size and vanish (docs/content.md has the settings). They
// live in the space of its object, so an effect can be placed after it has been switched on. Switching it on sets off
// its burst, and switching it off clears it.
class ParticleSystem final : public ModelSource {
public:
    void Emit(int count);
    void Clear() { _particles.clear(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;
    void Collect(ModelList& list) const override;

private:
    struct Settings;
    // Its whole flight follows from how it was born, so that a step only has to age it.
    struct Particle {
        float Age = 0;
        float Life = 0;
        float Size = 0;
        Vector3 Start{0};
        Vector3 Velocity{0};
        Vector3 Turn{0};
        Vector3 Spin{0};
        Color Tint;
    };

    Particle MakeParticle(float azimuth, Color tint) const;

    std::shared_ptr<const Settings> _settings;
    std::vector<Particle> _particles;
    // The fraction of a particle that the steady stream still owes.
    float _owed = 0;
    std::size_t _born = 0;
};

} // namespace Engine
