#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quillmere {

// Shows on its label the gold that the automated buildings earn in a second, while a developer has asked for it.
class IncomeDebugPanel final : public Component {
public:
    void Load(Fields& fields) override;
    void Update() override;

private:
    Handle<Image> _background;
    Handle<Label> _incomeText;
    float _updateTextTimer = 0;
};

} // namespace Quillmere
