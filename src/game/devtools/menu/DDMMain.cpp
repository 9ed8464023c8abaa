/*
 * Moves between the menu's pages, keeping the covered ones alive but inactive so that going back
 * finds them as they were left. The page in view is held apart from the stack. Init must come
 * first, since building a page dereferences the config it stores.
 */
#include "game/devtools/menu/DDMMain.h"

#include "game/devtools/pages/Pages.h"
#include "game/frame/Scenes.h"
#include "game/frame/loading/SceneLoader.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void DDMMain::Init(const DebugItemsConfig& config) {
    _config = &config;
    CreatePage("Main menu", MainMenuContent, true);
}

void DDMMain::CreatePage(std::string_view title, ContentGenerator contentGenerator, bool isRoot) {
    if (_currentPage) {
        _pagesStack.push_back(_currentPage);
        _currentPage->Object().SetActive(false);
    }
    const DDMAction<> back = [this] { BackMenu(); };
    _currentPage = DDMPage::Create(*_config, Object(), title, isRoot ? nullptr : back, [this] { CloseMenu(); });
    if (contentGenerator)
        contentGenerator({*this, _currentPage->ContentParent(), *_config});
}

// Needs a covered page on the stack, which is why the root page is given no back action.
void DDMMain::BackMenu() {
    _currentPage->Object().Destroy();
    _currentPage = _pagesStack.back();
    _pagesStack.pop_back();
    _currentPage->Object().SetActive(true);
}

void DDMMain::CloseMenu() {
    // Until now a restart is only marked, so several changed settings cost one scene load.
    if (_isNeedRestart) {
        Service::GlobalEvent().Dispatch(DebugMenuRestartEvent{});
        Service::UiManager().Hide(Panels::MainScreen);
        SceneLoader::Load(Scenes::Game, Scenes::FadeTime);
    }
    Object().Destroy();
}

} // namespace Quillmere
