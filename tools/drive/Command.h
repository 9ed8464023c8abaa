#pragma once

#include "drive/Session.h"
#include "engine/core/JsonWriter.h"

#include <string>
#include <vector>

namespace Drive {

// One command being carried out. It fails by throwing.
struct Command {
    Session& Game;
    // As many as the command's usage names.
    std::vector<std::string> Arguments;
    // Inside the answer's object, after its "ok".
    Engine::JsonWriter& Answer;

    double Number(std::size_t index) const;
    // A whole number that is not negative.
    int Count(std::size_t index) const;
    Point PointAt(std::size_t index) const { return {Number(index), Number(index + 1)}; }
};

} // namespace Drive
