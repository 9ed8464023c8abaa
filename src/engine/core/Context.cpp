/*
 * Numbers types and keeps each context's modules twice: in a table for lookup by type, and in a
 * list that owns them in order of making.
 */
#include "engine/core/Context.h"

#include <atomic>
#include <stdexcept>

namespace Engine {

std::size_t NextTypeNumber() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

// Contexts nest: the newest is current, and its destructor brings back the one before.
Context::Context() : _outer(std::exchange(_current, this)) {}

Context::~Context() {
    // Tested anew each round, as a dying module may still install another, which must be destroyed
    // too.
    while (!_modules.empty()) {
        // Unlisted before it dies, so that its own destructor cannot find it half destroyed.
        const auto last = std::move(_modules.back());
        _modules.pop_back();
        _byType[last.first] = nullptr;
    }
    _current = _outer;
}

void Context::Adopt(std::size_t typeNumber, Module module) {
    if (!_current)
        throw std::logic_error("The engine is used while no context exists");
    if (typeNumber >= _current->_byType.size())
        _current->_byType.resize(typeNumber + 1);
    _current->_byType[typeNumber] = module.get();
    _current->_modules.emplace_back(typeNumber, std::move(module));
}

} // namespace Engine
