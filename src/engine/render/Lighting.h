#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Component.h"

namespace Engine {

// Sets the light of the whole scene for as long as it is enabled.
class Lighting final : public Component {
public:
    // That of the lighting that was enabled last, or the default light.
    static Light Current();

    bool CastsShadows() const { return _light.CastsShadows; }
    void SetCastsShadows(bool casts) { _light.CastsShadows = casts; }

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

private:
    Light _light;
    Roster<Lighting>::Seat _seat;
};

} // namespace Engine
