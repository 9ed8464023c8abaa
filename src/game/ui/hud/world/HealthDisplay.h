#pragma once

#include "game/ui/hud/world/WorldPanels.h"

namespace Quillmere {

// The level, health bar and time to destroy inside one look of a health panel. A look may lack any of the three.
class HealthDisplay {
public:
    static bool IsDamaged(const PanelSubject& subject);

    HealthDisplay() = default;
    // Switches that look on.
    explicit HealthDisplay(const GameObjectBind& look);

    float Fill() const { return _healthProgress.FillAmount(); }
    void ShowLevel(int level) const;
    void ShowLevel(const PanelSubject& subject) const;
    // The bar stays empty until the first hit.
    void ShowHealth(const PanelSubject& subject) const;
    void ShowTimeLeft(const PanelSubject& subject) const;

private:
    ImageBind _healthProgress;
    LabelBind _levelLabel;
    LabelBind _timeLeftText;
};

} // namespace Quillmere
