#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

enum class TutorialMessagePlace { Top, Center };

// What a tutorial step has to say. It catches no touches, but counts as a shown screen.
class TutorialMessage final : public IPanelController {
public:
    void SetupWithText(std::string_view textKey, TutorialMessagePlace place) const;

private:
    void OnInit() override;

    LocalisedLabelBind _messageText;
    LocalisedLabelBind _messageTextTop;
    GameObjectBind _messageCenterObj;
    GameObjectBind _messageTopObj;
};

} // namespace Quillmere
