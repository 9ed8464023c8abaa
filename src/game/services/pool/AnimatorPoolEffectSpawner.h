#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Sits on an animator's state, and some time after that is entered spawns a pooled effect where the object then is.
class AnimatorPoolEffectSpawner final : public StateBehaviour {
public:
    void Read(const Json& settings) override;
    void OnEnter(Animator& animator) override;

private:
    std::string _poolItem;
    Vector3 _offset{0};
    float _delay = 0;
};

} // namespace Quillmere
