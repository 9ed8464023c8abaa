#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/Prelude.h"

// Components point into the scene through weak handles, for which these declarations are enough.
namespace Engine {
class Animator;
class BoxCollider;
class GameObject;
} // namespace Engine

namespace Quillmere {
class IPoolItem;
} // namespace Quillmere
