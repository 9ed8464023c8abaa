#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace Engine {
class Button;
}

namespace Quillmere {

// Shows the latest lines of the log over everything else, the newest on top, and follows it while it is open.
class DeveloperConsole final : public Component {
public:
    static void Show();

    void Load(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Handle<Button> _closeButton;
    Handle<GameObject> _lines;
    // One sample for each level of message, each with a label.
    std::vector<Handle<GameObject>> _samples;
    std::size_t _shownTotal = 0;
};

} // namespace Quillmere
