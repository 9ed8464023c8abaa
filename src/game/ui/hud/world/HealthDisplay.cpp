/*
 * Binds the texts and the bar of one look and writes a subject's values to them. The constructor
 * must get the look first, as a default HealthDisplay has nothing bound. A subject that lacks the
 * component leaves the element as it was.
 */
#include "game/ui/hud/world/HealthDisplay.h"

#include "game/combat/attack/AttackService.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"

namespace Quillmere {
namespace {

template <class T>
T BindIfPresent(const Panel& panel, std::string_view element) {
    // A look without this element gets an empty bind instead of an attempt to bind something
    // absent.
    return panel.HasObjectToBind(element) ? panel.Bind<T>(element) : T();
}

} // namespace

// Without health a subject counts as undamaged. At 100 of 100 the answer is false, at 99 of 100 it
// is true.
bool HealthDisplay::IsDamaged(const PanelSubject& subject) {
    const auto* health = subject.TryGet<HealthComponent>();
    return health && health->CurrentHealth < health->MaxHealth;
}

HealthDisplay::HealthDisplay(const GameObjectBind& look) {
    if (!look)
        return;
    look.SetActive(true);
    const Panel& panel = Panel::Of(*look.Object());
    _healthProgress = BindIfPresent<ImageBind>(panel, "HealthProgress");
    _levelLabel = BindIfPresent<LabelBind>(panel, "LevelLabel");
    _timeLeftText = BindIfPresent<LabelBind>(panel, "TimeLeftText");
}

void HealthDisplay::ShowLevel(int level) const {
    _levelLabel.SetText(fmt::to_string(level));
}

void HealthDisplay::ShowLevel(const PanelSubject& subject) const {
    if (const auto* level = subject.TryGet<LevelComponent>())
        ShowLevel(level->Level);
}

// Health of 30 out of 120 fills a quarter. Full health gives 0 instead of 1, which matters for
// gates, whose bar is updated before any hit.
void HealthDisplay::ShowHealth(const PanelSubject& subject) const {
    if (const auto* health = subject.TryGet<HealthComponent>())
        _healthProgress.SetFillAmount(
            IsDamaged(subject) ? Share(health->CurrentHealth.Value(), health->MaxHealth.Value()) : 0);
}

void HealthDisplay::ShowTimeLeft(const PanelSubject& subject) const {
    if (subject.Has<HealthComponent>())
        _timeLeftText.SetText(Service::AttackService().GetLeftToDestroyTime(subject.World(), subject.Entity()));
}

} // namespace Quillmere
