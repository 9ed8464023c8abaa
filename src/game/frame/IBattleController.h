#pragma once

#include "game/services/Prelude.h"

namespace Quillmere {

// A battle, as the level controller sees it. It raises one of its two events, once, when it is over.
class IBattleController : public Tracked {
public:
    Event<> BattleWin;
    Event<> BattleLose;

    virtual void Start() = 0;
};

} // namespace Quillmere
