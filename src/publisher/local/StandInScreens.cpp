#include "publisher/local/StandInScreens.h"

#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Publisher {

using namespace Engine;

bool StandInScreens::IsAnyShown() const {
    return std::ranges::any_of(_shown, [](const Handle<GameObject>& screen) { return static_cast<bool>(screen); });
}

void StandInScreens::ShowAd(std::string_view, float seconds, Delegate<> onClose) {
    StartRoutine(this, PlayAd(Open("Ad"), seconds, std::move(onClose)));
}

void StandInScreens::Ask(std::string_view topic, Delegate<bool>) {
    Open(topic);
}

GameObject& StandInScreens::Open(std::string_view name) {
    GameObject& screen = Template::Require(fmt::format("Prefabs/Publisher/{}", name)).Instantiate();
    Scene::Current().KeepAcrossLoads(screen);
    std::erase(_shown, Handle<GameObject>());
    _shown.emplace_back(screen);
    return screen;
}

Routine StandInScreens::PlayAd(Handle<GameObject> screen, float seconds, Delegate<> onClose) {
    co_await WaitUnscaledSeconds(seconds);
    Destroy(screen);
    onClose();
}

} // namespace Publisher
