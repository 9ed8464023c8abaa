/*
 * Renders an object's models off screen and returns them as an outlined bitmap. The models are
 * collected, their triangles are measured along the viewer's axes, and a view without perspective
 * is fitted to that box. The drawing goes to a smooth canvas, is resolved into a plain target and
 * read back from there for the outline.
 */
#include "engine/render/sprites/Portrait.h"

#include "engine/render/Model.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/model/ShapeSet.h"
#include "engine/render/passes/ModelPass.h"
#include "engine/render/passes/View.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr Vector3 ViewAngles(18, -22, 0);
// Shares of the picture's side.
constexpr float Fill = 0.93f, OutlineWidth = 0.016f, OutlineDrop = 0.011f;
constexpr float MeasuringTolerance = 0.005f;

// The box around the solid shapes, along the viewer's axes. It is measured on their triangles, since the boxes of
// turned shapes would leave the picture half empty.
Bounds Measure(const ModelList& models, const Matrix4& worldToView) {
    // The box starts inside out, so without any vertices the extent stays negative, which the
    // caller takes as a sign that there is no model.
    Vector3 low(std::numeric_limits<float>::max()), high = -low;
    for (const ModelInstance& instance : models.Instances()) {
        const Matrix4 toView = worldToView * instance.World;
        const Mesh mesh = BuildMesh(instance.Shapes->Shapes(), MeshPart::Solid, MeasuringTolerance);
        for (const MeshVertex& vertex : mesh.Vertices) {
            const Vector3 seen(toView * Vector4(vertex.Position, 1));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    // Halving before adding or subtracting keeps even the untouched limits from overflowing.
    return {low / 2.0f + high / 2.0f, high / 2.0f - low / 2.0f};
}

} // namespace

Bitmap PaintPortrait(const GameObject& subject, int pixels, ModelPass& pass) {
    ModelList models;
    CollectModels(subject, LayerMasks::All, models);
    const Matrix4 worldToView = glm::mat4_cast(glm::inverse(Euler(ViewAngles)));
    const Bounds box = Measure(models, worldToView);
    if (box.Extent.x <= 0)
        throw std::runtime_error(fmt::format("\"{}\" has no model to make a portrait of", subject.Name()));

    // Both sides use the larger extent, so the square picture does not distort: extents of 2 and 1
    // give a half side of 2 / 0.93, about 2.15. The extra unit of depth keeps the scale finite for
    // a flat model.
    const Vector3 half(Vector2(std::max(box.Extent.x, box.Extent.y) / Fill), box.Extent.z + 1);
    const Vector2Int size(pixels);
    // Read from right to left: turn to the viewer's axes, move the box's centre to zero, then
    // shrink to the clip range.
    const View view(glm::translate(glm::scale(Matrix4(1), 1.0f / half), -box.Centre) * worldToView, size);
    Gl::SmoothTarget canvas(size);
    const Gl::Target result(size);
    canvas.Begin({.Size = size}, Vector4(0));
    pass.DrawSolidOnly(models.Instances(), view, Light{});
    canvas.Resolve(result);

    const Color ink = Color::Parse("ink").value_or(Color{0, 0, 0});
    const auto side = static_cast<float>(pixels);
    // Widths follow the picture's side: at 256 pixels they are about 4.1 and 2.8.
    return Outlined(result.Read(), {ink.R, ink.G, ink.B, ink.A}, side * OutlineWidth, side * OutlineDrop);
}

} // namespace Engine
