/*
 * Fills the loading bar from elapsed time and raises `ProgressCompleted` once the configured
 * `_time` has passed.
 */
#include "game/frame/loading/LoadingGameProgress.h"

#include "engine/scene/Fields.h"

namespace Quillmere {

void LoadingGameProgress::Load(Fields& fields) {
    if (!_progressImage.Init(fields.Resolve(fields.Require("_progressImage"))))
        fields.Fail("_progressImage must name an image");
    if (!_loadingText.Init(fields.Resolve(fields.Require("_loadingText"))))
        fields.Fail("_loadingText must name a label");
    fields.Read("_time", _time);
}

void LoadingGameProgress::Start() {
    _progressImage.SetFillAmount(0);
    _loadingText.SetText(Locale::GetLocalisedString("UI.LoadingScreen.Text"));
}

void LoadingGameProgress::Update() {
    if (_completed)
        return;
    _timer += Time::Delta();
    _completed = _timer >= _time;
    // The full bar is set to exactly 1 without asking `Share`: with `_time` at 0, the first update
    // completes it at once.
    _progressImage.SetFillAmount(_completed ? 1 : Share(_timer, _time));
    if (_completed)
        ProgressCompleted.Raise();
}

} // namespace Quillmere
