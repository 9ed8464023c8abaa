/*
 * Picks one speed of time from competing requests and passes it to the engine. Requests are kept
 * by token, and the token of the one in force is remembered, so a frame needs no search. The
 * engine's clock is written in OnUpdate, and at once when no request is left in force or the
 * service ends.
 */
#include "game/services/TimeScale.h"

namespace Quillmere {
namespace {

constexpr float ShortestFixedStep = 0.002f;
constexpr float Standstill = 0.000001f;

} // namespace

int TimeScale::AddRequest(float timeScale, Priority priority) {
    const int token = _nextToken++;
    const TimeScaleRequest* current = CurrentRequest();
    // Strictly lower, so an equal rank changes nothing: a Default request of 0.5 holds against a
    // later Default of 2, but yields to GamePause.
    if (!current || current->Rank < priority)
        _currentToken = token;
    _requests[token] = {timeScale, priority};
    return token;
}

void TimeScale::UpdateRequest(int token, float timeScale) {
    if (TimeScaleRequest* request = _requests.Find(token))
        request->Scale = timeScale;
    else
        Log::Error("Try to update key that doesn't exist");
}

void TimeScale::RemoveRequest(int token) {
    if (!_requests.Remove(token) || _currentToken != token)
        return;

    _currentToken.reset();
    Priority highest = Priority::None;
    for (const auto& [candidate, request] : _requests) {
        if (request.Rank > highest) {
            highest = request.Rank;
            _currentToken = candidate;
        }
    }
    if (!_currentToken)
        RestoreDefaults();
}

void TimeScale::OnUpdate() {
    const TimeScaleRequest* request = CurrentRequest();
    const float target = request ? request->Scale : _defaultTimeScale;
    if (Approximately(target, _currentTimeScale))
        return;
    _currentTimeScale = target;
    Time::SetScale(std::abs(target) < Standstill ? 0 : target);
    // The fixed step shrinks with the scale down to a floor: from a default of 0.02, a scale of
    // 0.5 gives 0.01 and a scale of 0 gives 0.002.
    Time::SetFixedDelta(std::max(_defaultFixedDeltaTime * target, ShortestFixedStep));
}

// The token counter runs on, so a token from before names nothing afterwards.
void TimeScale::DeInit() {
    _requests.Clear();
    _currentToken.reset();
    RestoreDefaults();
}

const TimeScale::TimeScaleRequest* TimeScale::CurrentRequest() const {
    return _currentToken ? _requests.Find(*_currentToken) : nullptr;
}

void TimeScale::RestoreDefaults() {
    _currentTimeScale = _defaultTimeScale;
    Time::SetScale(_defaultTimeScale);
    Time::SetFixedDelta(_defaultFixedDeltaTime);
}

} // namespace Quillmere
