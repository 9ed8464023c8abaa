/*
 * Listens for touches from its construction on and keeps the times of the latest three in the
 * corner. When the first and the third lie less than a second apart, it instantiates the menu.
 */
#include "game/devtools/DebugService.h"

#include "engine/core/LogHistory.h"
#include "engine/input/Screen.h"
#include "engine/scene/Template.h"
#include "game/config/DebugItemsConfig.h"
#include "game/data/Data.h"
#include "game/devtools/menu/DDMMain.h"
#include "game/services/TouchService.h"

namespace Quillmere {
namespace {

constexpr double TripleClickTimeout = 1;

} // namespace

// On a screen of 1000 by 2000 the corner is x from 800 on and y below 200.
DebugService::DebugService() : _touchZone(Screen::Size() * Vector2(0.8f, 0.1f)) {
    LogHistory::Start();
    Service::Touch().OnTouchBegin += {this, &DebugService::OnTouch};
}

void DebugService::ShowDebugMenu() {
    const DebugItemsConfig& config = *Data::Configs().DebugItems;
    Template::Require(config.Main).Instantiate().RequireComponent<DDMMain>().Init(config);
}

void DebugService::OnTouch(Vector2 position) {
    if (position.x < _touchZone.x || position.y >= _touchZone.y)
        return;
    // Taps at 5.0, 5.4 and 5.9 span 0.9 seconds and open the menu.
    _touchTimings = {_touchTimings[1], _touchTimings[2], Time::UnscaledElapsed()};
    if (_touchTimings[2] - _touchTimings[0] < TripleClickTimeout) {
        // Otherwise a fourth quick tap would open another.
        _touchTimings.fill(0);
        ShowDebugMenu();
    }
}

} // namespace Quillmere
