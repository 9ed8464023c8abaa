#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// The base of the screens that cover the whole field. While any of them is open, the field is silent and the music low.
class FullScreenPanelController : public IPanelController {
private:
    void BeforeInit() final;
    void AfterDeInit() final;

    Roster<FullScreenPanelController>::Seat _open;
};

} // namespace Quillmere
