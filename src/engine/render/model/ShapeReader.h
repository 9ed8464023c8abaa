#pragma once

#include <memory>

namespace Engine {

class Json;
class ShapeSet;

// Reads a list of shape nodes, as described under "Models" in docs/content.md. Throws a ContentError at the first
// fault.
std::shared_ptr<const ShapeSet> ReadShapes(const Json& nodes);

} // namespace Engine
