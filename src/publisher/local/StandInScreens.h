#pragma once

#include "engine/core/Delegate.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Routine;
} // namespace Engine

namespace Publisher {

class TextTable;

// The local SDK's own screens, from the templates under "Prefabs/Publisher/". They lie over the whole game, take all
// touches, and stay through a change of scene.
class StandInScreens final : public Engine::Tracked {
public:
    explicit StandInScreens(TextTable& texts) : _texts(texts) {}

    bool IsAnyShown() const;

    // Ends by itself after that much unscaled time.
    void ShowAd(std::string_view textKey, float seconds, Engine::Delegate<> onClose);
    // A question with two buttons. The topic names the template, and its texts: "Publisher.<topic>.Title" and so on.
    void Ask(std::string_view topic, Engine::Delegate<bool> onAnswer);

private:
    Engine::GameObject& Open(std::string_view name);
    Engine::Routine PlayAd(Engine::Handle<Engine::GameObject> screen, float seconds, Engine::Delegate<> onClose);

    TextTable& _texts;
    std::vector<Engine::Handle<Engine::GameObject>> _shown;
};

} // namespace Publisher
