/*
 * Runs the elements in order; `Resume` picks up after the one that suspended.
 */
#include "game/frame/sequences/GameSequence.h"

#include "game/frame/loading/ErrorScreen.h"

namespace Quillmere {

void GameSequence::Start() {
    _nextElement = 0;
    Advance();
}

void GameSequence::Resume() {
    if (std::exchange(_suspended, false))
        Advance();
}

void GameSequence::Advance() {
    ErrorScreen::ShowIfFails([this] {
        // The index moves on before the call, so a `Resume` from inside an element goes to the
        // next one.
        while (!_suspended && _nextElement < _elements.size())
            _elements[_nextElement++](*this);
        if (!_suspended)
            std::exchange(_finished, {})(Context);
    });
}

} // namespace Quillmere
