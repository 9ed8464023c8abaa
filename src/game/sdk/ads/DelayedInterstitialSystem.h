#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

#include <string>
#include <string_view>

namespace Quillmere {

// Ages the waiting requests for interstitials, and serves the first whose delay has passed while no window blocks it
// and nothing is being dragged. One ad answers all the requests.
class DelayedInterstitialSystem final : public System {
public:
    void Run(World& world) override;

private:
    float GetInterstitialShowDelay(std::string_view placement);

    // The remote list of delays, and the text that it was last read from.
    OrderedMap<std::string, float> _delays;
    std::string _delaysText;
};

} // namespace Quillmere
