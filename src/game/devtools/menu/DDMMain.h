#pragma once

#include "game/devtools/menu/DDMWidgets.h"

namespace Quillmere {

// The developer menu: a stack of pages, of which the top one is shown. It stands apart from the UiManager, so it works
// whatever state the game's own interface is in.
class DDMMain final : public Component {
public:
    using ContentGenerator = void (*)(const DDMContext&);

    // Opens the root page.
    void Init(const DebugItemsConfig& config);

    void CreatePage(std::string_view title, ContentGenerator contentGenerator, bool isRoot);
    void BackMenu();
    void CloseMenu();

    // Whether closing the menu starts the scene again.
    void SetRestart(bool restart) { _isNeedRestart = restart; }

private:
    const DebugItemsConfig* _config = nullptr;
    std::vector<Handle<DDMPage>> _pagesStack;
    Handle<DDMPage> _currentPage;
    bool _isNeedRestart = false;
};

} // namespace Quillmere
