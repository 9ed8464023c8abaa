/*
 * Opens screens from templates and reports through delegates how they ended. Both kinds of screen
 * go through Open, which puts a handle into _shown; IsAnyShown asks those handles, so closing a
 * screen needs no bookkeeping. An ad is then driven by a routine that runs until its time is up, a
 * question by its two buttons, and either way the screen is destroyed before the callback runs.
 */
#include "publisher/local/StandInScreens.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "publisher/local/TextTable.h"

namespace Publisher {

using namespace Engine;

namespace {

// Throws when the template lacks the object, so a renamed child shows up as soon as its screen is
// opened.
template <class T>
T& Element(const GameObject& screen, std::string_view name) {
    const GameObject* object = screen.FindDescendant(name);
    if (!object)
        throw std::runtime_error(fmt::format("The publisher's screen {} has no \"{}\"", screen.Name(), name));
    return object->RequireComponent<T>();
}

} // namespace

bool StandInScreens::IsAnyShown() const {
    return std::ranges::any_of(_shown, [](const Handle<GameObject>& screen) { return static_cast<bool>(screen); });
}

void StandInScreens::ShowAd(std::string_view textKey, float seconds, Delegate<> onClose) {
    GameObject& screen = Open("Ad");
    Element<Label>(screen, "Title").SetText(_texts.Get("Publisher.Ad.Title"));
    Element<Label>(screen, "Message").SetText(_texts.Get(textKey));
    StartRoutine(this, PlayAd(screen, seconds, std::move(onClose)));
}

void StandInScreens::Ask(std::string_view topic, Delegate<bool> onAnswer) {
    GameObject& screen = Open(topic);
    for (const char* label : {"Title", "Message", "Accept", "Decline"})
        Element<Label>(screen, label).SetText(_texts.Get(fmt::format("Publisher.{}.{}", topic, label)));

    // The handler is bound to the screen that it holds by reference, and so falls silent with it.
    // It copies onAnswer, because Ask returns before a click can come.
    const auto answerWith = [&](bool answer) -> Delegate<> {
        return {screen, [&screen, onAnswer, answer] {
                    screen.Destroy();
                    onAnswer(answer);
                }};
    };
    Element<Button>(screen, "Publisher_Accept").Clicked += answerWith(true);
    Element<Button>(screen, "Publisher_Decline").Clicked += answerWith(false);
}

GameObject& StandInScreens::Open(std::string_view name) {
    GameObject& screen = Template::Require(fmt::format("Prefabs/Publisher/{}", name)).Instantiate();
    Scene::Current().KeepAcrossLoads(screen);
    // Empty handles are dropped here and nowhere else, which keeps the list from growing with each
    // screen.
    std::erase(_shown, Handle<GameObject>());
    _shown.emplace_back(screen);
    return screen;
}

Routine StandInScreens::PlayAd(Handle<GameObject> screen, float seconds, Delegate<> onClose) {
    const Handle<Image> progress = Element<Image>(*screen, "Progress");
    float elapsed = 0;
    // The condition comes last, so an ad of 0 seconds still stays for one frame. The loop also
    // ends when something else has destroyed the screen.
    do {
        progress->SetFillAmount(Share(elapsed, seconds));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    } while (progress && elapsed < seconds);
    Destroy(screen);
    onClose();
}

} // namespace Publisher
