#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

struct OfferItemData;

// The icon of an active offer, with the time that it has left. A tap opens the offer's popup.
class OfferButton final : public ISubpanelController {
public:
    void Setup(const OfferItemData& offer);
};

// The two columns at the main screen's sides: an icon for each active offer, and the button of the settings.
class OffersPanel final : public ISubpanelController {
public:
    // Makes the icons of the offers that are active already.
    void Setup();

private:
    void OnInit() override;
    void InitSettingsButton();
    void AddButton(const std::string& offerId);
    void RemoveButton(const std::string& offerId);

    OrderedMap<std::string, Handle<OfferButton>> _buttons;
};

} // namespace Quillmere
