/*
 * Follows the developer's switch on every update and, while it is on, rewrites the income text
 * about once a second.
 */
#include "game/devtools/overlay/IncomeDebugPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"

namespace Quillmere {
namespace {

constexpr float UpdateTextTimeout = 1;

} // namespace

void IncomeDebugPanel::Load(Fields& fields) {
    fields.Read("_background", _background);
    _incomeText = Object().RequireComponent<Label>();
}

void IncomeDebugPanel::Update() {
    const bool shown = Data::Debug().IncomeUI.Value();
    _incomeText->SetEnabled(shown);
    _background->SetEnabled(shown);
    if (!shown)
        return;

    // Unscaled, so the menu's time scale does not change the pace. The timer stands still while
    // hidden: left at 0.7, it needs a further 0.3 seconds once shown.
    _updateTextTimer += Time::UnscaledDelta();
    if (_updateTextTimer <= UpdateTextTimeout)
        return;
    const auto* income = Service::Find<BuildingIncomeService>();
    // Without the income service the text is cleared, so no old number stays.
    _incomeText->SetText(income ? income->GetBuildingsIncome(1).ToString(3) : "");
    _updateTextTimer = 0;
}

} // namespace Quillmere
