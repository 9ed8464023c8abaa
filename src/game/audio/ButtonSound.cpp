/*
 * Hooks the click to the button's press and checks Interactable at each press, so later changes to
 * it count.
 */
#include "game/audio/ButtonSound.h"

#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioManager.h"

namespace Quillmere {

void ButtonSound::Start() {
    Button& button = Object().RequireComponent<Button>();
    const auto click = [&button] {
        if (button.Interactable)
            Service::AudioManager().Play(Sounds::ButtonClick);
    };
    button.PointerDown += {this, click};
}

} // namespace Quillmere
