#include "game/frame/Application.h"

#include "engine/core/Resources.h"
#include "game/level/LevelObjectTypes.h"

namespace Quillmere {

Application::Application(const Engine::Environment& environment) : _runtime(environment) {
    if (!Engine::Resources::Exists("Palette.json"))
        throw std::runtime_error("The game's assets are missing; name their folder with --assets");
    RegisterLevelObjectTypes();
}

void Application::Quit() {
    _runtime.Quit();
}

} // namespace Quillmere
