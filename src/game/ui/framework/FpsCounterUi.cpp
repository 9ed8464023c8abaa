/*
 * Counts frames over a little more than a second of unscaled time and writes the average rate to a
 * label. While a game is started, each average also adds to a histogram of six bands. The
 * completion of a stage saves that histogram as text and starts a new one. Update follows the
 * setting, so the counter measures and listens only while it is switched on.
 */
#include "game/ui/framework/FpsCounterUi.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Data.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {
namespace {

constexpr float UpdateTextTimeout = 1;
constexpr float SavedStringTimeout = 30;

std::string WithGroupSeparators(float number) {
    std::string text = fmt::format("{:.1f}", number);
    // Works leftwards from the point, so an insertion does not shift the places still to come:
    // 1234567.0 becomes 1234,567.0 and then 1,234,567.0.
    for (std::size_t end = text.find('.'); end != std::string::npos && end > 3; end -= 3)
        text.insert(end - 3, ",");
    return text;
}

} // namespace

void FpsCounterUi::Load(Fields& fields) {
    fields.Read("_background", _background);
    _fpsLabel = Object().RequireComponent<Label>();
}

void FpsCounterUi::Start() {
    Show(false);
}

void FpsCounterUi::Update() {
    const bool enabled = Data::Settings().FpsCounterEnabled.Value();
    if (enabled != _eventSubscribe)
        Show(enabled);
    if (enabled)
        Measure();
}

void FpsCounterUi::Show(bool shown) {
    const Delegate<const GameStageCompleteEvent&> listener{this, &FpsCounterUi::OnStageComplete};
    if (shown)
        Service::GlobalEvent().AddListener(listener);
    else if (_eventSubscribe)
        Service::GlobalEvent().RemoveListener(listener);
    // Set after the listener is handled, because removal depends on the old value.
    _eventSubscribe = shown;
    _fpsLabel->SetEnabled(shown);
    _background->SetEnabled(shown);
}

void FpsCounterUi::Measure() {
    ++_countFrames;
    _updateTextTimer += Time::UnscaledDelta();
    if (_savedString) {
        _savedStringTimer += Time::UnscaledDelta();
        if (_savedStringTimer >= SavedStringTimeout)
            _savedString.reset();
    }
    if (_updateTextTimer > UpdateTextTimeout)
        UpdateText();
}

void FpsCounterUi::UpdateText() {
    const float fps = static_cast<float>(_countFrames) / _updateTextTimer;
    if (Data::Battle().Empty.GameStarted.Value()) {
        // The clamp keeps the index within 0 to 5: 37 frames a second fall into band 3, and 144
        // into band 5.
        ++_samples[FloorToInt(0.1f * std::clamp(fps, 0.0f, 59.9f))];
        ++_totalSamples;
    }
    // A stage that ended before the first sample leaves nothing to show.
    const bool showSaved = _savedString && !_savedString->empty();
    _fpsLabel->SetText(Histogram() + WithGroupSeparators(fps) + (showSaved ? "\n" + *_savedString : ""));
    _countFrames = 0;
    _updateTextTimer = 0;
}

std::string FpsCounterUi::Histogram() const {
    std::string text;
    if (_totalSamples > 0)
        for (const int count : _samples)
            text += fmt::format("{} ", count * 100 / _totalSamples);
    return text;
}

void FpsCounterUi::OnStageComplete() {
    // Must come before the samples are cleared.
    _savedString = Histogram();
    _savedStringTimer = 0;
    _countFrames = 0;
    _updateTextTimer = 0;
    _samples = {};
    _totalSamples = 0;
}

} // namespace Quillmere
