#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace Engine {

// A box in its object's space that rays can hit while it is enabled.
class BoxCollider final : public Component {
public:
    Vector3 Center{0};
    Vector3 Size{1};
    // Nothing collides here, so this only marks a box as a mere sensor: rays hit it all the same.
    bool IsTrigger = false;

    // How far along the ray it enters the box. A ray that starts inside does not hit it.
    std::optional<float> Intersect(const Ray& ray) const;

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

private:
    Roster<BoxCollider>::Seat _seat;
};

struct RaycastHit {
    Vector3 Point{0};
    float Distance = 0;
    BoxCollider* Collider = nullptr;
};

// Fills `hits` with the nearest hits, nearest first, and gives the part that it filled.
std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                                 LayerMask layers = LayerMasks::All);
// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMasks::All);

} // namespace Engine
