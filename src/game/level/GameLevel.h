#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Quillmere {

// The settings of a level, on its root. When it starts it gives the field the surface that touches land on.
class GameLevel final : public Component {
public:
    // In columns and rows.
    int Width = 0;
    int Height = 0;
    bool ShapeshiftingWarriors = false;
    // The world units that the cameras fit to the screen's width.
    float CameraUnitsWidth = 9;
    // A battle save is used only with the version that it was made with.
    int Version = 1;
    // Rows by which the camera may scroll further than it would.
    int AdditionalTilesHeightCamera = 0;

    void Start() override;
};

// The ids of a level's tutorials in their order, on its root.
class TutorialsList final : public Component {
public:
    std::vector<std::string> Tutorials;
};

} // namespace Quillmere
