#pragma once

#include "engine/core/Binary.h"
#include "engine/core/Json.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"

namespace Levels {

// What a compiled level gets beyond its objects. Tests leave out what they do not need.
struct Finish {
    bool Scenery = true;
    bool Rules = true;
};

// Turns the text of a level into its binary asset: it builds the level in a scene of its own, as an editor would, and
// has the level format gather it from there. While it lives, it is the engine's current context.
class LevelCompiler {
public:
    // Only the environment's assets and its log matter.
    explicit LevelCompiler(const Engine::Environment& environment);

    // Throws a ContentError that names the source, and the cell where there is one.
    Engine::Bytes Compile(const Engine::Json& source, Finish finish = {}) const;

private:
    Engine::TemporaryFolder _dataFolder;
    Engine::Runtime _runtime;
};

} // namespace Levels
