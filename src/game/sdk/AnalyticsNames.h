/*
 * Gathers the strings that analytics events are made of, grouped by their part in an event: screen
 * or click, event name, place, damage source, item type, item id, item source and offer source.
 * One text can stand in several groups, and a constant's name can differ from its text, so take
 * the constant from the group that fits the parameter and not one that merely reads the same. The
 * arrays are inline, so many sources can include them without defining them twice.
 */
#pragma once

// The fixed texts of the game's analytics. The publisher's reports are keyed by them, so their spelling is kept as it
// is.
namespace Quillmere {

// Screens, and the elements clicked on them.
namespace AnalyticsUiConstants {
inline constexpr char Library[] = "ui_library";
inline constexpr char LibraryCard[] = "ui_library_card";
inline constexpr char ReturnScreen[] = "ui_game_return";
inline constexpr char MainScreen[] = "ui_main_screen";
inline constexpr char LibraryEnter[] = "ui_library_enter";
inline constexpr char LibraryExit[] = "ui_library_exit";
inline constexpr char LibraryCardTap[] = "ui_library_card_tap";
inline constexpr char ReturnButtonShow[] = "ui_game_return_show";
inline constexpr char ReturnButtonGetGold[] = "ui_game_return_get_gold";
// Ends without gold, unlike the text of the plain claim above.
inline constexpr char ReturnButtonGetDoubleGold[] = "ui_game_return_get_double";
inline constexpr char LibraryNotFoundCard[] = "ui_not_found_library_card";
inline constexpr char Bank[] = "ui_bank";
inline constexpr char TimeSkipperScreen[] = "ui_timeskip_screen";
// The wheel is called a roulette in all its texts, here and in the groups below.
inline constexpr char FortuneWheel[] = "ui_roulette";
inline constexpr char FortuneWheelSpin[] = "ui_roulette_spin";
inline constexpr char NotEnoughCrystalsPopup[] = "ui_not_enough_crystals";
inline constexpr char BankHammerPlus[] = "ui_bank_hammers_plus";
// The double l belongs to the key, so a search for the usual spelling misses it.
inline constexpr char BankCrystalsPlus[] = "ui_bank_crystalls_plus";
inline constexpr char BankBottomMenu[] = "ui_bank_down_menu";
inline constexpr char BankNotEnoughCrystals[] = "ui_bank_not_enough_crystals_popup";
inline constexpr char SettingsScreen[] = "ui_settings";
inline constexpr char SettingsSupport[] = "ui_settings_support";
inline constexpr char SettingsWithdrawConsent[] = "ui_settings_withdraw_consent";
// On and off have a text each, as do sound, vibration and the two frame rates below, so the text
// alone tells which state is meant.
inline constexpr char SettingsMusicOn[] = "ui_settings_music_on";
inline constexpr char SettingsMusicOff[] = "ui_settings_music_off";
inline constexpr char SettingsSoundOn[] = "ui_settings_sound_on";
inline constexpr char SettingsSoundOff[] = "ui_settings_sound_off";
inline constexpr char SettingsVibroOn[] = "ui_settings_vibro_on";
inline constexpr char SettingsVibroOff[] = "ui_settings_vibro_off";
inline constexpr char SettingsFPS30[] = "ui_settings_fps_30";
inline constexpr char SettingsFPS60[] = "ui_settings_fps_60";
} // namespace AnalyticsUiConstants

// The events that the game defines beside the publisher's own.
namespace EventNames {
inline constexpr char LevelReturned[] = "level_returned";
inline constexpr char GoldIncome[] = "gold_income";
inline constexpr char GoldOutcome[] = "gold_outcome";
inline constexpr char AreaStarted[] = "area_started";
// The text speaks of a portal box where the name has just a box.
inline constexpr char OpenBox[] = "open_portal_box";
inline constexpr char ItemUpgrade[] = "item_upgrade";
inline constexpr char OpenChest[] = "open_chest";
inline constexpr char AreaCompleted[] = "area_completed";
inline constexpr char EnemyKill[] = "enemy_kill";
inline constexpr char Click[] = "click";
inline constexpr char BankOpen[] = "bank_open";
inline constexpr char EnemyAttack[] = "enemy_attack";
inline constexpr char UnitMove[] = "unit_move";
// The same text as CurrencyPlacesNames::FortuneWheel and ItemsSourcesNames::FortuneWheel, but
// without the ui_ that the screen element of this name carries. The three are separate constants,
// so changing one leaves the others behind.
inline constexpr char FortuneWheelSpin[] = "roulette_spin";
inline constexpr char BoosterUsed[] = "booster_used";
inline constexpr char OfferPopupShow[] = "offer_popup_show";
inline constexpr char OfferPopupClose[] = "offer_popup_close";
inline constexpr char OfferIconClick[] = "offer_icon_click";
inline constexpr char OfferBankClick[] = "offer_bank_click";
inline constexpr char OfferExpired[] = "offer_expired";
inline constexpr char OfferBuy[] = "offer_buy";
} // namespace EventNames

// Places of currency changes, and reasons of gold income.
namespace CurrencyPlacesNames {
inline constexpr char Chest[] = "chest";
// Not the same as ItemsSourcesNames::Offline, which is plain offline.
inline constexpr char Offline[] = "offline_income";
inline constexpr char Warrior[] = "warrior";
inline constexpr char CardsUpdate[] = "card_update";
inline constexpr char FortuneWheel[] = "roulette_spin";
} // namespace CurrencyPlacesNames

// What dealt the last blow.
namespace DamageSourceNames {
// Names the kind of weapon, as ItemTypes::Bomb does. The id that goes with it is
// ItemsNames::Dinamit.
inline constexpr char Bomb[] = "bomb";
inline constexpr char Warrior[] = "warrior";
} // namespace DamageSourceNames

// Item types of item, outcome and upgrade events.
namespace ItemTypes {
inline constexpr char Card[] = "card";
inline constexpr char Gold[] = "gold";
inline constexpr char Building[] = "building";
// The texts soft and hard return in ItemsNames as the ids of hammers and crystals, so for these
// currencies a type and an id can look alike.
inline constexpr char Soft[] = "soft";
// As a type the text is unit, while the id ItemsNames::Unit reads warrior.
inline constexpr char Unit[] = "unit";
inline constexpr char Hard[] = "hard";
inline constexpr char Enemy[] = "enemy";
// Singular as a type, plural as the id ItemsNames::Booster.
inline constexpr char Booster[] = "booster";
inline constexpr char Chest[] = "chest";
inline constexpr char Bomb[] = "bomb";
inline constexpr char PortalBox[] = "portal_box";
} // namespace ItemTypes

// Item ids.
namespace ItemsNames {
inline constexpr char Unit[] = "warrior";
inline constexpr char Money[] = "gold";
inline constexpr char Dinamit[] = "dynamite";
inline constexpr char Booster[] = "boosters";
// Spelled with a u in the text, although the class is Baffer.
inline constexpr char Baffer[] = "buffer";
inline constexpr char Hammers[] = "soft";
inline constexpr char Cards[] = "cards";
inline constexpr char Crystals[] = "hard";
inline constexpr char Perks[] = "perks";
inline constexpr char PortalBox[] = "portal_box";
} // namespace ItemsNames

// Where an item came from.
namespace ItemsSourcesNames {
// The text is hire, so a search for shop in the reports finds nothing under this source.
inline constexpr char Shop[] = "hire";
inline constexpr char Bank[] = "bank";
inline constexpr char Chest[] = "chest";
inline constexpr char Offer[] = "offer";
// Equal to the type and the id called PortalBox: a box can be an item itself or the source of one.
inline constexpr char Portal[] = "portal_box";
inline constexpr char Cell[] = "cell";
inline constexpr char Tent[] = "tent_box";
inline constexpr char FortuneWheel[] = "roulette_spin";
inline constexpr char Ads[] = "ads";
inline constexpr char Offline[] = "offline";
} // namespace ItemsSourcesNames

// Where an offer was seen.
namespace OfferSourcesNames {
inline constexpr char Popup[] = "popup";
// Equal to ItemsSourcesNames::Bank in text only. There it tells where an item came from, here
// where an offer was seen.
inline constexpr char Bank[] = "bank";
inline constexpr char Icon[] = "icon";
} // namespace OfferSourcesNames

} // namespace Quillmere
