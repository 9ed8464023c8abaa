#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// A tab at the bottom of the main screen. It shows a lock until the player may use it, and an exclamation mark while
// something waits behind it.
class MainScreenBottomButton : public ISubpanelController {
public:
    GameObject& TutorialBox() const { return *_tutorialBox; }

protected:
    MainScreenBottomButton(std::string_view buttonId, std::string_view localisationKey)
        : _buttonId(buttonId), _localisationKey(localisationKey) {}

    LocalisedLabelBind _buttonText;

private:
    void OnInit() final;
    void Refresh();

    virtual void OnButtonPressed() = 0;
    virtual bool ShouldShowExclamation() const = 0;
    virtual bool IsButtonEnabled() const = 0;
    virtual void UpdateText() {}

    std::string_view _buttonId;
    std::string_view _localisationKey;
    GameObjectBind _lockState;
    GameObjectBind _contentState;
    GameObjectBind _exclamation;
    Handle<GameObject> _tutorialBox;
};

class MainScreenLibraryButton final : public MainScreenBottomButton {
public:
    MainScreenLibraryButton();

private:
    void OnButtonPressed() override;
    bool ShouldShowExclamation() const override;
    bool IsButtonEnabled() const override;

    std::vector<std::string> _buildings;
};

class MainScreenBankButton final : public MainScreenBottomButton {
public:
    MainScreenBankButton() : MainScreenBottomButton("MainScreen_Bank", "UI.Main.Tab.Bank") {}

private:
    void OnButtonPressed() override;
    bool ShouldShowExclamation() const override;
    bool IsButtonEnabled() const override;
};

// Its label counts the spins that are left.
class MainScreenFortuneWheelButton final : public MainScreenBottomButton {
public:
    MainScreenFortuneWheelButton() : MainScreenBottomButton("MainScreen_FortuneWheel", "") {}

private:
    void OnButtonPressed() override;
    bool ShouldShowExclamation() const override;
    bool IsButtonEnabled() const override;
    void UpdateText() override;
};

} // namespace Quillmere
