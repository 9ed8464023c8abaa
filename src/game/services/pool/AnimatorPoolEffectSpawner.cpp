/*
 * Reads a pool type, an offset and a delay from the settings, and uses them at each entry to the
 * state. The type is required; the other two default to zero.
 */
#include "game/services/pool/AnimatorPoolEffectSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Json.h"
#include "game/services/pool/Pool.h"

namespace Quillmere {

void AnimatorPoolEffectSpawner::Read(const Json& settings) {
    settings.AllowOnly({"_poolItem", "_offset", "_delay"});
    _poolItem = settings.Require("_poolItem").AsText();
    settings.Read("_offset", _offset);
    settings.Read("_delay", _delay);
}

void AnimatorPoolEffectSpawner::OnEnter(Animator& animator) {
    Tween::Start(this).Wait(_delay).Call([this, &animator] {
        if (GameObject* effect = Service::Pool().SpawnObject(_poolItem))
            effect->SetPosition(animator.Object().Position() + _offset);
    });
}

} // namespace Quillmere
