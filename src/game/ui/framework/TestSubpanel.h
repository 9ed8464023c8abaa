#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// A sample of a controller and its binds: a counter, an object that is switched with the sounds, and an input field.
// The game never makes one. Its panel's object ends with it, also one that it was attached to.
class TestSubpanel final : public ISubpanelController {
private:
    void OnInit() override;
    void OnDeInit() override;
    void AddToCounter(int change);
    void ShowObject(bool shown);

    LabelBind _counterLabel;
    GameObjectBind _testObject;
    int _counter = 0;
};

} // namespace Quillmere
