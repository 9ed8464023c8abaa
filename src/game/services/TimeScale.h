#pragma once

#include "game/services/Service.h"

#include <optional>

namespace Quillmere {

// Settles who sets the speed of time. Of all open requests the one with the highest priority is in force, the older of
// two equals; it reaches the engine in the next update.
class TimeScale : public IService {
public:
    enum class Priority { None = 0, Default = 10, GamePause = 10000 };

    // Returns the token that names the request from now on.
    int AddRequest(float timeScale, Priority priority);
    void UpdateRequest(int token, float timeScale);
    void RemoveRequest(int token);

    void OnUpdate() override;
    void DeInit() override;

private:
    struct TimeScaleRequest {
        float Scale = 1;
        Priority Rank = Priority::None;
    };

    const TimeScaleRequest* CurrentRequest() const;
    void RestoreDefaults();

    const float _defaultTimeScale = Time::Scale();
    const float _defaultFixedDeltaTime = Time::FixedDelta();
    int _nextToken = 1;
    std::optional<int> _currentToken;
    float _currentTimeScale = _defaultTimeScale;
    OrderedMap<int, TimeScaleRequest> _requests;
};

} // namespace Quillmere
