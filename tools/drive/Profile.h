#pragma once

#include <cstddef>

namespace Drive {

struct Command;

// The heap allocations of this thread so far. Only quillmere-drive itself counts them.
inline thread_local std::size_t Allocations = 0;

void ProfileCommand(Command& command);

} // namespace Drive
