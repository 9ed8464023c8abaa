/*
 * Polls the log history in each frame and rebuilds all rows when its total has changed. The close
 * button destroys the object, which ends the polling.
 */
#include "game/devtools/DeveloperConsole.h"

#include "engine/core/LogHistory.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"

namespace Quillmere {

void DeveloperConsole::Show() {
    Template::Require("Prefabs/Developer/Console").Instantiate();
}

void DeveloperConsole::Load(Fields& fields) {
    fields.Read("_closeButton", _closeButton);
    fields.Read("_lines", _lines);
    fields.Read("_samples", _samples);
}

void DeveloperConsole::Start() {
    _closeButton->Clicked += {this, [this] { Object().Destroy(); }};
}

void DeveloperConsole::Update() {
    const LogHistory& history = LogHistory::Current();
    // Remembers the new total and compares the old one in a single step.
    if (std::exchange(_shownTotal, history.Total()) == history.Total())
        return;

    _lines->DestroyChildren();
    for (const LogHistory::Line& line : history.Lines()) {
        // The level serves as index, so the samples must stand in the order of the levels.
        GameObject& row = Template::Duplicate(*_samples.at(static_cast<std::size_t>(line.Level)), _lines.Get());
        row.RequireComponent<Label>().SetText(line.Text);
        // Each row moves to the front: lines a, b, c end up as c, b, a.
        row.SetSiblingIndex(0);
    }
}

} // namespace Quillmere
