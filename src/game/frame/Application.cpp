/*
 * Brings the game up in a fixed order: the runtime starts under the game's own identifier and
 * version, the assets are looked for, the component types are registered, LumoraApp is
 * initialized, and last the loading scene is loaded.
 */
#include "game/frame/Application.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/frame/Scenes.h"
#include "game/frame/Version.h"
#include "game/frame/tables/Tables.h"
#include "game/sdk/LumoraApp.h"

namespace Quillmere {
namespace {

Environment WithOwnName(Environment environment) {
    environment.Machine.Identifier = Identifier;
    environment.Machine.Version = Version;
    return environment;
}

} // namespace

Application::Application(const Environment& environment) : _runtime(WithOwnName(environment)) {
    // One file stands for the whole asset folder, and it is looked for before any scene is loaded
    // from there.
    if (!Resources::Exists("Palette.json"))
        throw std::runtime_error("The game's assets are missing; name their folder with --assets");
    RegisterComponentTypes();
    LumoraApp::init();
    Scene::Current().Load(Scenes::Loading);
}

void Application::Quit() {
    _runtime.Quit();
}

} // namespace Quillmere
