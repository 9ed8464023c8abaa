#pragma once

#include "engine/render/model/Bounds.h"
#include "engine/render/model/Shape.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The shapes of one moving piece. It never changes, so all copies of a template share it; sets with the same shapes
// also share their meshes, whichever files they came from.
class ShapeSet {
public:
    explicit ShapeSet(std::vector<Shape> shapes);

    std::span<const Shape> Shapes() const { return _shapes; }
    std::uint64_t Fingerprint() const { return _fingerprint; }

    const Bounds& Box() const { return _box; }

    bool HasSolids() const { return _hasSolids; }
    bool HasTranslucents() const { return _hasTranslucents; }

private:
    std::vector<Shape> _shapes;
    std::uint64_t _fingerprint = 0;
    Bounds _box;
    bool _hasSolids = false, _hasTranslucents = false;
};

} // namespace Engine
