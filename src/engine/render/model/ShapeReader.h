#pragma once

#include "engine/render/model/ShapeSet.h"

namespace Engine {

class Json;

// Reads a list of shape nodes, as described under "Models" in docs/content.md. Throws a ContentError at the first
// fault.
ShapeSet ReadShapes(const Json& nodes);

} // namespace Engine
