#pragma once

#include <algorithm>
#include <vector>

// Listener lists that may change while they are walked by index: they never shrink and nothing in them moves up. A slot
// is anything with a delegate named `Action`, and is free when that is empty or its owner has died.
namespace Quillmere::SlotList {

template <class Slot>
void Add(std::vector<Slot>& slots, Slot slot) {
    const auto free = std::find_if(slots.begin(), slots.end(), [](const Slot& other) { return !other.Action; });
    if (free == slots.end())
        slots.push_back(std::move(slot));
    else
        *free = std::move(slot);
}

template <class Slot>
void Remove(std::vector<Slot>& slots, const decltype(Slot::Action)& action) {
    for (Slot& slot : slots)
        if (slot.Action == action)
            slot = {};
}

} // namespace Quillmere::SlotList
