#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

#include <array>
#include <optional>
#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quillmere {

// The frame-rate counter, on its label. Before the rate it shows how the running stage's seconds fell into bands of ten
// frames a second, in percent; below, for a while, the same of the stage just completed.
class FpsCounterUi final : public Component {
public:
    void Load(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void Show(bool shown);
    void Measure();
    void UpdateText();
    std::string Histogram() const;
    void OnStageComplete();

    Handle<Image> _background;
    Handle<Label> _fpsLabel;
    int _countFrames = 0;
    float _updateTextTimer = 0;
    std::array<int, 6> _samples{};
    int _totalSamples = 0;
    std::optional<std::string> _savedString;
    float _savedStringTimer = 0;
    bool _eventSubscribe = false;
};

} // namespace Quillmere
