/*
 * Silences the field and fades the music when a screen joins the shared roster, and undoes both
 * when the last one has left.
 */
#include "game/ui/framework/FullScreenPanelController.h"

#include "game/audio/AudioManager.h"

namespace Quillmere {
namespace {

using OpenScreens = Roster<FullScreenPanelController>;

} // namespace

void FullScreenPanelController::BeforeInit() {
    Context::Get<OpenScreens>().Join(*this, _open);
    Service::AudioManager().EnableFieldSounds(false);
    Service::AudioManager().MusicFade(true);
}

void FullScreenPanelController::AfterDeInit() {
    // Leaves before the count, or this screen would count itself.
    _open.Leave();
    if (Context::Get<OpenScreens>().Count() > 0)
        return;
    Service::AudioManager().EnableFieldSounds(true);
    Service::AudioManager().MusicFade(false);
}

} // namespace Quillmere
