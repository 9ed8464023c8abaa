#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Plays the click as soon as the button on its object goes down, for buttons whose bind has no sound of its own.
class ButtonSound final : public Component {
public:
    void Start() override;
};

} // namespace Quillmere
