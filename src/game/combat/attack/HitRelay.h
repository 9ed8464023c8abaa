#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Animatable.h"
#include "game/services/Service.h"

namespace Quillmere {

// On a warrior's animated figure: announces the start and the impact of each swing. They only drive flinches and
// sounds; damage follows the attack's timer.
class WarriorAnimationsListener final : public Component, public ClipListener {
public:
    void OnClipEvent(const ClipEvent& event) override;
};

// Turns those announcements into one-frame entities of the battle.
class GlobalEventToComponentTranslator final : public IService {
public:
    GlobalEventToComponentTranslator();
};

} // namespace Quillmere
