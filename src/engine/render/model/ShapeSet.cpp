/*
 * Keeps a list of shapes with what is worked out from it once, in a single pass of the
 * constructor: a fingerprint of the contents, the box around them all and whether solids or
 * translucents occur. The fingerprint depends on the order of the shapes.
 */
#include "engine/render/model/ShapeSet.h"

#include "engine/render/model/Surface.h"

#include <glm/common.hpp>

#include <limits>

namespace Engine {
namespace {

// FNV-1a over values without padding.
class Fingerprinter {
public:
    std::uint64_t Value() const { return _value; }

    void Add(const Shape& shape) {
        // The index tells apart forms with equal numbers, such as a capsule and a dome that both
        // hold 1 and 2.
        AddBytes(shape.Geometry.index(), shape.Placement, shape.Colour, shape.Unlit);
        std::visit([this](const auto& form) { AddForm(form); }, shape.Geometry);
    }

private:
    void AddForm(const SphereForm&) {}
    // Hashes the struct as it lies in memory, so a form with padding or a vector needs an overload
    // of its own, like the two below.
    void AddForm(const auto& plainNumbers) { AddBytes(plainNumbers); }
    void AddForm(const LatheForm& lathe) {
        AddBytes(lathe.ArcStart, lathe.ArcSweep, lathe.Sides, lathe.Sharp);
        Mix(std::as_bytes(std::span(lathe.Profile)));
    }
    void AddForm(const ExtrusionForm& extrusion) {
        AddBytes(extrusion.Depth, extrusion.Bevel);
        Mix(std::as_bytes(std::span(extrusion.Outline)));
    }

    void AddBytes(const auto&... values) { (Mix(std::as_bytes(std::span(&values, 1))), ...); }

    void Mix(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes)
            _value = (_value ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }

    std::uint64_t _value = 0xcbf29ce484222325;
};

} // namespace

ShapeSet::ShapeSet(std::vector<Shape> shapes) : _shapes(std::move(shapes)) {
    Fingerprinter fingerprinter;
    // The range starts inside out, so that the first shape sets both ends. Without shapes it stays
    // that way, and the box keeps its zero default.
    glm::vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Shape& shape : _shapes) {
        fingerprinter.Add(shape);
        const Bounds bounds = BoxAround(shape.Geometry).Transformed(shape.Placement);
        low = glm::min(low, bounds.Centre - bounds.Extent);
        high = glm::max(high, bounds.Centre + bounds.Extent);
        (shape.IsTranslucent() ? _hasTranslucents : _hasSolids) = true;
    }
    _fingerprint = fingerprinter.Value();
    if (!_shapes.empty())
        _box = {(low + high) / 2.0f, (high - low) / 2.0f};
}

} // namespace Engine
