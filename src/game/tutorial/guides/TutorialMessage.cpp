/*
 * Shows a tutorial's text in one of two boxes: both labels get the same text, and only the box for
 * the requested place is active, so a second call can move the message from one to the other.
 */
#include "game/tutorial/guides/TutorialMessage.h"

namespace Quillmere {

void TutorialMessage::OnInit() {
    _messageText = Bind("MessageCenterText");
    _messageTextTop = Bind("MessageTopText");
    _messageCenterObj = Bind("MessageCenter");
    _messageTopObj = Bind("MessageTop");
}

void TutorialMessage::SetupWithText(std::string_view textKey, TutorialMessagePlace place) const {
    _messageText.SetLocalisation(textKey);
    _messageTextTop.SetLocalisation(textKey);
    _messageCenterObj.SetActive(place == TutorialMessagePlace::Center);
    _messageTopObj.SetActive(place == TutorialMessagePlace::Top);
}

} // namespace Quillmere
