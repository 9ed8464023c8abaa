#pragma once

#include "game/services/Service.h"

#include <cstdint>
#include <vector>

namespace Quillmere {

// Calls listeners every frame, once after a delay, or repeatedly; delays and intervals run on scaled time.
//
//     Service::Timer().AddIntervalListener({this, &PortalUi::Refresh}, 0.1f);
//
// A listener ends with its owner. Removing one removes all that equal it, and is safe from inside any callback.
class Timer : public IService {
public:
    void AddUpdateListener(Delegate<> action);
    void RemoveUpdateListener(const Delegate<>& action);

    // Never calls at once, whatever the delay.
    void AddDelayListener(Delegate<> action, float delay);
    void RemoveDelayListener(const Delegate<>& action);

    // The first call comes one interval from now. The phase is kept, but there is at most one call a frame.
    void AddIntervalListener(Delegate<> action, float interval);
    void RemoveIntervalListener(const Delegate<>& action);

    void OnUpdate() override;
    void DeInit() override;

private:
    struct UpdateAction {
        Delegate<> Action;
    };
    struct TimedAction {
        Delegate<> Action;
        float Time = 0;
        float Interval = 0;
        // Tells a slot's successive tenants apart, even equal ones.
        std::uint64_t Registration = 0;
    };

    static void CountDown(std::vector<TimedAction>& slots, void (*afterCall)(TimedAction&));

    std::vector<UpdateAction> _updateActions;
    std::vector<TimedAction> _delayActions;
    std::vector<TimedAction> _intervalActions;
    std::uint64_t _registrations = 0;
};

} // namespace Quillmere
