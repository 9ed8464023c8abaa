/*
 * Logs the reason for a failure, shows it on a screen made from a prefab, and keeps it in a
 * component whose presence in the scene marks the failure.
 */
#include "game/frame/loading/ErrorScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/ui/framework/Panel.h"

namespace Quillmere {

void ErrorScreen::Show(std::string reason) {
    Log::Error("The game cannot go on: {}", reason);
    GameObject& screen = Template::Require("Prefabs/Loading/ErrorScreen").Instantiate();
    Panel::Of(screen).Bind<LabelBind>("Reason").SetText(reason);
    // The reason is moved from only here, after the log and the label have used it.
    screen.AddComponent<ErrorScreen>()._reason = std::move(reason);
}

const ErrorScreen* ErrorScreen::Shown() {
    return Scene::Current().Find<ErrorScreen>();
}

} // namespace Quillmere
