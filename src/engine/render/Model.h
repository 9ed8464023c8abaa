#pragma once

#include "engine/render/ModelList.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>

namespace Engine {

// One moving piece made of painted primitives (see docs/models.md). Its tint, flash and opacity also hold for every
// model below its object, so a model without shapes is the handle by which a whole figure flashes or fades.
class Model final : public Component, public Animatable {
public:
    Color Tint;
    float Flash = 0;
    float Opacity = 1;
    bool CastsShadow = true;
    // Degrees by which it bends in the wind. Only drawing knows of it, so a forest costs the game's step nothing.
    float Sway = 0;

    // Null when it has none.
    const ShapeSet* Shapes() const { return _shapes.get(); }
    ModelLook Look() const { return {{Tint.R, Tint.G, Tint.B, Tint.A}, Flash, Opacity}; }

    void Load(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override;

private:
    std::shared_ptr<const ShapeSet> _shapes;
};

// A component that shows pieces which are not objects of the scene, such as particles.
class ModelSource : public Component {
public:
    virtual void Collect(ModelList& list) const = 0;
};

// Adds the enabled models and sources on `root` and on the active objects below it that are on one of the layers.
// Screen canvases below `root` are passed over: the UI says when their models are drawn.
void CollectModels(const GameObject& root, LayerMask layers, ModelList& list);

} // namespace Engine
