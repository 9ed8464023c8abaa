/*
 * Arranges the waiting elements in rounds until none asks again; from round 65 on they are logged
 * and dropped unarranged, which lets the queue run dry.
 */
#include "engine/ui/layout/LayoutQueue.h"

#include "engine/core/Log.h"
#include "engine/ui/UiElement.h"

namespace Engine {

void LayoutQueue::Add(UiElement& element) {
    _waiting.emplace_back(element);
}

void LayoutQueue::Run() {
    constexpr int MaxRounds = 64;
    for (int round = 1; !_waiting.empty(); ++round) {
        // Requests made during a round go to the other list, so the loop below never iterates over
        // a growing one.
        _round.swap(_waiting);
        for (const Handle<UiElement>& element : _round) {
            if (!element)
                continue;
            element->_awaitsLayout = false;
            if (round > MaxRounds)
                Log::Error("The layout of \"{}\" does not settle", element->Object().Name());
            else if (element->Object().IsActiveInHierarchy())
                Guarded(element->Object().Name(), [&] { element->Arrange(); });
        }
        _round.clear();
    }
}

} // namespace Engine
