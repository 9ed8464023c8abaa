#pragma once

#include <string>
#include <vector>

namespace Testing {

// What a player would see wrong in the interface as it stands, one line each: a text or a button that has left the
// screen, or two texts of one panel that lie over each other. Panels over the field go where the field takes them, on
// the screen or off it, so only their texts are compared.
std::vector<std::string> FindMisfits();

} // namespace Testing
