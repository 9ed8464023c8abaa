/*
 * Walks the tree of objects from the top down and lists the pieces to draw, each with its world
 * matrix and the look gathered on the way. Disabled components are skipped, and an inactive child
 * is passed over with everything below it.
 */
#include "engine/render/Model.h"

#include "engine/core/Time.h"
#include "engine/render/model/ShapeReader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

bool IsScreenCanvas(const GameObject& object) {
    const Canvas* canvas = object.Layer() == Layer::Ui ? object.GetComponent<Canvas>() : nullptr;
    return canvas && !canvas->IsInWorld();
}

// Shears the piece by its height, so its origin stays in place: at 2 degrees the peak shift is
// about 0.035 per unit of height. The position in the phase keeps neighbours out of step.
Matrix4 InTheWind(Matrix4 world, float degrees) {
    constexpr double Period = 3;
    if (degrees == 0)
        return world;
    const double phase = Time::Elapsed() / Period * 2 * Pi + world[3].x * 1.7 + world[3].z * 2.3;
    world[1].x += world[1].y * glm::radians(degrees) * static_cast<float>(std::sin(phase));
    return world;
}

void Collect(const GameObject& object, LayerMask layers, ModelLook look, ModelList& list) {
    // Holds for this object alone; its children are still visited, and its look still passes to
    // them.
    const bool isSeen = layers & MaskOf(object.Layer());
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (const auto* model = dynamic_cast<const Model*>(component.get())) {
            // The look is a copy for this call, so it reaches the children but not the siblings.
            look = model->Look().Within(look);
            if (isSeen && model->Shapes())
                list.Add(*model->Shapes(), InTheWind(object.WorldMatrix(), model->Sway), look, model->CastsShadow);
        } else if (const auto* source = isSeen ? dynamic_cast<const ModelSource*>(component.get()) : nullptr) {
            // A source is not given the look gathered so far.
            source->Collect(list);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf() && !IsScreenCanvas(*child))
            Collect(*child, layers, look, list);
    }
}

} // namespace

void Model::Load(Fields& fields) {
    if (const Json shapes = fields["shapes"])
        _shapes = fields.Shared<ShapeSet>([&] { return ReadShapes(shapes); });
    fields.Read("shadow", CastsShadow);
    fields.Read("sway", Sway);
    fields.Read("tint", Tint);
    fields.Read("flash", Flash);
    fields.Read("opacity", Opacity);
}

AnimatedProperty Model::FindProperty(std::string_view name) {
    if (name == "tint")
        return AnimatedProperty::Of(Tint);
    if (name == "flash")
        return AnimatedProperty::Of(Flash);
    if (name == "opacity")
        return AnimatedProperty::Of(Opacity);
    return {};
}

void CollectModels(const GameObject& root, LayerMask layers, ModelList& list) {
    Collect(root, layers, {}, list);
}

} // namespace Engine
