#pragma once

#include "game/ui/framework/Binds.h"

namespace Quillmere {

// The loading screen's bar. It shows time, not the progress of the loads.
class LoadingGameProgress final : public Component {
public:
    // Raised once, when the bar is full.
    Event<> ProgressCompleted;

    void Load(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    ImageBind _progressImage;
    LabelBind _loadingText;
    float _time = 0;
    float _timer = 0;
    bool _completed = false;
};

} // namespace Quillmere
