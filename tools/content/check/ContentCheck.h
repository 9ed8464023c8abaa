#pragma once

#include "content/check/Rules.h"
#include "engine/runtime/Environment.h"

#include <span>

namespace Quillmere::Content {

// Loads the content as the game would, and gives all that is wrong with it, each problem as "file: id: what". Errors
// that the game logs meanwhile count too. When the configuration cannot be read, only that is reported.
std::vector<std::string> CheckContent(Engine::Environment environment, std::span<const Rule> rules = AllRules);

} // namespace Quillmere::Content
