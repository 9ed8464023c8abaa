#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

namespace Quillmere {

enum class SafeAreaAlign { Top = 0, Bottom = 1, Stretch = 2 };

// Moves its rectangle's anchors clear of notches, system bars and the publisher's banner. It acts once, when it starts.
class AdjustToSafeArea final : public Component {
public:
    // In density-independent units.
    static constexpr float LumoraBannerSize = 100;

    // In pixels from the bottom left: what the screen reports, or a fixed cut-out for tall screens that report none.
    static Rect SafeArea();

    void Load(Fields& fields) override;
    void Start() override;

private:
    SafeAreaAlign _align = SafeAreaAlign::Top;
    bool _canHaveLumoraBanner = false;
};

} // namespace Quillmere
