#include "engine/render/Model.h"

#include "engine/render/model/ShapeReader.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

bool IsScreenCanvas(const GameObject& object) {
    return object.Layer() == Layer::Ui;
}

void Collect(const GameObject& object, LayerMask layers, ModelLook look, ModelList& list) {
    const bool isSeen = layers & MaskOf(object.Layer());
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (const auto* model = dynamic_cast<const Model*>(component.get())) {
            look = model->Look().Within(look);
            if (isSeen && model->Shapes())
                list.Add(*model->Shapes(), object.WorldMatrix(), look, model->CastsShadow);
        } else if (const auto* source = isSeen ? dynamic_cast<const ModelSource*>(component.get()) : nullptr) {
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
