/*
 * Walks three listener lists once a frame: plain updates, then delays, then intervals. Both timed
 * lists share one countdown and differ only in what follows a call: a delay's slot is freed, an
 * interval's gets more time.
 */
#include "game/services/Timer.h"

#include "game/services/SlotList.h"

namespace Quillmere {

void Timer::AddUpdateListener(Delegate<> action) {
    SlotList::Add(_updateActions, {std::move(action)});
}

void Timer::RemoveUpdateListener(const Delegate<>& action) {
    SlotList::Remove(_updateActions, action);
}

void Timer::AddDelayListener(Delegate<> action, float delay) {
    SlotList::Add(_delayActions, {.Action = std::move(action), .Time = delay, .Registration = ++_registrations});
}

void Timer::RemoveDelayListener(const Delegate<>& action) {
    SlotList::Remove(_delayActions, action);
}

void Timer::AddIntervalListener(Delegate<> action, float interval) {
    SlotList::Add(_intervalActions, {std::move(action), interval, interval, ++_registrations});
}

void Timer::RemoveIntervalListener(const Delegate<>& action) {
    SlotList::Remove(_intervalActions, action);
}

void Timer::OnUpdate() {
    // The count is taken first, so a listener appended by a callback waits for the next frame,
    // while one put into a free slot further on is still reached in this walk.
    for (std::size_t i = 0, count = _updateActions.size(); i < count; ++i)
        _updateActions[i].Action();
    CountDown(_delayActions, [](TimedAction& slot) { slot = {}; });
    // Adding to the remainder keeps the rhythm: an interval of 0.1 that fires at -0.03 has 0.07
    // left to run.
    CountDown(_intervalActions, [](TimedAction& slot) { slot.Time += slot.Interval; });
}

void Timer::CountDown(std::vector<TimedAction>& slots, void (*afterCall)(TimedAction&)) {
    const float delta = Time::Delta();
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        if (!slots[i].Action)
            continue;
        slots[i].Time -= delta;
        if (slots[i].Time <= 0) {
            // Registrations count from 1 and a removed slot falls back to 0, so neither a freed
            // slot nor a new tenant matches this copy.
            const std::uint64_t registration = slots[i].Registration;
            slots[i].Action();
            // The callback may have removed itself and given its slot to another.
            if (slots[i].Registration == registration)
                afterCall(slots[i]);
        }
    }
}

void Timer::DeInit() {
    std::ranges::fill(_updateActions, UpdateAction{});
}

} // namespace Quillmere
