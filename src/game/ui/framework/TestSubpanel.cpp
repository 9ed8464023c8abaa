/*
 * Tries out button, label and input binds: the buttons change a counter or switch an object, and
 * the input field's text goes to the log.
 */
#include "game/ui/framework/TestSubpanel.h"

#include "game/audio/AudioManager.h"
#include "game/data/Data.h"

namespace Quillmere {

void TestSubpanel::OnInit() {
    _counterLabel = Bind("CounterLabel");
    _testObject = Bind("TestObject");
    BindButton("AddButton", "TestSubpanel_Add", [this] { AddToCounter(1); });
    BindButton("SubtractButton", "TestSubpanel_Subtract", [this] { AddToCounter(-1); });
    BindButton("ShowButton", "TestSubpanel_Show", [this] { ShowObject(true); });
    BindButton("HideButton", "TestSubpanel_Hide", [this] { ShowObject(false); });

    const InputBind input = Bind("TestInput");
    input.Changed += {this, [](const std::string& text) { Log::Info("changed: {}", text); }};
    input.Submited += {this, [](const std::string& text) { Log::Info("submited: {}", text); }};
}

void TestSubpanel::OnDeInit() {
    // DeInit destroys only an object that was made for its controller, so one reached by Attach or
    // AddSubpanel has to be destroyed here.
    Object().Destroy();
}

void TestSubpanel::AddToCounter(int change) {
    // There is no lower bound: Subtract as the first click shows -1.
    _counter += change;
    _counterLabel.SetText(std::to_string(_counter));
}

void TestSubpanel::ShowObject(bool shown) {
    _testObject.SetActive(shown);
    Data::Settings().SoundEnabled.Set(shown);
    Service::AudioManager().EnableSounds(shown);
}

} // namespace Quillmere
