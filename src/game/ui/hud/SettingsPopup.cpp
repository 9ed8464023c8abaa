/*
 * Lets the player switch music, sounds and frame rate, reach support and withdraw consent, and
 * shows the version of the build. OnInit wires each toggle or button to a free function that
 * stores or performs the choice and reports the click. The ids of the buttons also go into the
 * battle's shared list of buttons exempt from disabling, and OnDeInit takes them out again.
 */
#include "game/ui/hud/SettingsPopup.h"

#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/data/Data.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/Binds.h"
#include "publisher/Sdk.h"

#include <algorithm>

namespace Quillmere {
namespace {

constexpr std::string_view CloseButtonId = "BasePopup_CloseButton";
constexpr std::string_view SupportButtonId = "Settings_SupportButton";
constexpr std::string_view ConsentButtonId = "Settings_WithdrawConsentButton";
// Both the refill at a tutorial's step and the cleanup run over this list, so a button added with
// BindAction belongs here too; otherwise it would lose its exemption at the next step and leave
// its id behind.
constexpr std::string_view ButtonIds[] = {CloseButtonId, SupportButtonId, ConsentButtonId};

std::vector<std::string>& Whitelist() {
    return Data::Battle().UiButtons.UiButtonsExcludedFromDisable;
}

void ReportClick(std::string_view element) {
    Service::AnalyticsService().SendClick(AnalyticsUiConstants::SettingsScreen, element);
}

void SwitchMusic(bool on) {
    Data::Settings().MusicEnabled.Set(on);
    Service::AudioManager().EnableMusic(on);
    if (on)
        Service::AudioManager().RestartMusic();
    ReportClick(on ? AnalyticsUiConstants::SettingsMusicOn : AnalyticsUiConstants::SettingsMusicOff);
}

void SwitchSounds(bool on) {
    Data::Settings().SoundEnabled.Set(on);
    Service::AudioManager().EnableSounds(on);
    ReportClick(on ? AnalyticsUiConstants::SettingsSoundOn : AnalyticsUiConstants::SettingsSoundOff);
}

void SwitchFrameRate(bool on) {
    Data::Settings().FPS60Enabled.Set(on);
    Screen::SetTargetFrameRate(on ? 60 : 30);
    ReportClick(on ? AnalyticsUiConstants::SettingsFPS60 : AnalyticsUiConstants::SettingsFPS30);
}

void OpenSupport() {
    ReportClick(AnalyticsUiConstants::SettingsSupport);
    Publisher::Sdk::Current().OpenSupportPage("");
}

void WithdrawConsent() {
    ReportClick(AnalyticsUiConstants::SettingsWithdrawConsent);
    Publisher::Sdk::Current().revokeGdprConsent();
}

// As in "1.4.2.3(118)": the version, the segment of the remote configuration, and the build number.
std::string BuildVersion() {
    const Publisher::Sdk& sdk = Publisher::Sdk::Current();
    std::string version = sdk.getRuntimeVersion();
    // Version 1.4.2 with segment 0 stays 1.4.2; with segment 3 it becomes 1.4.2.3.
    if (sdk.getConfigSegment() != 0)
        version += fmt::format(".{}", sdk.getConfigSegment());
    std::string build = Resources::ReadFile("build_number.txt").value_or("");
    // A line break at the end of the file would land inside the brackets, and one on its own would
    // pass for a build number.
    std::erase_if(build, [](char letter) { return letter == '\n' || letter == '\r'; });
    return build.empty() ? version : fmt::format("{}({})", version, build);
}

} // namespace

void SettingsPopup::OnInit() {
    // A tutorial's step starts with a list of its own.
    Service::GlobalEvent().AddListener<TutorialSequenceStepInitEvent>(
        {this, [](const TutorialSequenceStepInitEvent&) {
             Whitelist().insert(Whitelist().end(), std::begin(ButtonIds), std::end(ButtonIds));
         }});
    // Listed at once, as a tutorial's step may already be running when the popup opens; BindAction
    // does the same for the other buttons.
    Whitelist().emplace_back(CloseButtonId);
    Localise("HeaderText", "UI.Settings.Title");

    const Settings& settings = Data::Settings();
    BindToggle("MusicToggle", "UI.Settings.Subtitle.Music", settings.MusicEnabled.Value(), SwitchMusic);
    BindToggle("SoundToggle", "UI.Settings.Subtitle.Sounds", settings.SoundEnabled.Value(), SwitchSounds);
    BindToggle("FPSToggle", "UI.Settings.Subtitle.FPS", settings.FPS60Enabled.Value(), SwitchFrameRate);

    BindAction("SupportButton", SupportButtonId, "UI.Settings.Button.Support", OpenSupport);
    // No answer from the SDK counts as not applicable, which hides the button and skips its
    // binding.
    const bool needsConsent = Publisher::Sdk::Current().isGdprApplicable().value_or(false);
    Bind<GameObjectBind>("WithdrawConsentButton").SetActive(needsConsent);
    if (needsConsent)
        BindAction("WithdrawConsentButton", ConsentButtonId, "UI.Settings.Button.Consent", WithdrawConsent);

    Bind<LabelBind>("BuildVersionText").SetText(BuildVersion());
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::SettingsScreen);
    StartShowAnimation();
}

void SettingsPopup::OnDeInit() {
    // Takes out one entry for each id, the first match. An id may be missing, as the consent
    // button's can be when it was not bound. The search starts afresh for each id, since erase
    // invalidates iterators.
    for (const std::string_view id : ButtonIds)
        if (const auto entry = std::ranges::find(Whitelist(), id); entry != Whitelist().end())
            Whitelist().erase(entry);
}

void SettingsPopup::BindToggle(const std::string& element, std::string_view textKey, bool value, void (*apply)(bool)) {
    const LocalisedToggleBind toggle = Bind(element);
    // Set before the handler is attached, so that showing the stored value does not run apply and
    // report a click nobody made.
    toggle.SetValue(value, true);
    toggle.EventValueChanged += {this, [apply](bool on) { apply(on); }};
    // The label is found by its name: MusicToggle goes with MusicToggleText.
    Localise(element + "Text", textKey);
}

void SettingsPopup::BindAction(const std::string& element, std::string_view buttonId, std::string_view textKey,
                               void (*act)()) {
    BindButton(element, buttonId, [act] { act(); });
    Whitelist().emplace_back(buttonId);
    Localise(element + "Text", textKey);
}

} // namespace Quillmere
