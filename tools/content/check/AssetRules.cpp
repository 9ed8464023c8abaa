/*
 * Checks that what the game's assets name really exists: templates, sprites, texts, pool items,
 * sounds and panels. LinkWalk follows the typed links in the loaded configurations, while
 * CheckNames searches the raw JSON of templates and animators for names held as plain text. The
 * functions at the end are the entry points; each takes the Inspection, asks it for a Subject that
 * says where a problem lies, and reports through that Subject. They read Data::Configs(), so the
 * configurations must be loaded first.
 */
#include "content/check/Rules.h"
#include "content/check/TableRules.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateNode.h"
#include "game/audio/Sounds.h"
#include "game/config/BankConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/ConfigPath.h"
#include "game/config/DebugItemsConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/config/PoolConfig.h"
#include "game/config/SceneConfig.h"
#include "game/config/StateMachineConfig.h"
#include "game/config/UiPrefabs.h"
#include "game/config/reading/RecordReader.h"
#include "game/data/Data.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere::Content {
namespace {

// Follows every link of a configuration asset, however deep it lies. An empty link names nothing, and passes.
struct LinkWalk {
    // The two overloads for links are no templates, so they win over the general Visit below when
    // the argument is a link.
    static void Visit(const Subject& subject, GameObjectLink& link) {
        if (link)
            subject.NeedTemplate(link);
    }
    static void Visit(const Subject& subject, SpriteLink& link) {
        if (link)
            subject.NeedSprite(link);
    }
    // The items share the subject of their list, so a report names the list but not the position
    // in it.
    template <class T>
    static void Visit(const Subject& subject, std::vector<T>& items) {
        for (T& item : items)
            Visit(subject, item);
    }
    // Adds the key to the subject, so that a report leads to the entry. Enum keys have to be
    // turned into their names first.
    template <class Key, class T>
    static void Visit(const Subject& subject, OrderedMap<Key, T>& entries) {
        for (auto& [key, entry] : entries) {
            if constexpr (std::is_enum_v<Key>)
                Visit(subject[NameOf(key)], entry);
            else
                Visit(subject[key], entry);
        }
    }
    // Takes whatever the other overloads do not. A record is opened and its fields visited in
    // turn; a number, a text or another plain value ends the walk here.
    template <class T>
    static void Visit(const Subject& subject, T& value) {
        if constexpr (Record<T>)
            value.VisitFields([&](std::string_view list, auto&... fields) {
                // The names come as one list in the order of the fields. The comma fold runs from
                // left to right, so each call of Next() yields the name of the field visited with
                // it.
                FieldNames names(list);
                (Visit(subject[names.Next()], fields), ...);
            });
    }
};

void CheckGameLinks(const Subject& asset, GameConfig& config) {
    LinkWalk::Visit(asset, config);
    // LinkWalk lets empty links pass, so those that must be filled are required here.
    asset.Require(config.BafferPrefab && config.EnemyRewardPrefab && config.EnemyHummerRewardPrefab &&
                      config.EnemyCrystalRewardPrefab && config.ChestRewardPrefab && config.PortalBoxPrefab &&
                      config.StagecoachBox && config.TutorialFingerPrefab,
                  "the princess, the four pickups, the two boxes and the finger each need a template");
    const auto warriors = std::ranges::find(config.UnitGrades, UnitType::Shapeshifter, &WarriorGradesConfig::Type);
    // Require also returns whether the condition held. Without this return, the lines below would
    // read through the end iterator.
    if (!asset.Require(warriors != config.UnitGrades.end(), "there are no grades of warriors"))
        return;
    CheckLevelTable(asset["UnitGrades"], warriors->Grades, &WarriorGradeData::Level);
    for (const WarriorGradeData& grade : warriors->Grades)
        asset["UnitGrades"].Require(grade.Prefab && grade.ContentPrefab && grade.AdsPopupSprite,
                                    "grade {} lacks a link", grade.Level);
}

// Checks the looks of chests. Beyond working links, the default must be one of the listed looks,
// and each look needs both of its links and a text for its name.
void CheckChestLooks(const Subject& asset, ChestVisualConfig& config) {
    LinkWalk::Visit(asset, config);
    asset[config.DefaultChest].Require(config.ChestData.Contains(config.DefaultChest), "the default look is missing");
    for (const auto& [id, look] : config.ChestData) {
        asset[id].Require(look.ChestPrefab && look.UiSprite, "a look needs a template and a sprite");
        asset[id].NeedText(look.LocalisationKey);
    }
}

// Checks the looks of offers. Texts and panels are held here as plain strings, which LinkWalk
// passes over, so they are looked up one by one.
void CheckOfferLooks(const Subject& asset, OffersVisualConfig& config) {
    LinkWalk::Visit(asset, config);
    for (const auto& [id, keys] : config.OfferLocalizations)
        for (const std::string& key : {keys.Header, keys.Description, keys.Additional})
            asset[id].NeedText(key);
    for (const auto& [type, look] : config.OffersRewardsVisualData)
        for (const std::string& key : {look.TitleLocalization, look.RewardDescriptionLocalization})
            asset[NameOf(type)].NeedText(key);
    // The popups name their panels by key, and those keys belong to another asset, the UI prefabs.
    const UiPrefabs& ui = *Data::Configs().Ui;
    for (const auto& [id, panel] : config.OfferTypePopup)
        asset[id].Require(ui.PanelPrefabLinks.Contains(panel), "there is no panel {}", panel);
    for (const auto& [id, subpanel] : config.OfferSubPanelsTypePopup)
        asset[id].Require(ui.SubpanelPrefabLinks.Contains(subpanel), "there is no sub-panel {}", subpanel);
}

// The fields of components and animator behaviours that name something which is only looked up later, in play.
struct NamingField {
    // Either the type of a component whose layer is itself a text, or the name of a member inside
    // a layer. CheckNames compares it exactly, including case.
    std::string_view Key;
    // The check of Subject that the found text must pass.
    void (Subject::*Need)(std::string_view) const;
};
constexpr NamingField NamingFields[] = {
    {"LocaleComponent", &Subject::NeedText},
    {"Image", &Subject::NeedSprite},
    {"sprite", &Subject::NeedSprite},
    {"_poolItem", &Subject::NeedPoolItem},
    {"_deathEffect", &Subject::NeedPoolItem},
    {"_cageDeathFx", &Subject::NeedPoolItem},
    {"_explosionEffect", &Subject::NeedPoolItem},
};

// Carries the nearest name down to each text. A member replaces the key with its own name, while
// the items of an array keep the key of the array. So {"_deathEffect": ["A", "B"]} needs both A
// and B as pool items. Empty texts name nothing and are skipped.
void CheckNames(const Subject& subject, std::string_view key, const Json& value) {
    if (value.IsObject()) {
        for (const auto& [name, member] : value.Members())
            CheckNames(subject, name, member);
    } else if (value.IsArray()) {
        for (const Json& item : value.Items())
            CheckNames(subject, key, item);
    } else if (value.IsString() && !value.AsText().empty()) {
        for (const NamingField& field : NamingFields)
            if (field.Key == key)
                (subject.*field.Need)(value.AsText());
    }
}

// Starts the search in each layer of each component with the component's type as the key. Children
// are checked against the file and not the parent, so a report gives the file and the node's own
// name, without the path between them.
void CheckNames(const Subject& file, const TemplateNode& node) {
    for (const auto& component : node.Components)
        for (const Json& layer : component->Layers)
            CheckNames(file[node.Name], component->Type, layer);
    for (const auto& child : node.Children)
        CheckNames(file, *child);
}

// Builds the template once, as the game would, then reads it again as data for its names. A
// failure becomes a report on this file, so the remaining files are still checked; if the building
// fails, the names of this file are not searched.
void CheckTemplate(const Subject& file, const std::string& path) {
    try {
        Template::Require(path).Prototype();
        CheckNames(file, ReadTemplate(path));
    } catch (const std::exception& failure) {
        file.Report(failure.what());
    }
}

} // namespace

// Checks settings for which only one value will do. The lists of unit types are compared as
// vectors, so the order and the number of entries count too.
void CheckField(Inspection& inspection) {
    using enum UnitType;
    const Configs& configs = Data::Configs();
    inspection.Asset(ConfigPath::SceneConfig)["TileUnitsSize"].Require(configs.SceneConfig->TileUnitsSize == 1,
                                                                       "must be 1, the size of the ground's models");
    const Subject asset = inspection.Asset(ConfigPath::GameConfig);
    const GameConfig& config = *configs.GameConfig;
    asset["GroundUnitTypes"].Require(config.GroundUnitTypes == std::vector{Dynamite, Shapeshifter, Baffer},
                                     "must be Dynamite, Shapeshifter, Baffer");
    asset["BuildingUnitTypes"].Require(config.BuildingUnitTypes == std::vector{Shapeshifter, Baffer},
                                       "must be Shapeshifter, Baffer");
    asset.Require(!config.WarriorGroundAttackMask.empty() && !config.WarriorTowerAttackMask.empty(),
                  "an attack mask is empty");
}

// Runs LinkWalk over the configurations that hold links, each under the path of its own asset so
// that reports point to the right file. Three of them have further rules and go through their own
// functions, which call LinkWalk themselves.
void CheckLinks(Inspection& inspection) {
    const Configs& configs = Data::Configs();
    CheckGameLinks(inspection.Asset(ConfigPath::GameConfig), *configs.GameConfig);
    CheckChestLooks(inspection.Asset(ConfigPath::ChestVisualConfig), *configs.ChestVisualConfig);
    CheckOfferLooks(inspection.Asset(ConfigPath::OfferVisualConfig), *configs.OffersVisualConfig);
    LinkWalk::Visit(inspection.Asset(ConfigPath::StateMachine), *configs.StateMachine);
    LinkWalk::Visit(inspection.Asset(ConfigPath::Ui), *configs.Ui);
    LinkWalk::Visit(inspection.Asset(ConfigPath::DebugItems), *configs.DebugItems);
    LinkWalk::Visit(inspection.Asset(ConfigPath::LevelPrefabsConfig), *configs.LevelPrefabsConfig);
    LinkWalk::Visit(inspection.Asset(ConfigPath::FortuneWheelVisualConfig), *configs.FortuneWheelVisualConfig);

    const Subject pool = inspection.Asset(ConfigPath::Pool);
    LinkWalk::Visit(pool, *configs.Pool);
    // The links show only that the listed items work. This loop shows that each type the code
    // knows is among them.
    for (const std::string_view type : PoolItemType::All)
        pool.NeedPoolItem(type);

    const Subject buildingIcons = inspection.Asset(ConfigPath::BuildingVisualConfig);
    LinkWalk::Visit(buildingIcons, *configs.BuildingsVisualConfig);
    // This icon is asked for by its literal name, so it must be there even if no building in the
    // configuration uses it.
    CheckReliedOn(buildingIcons, "default", configs.BuildingsVisualConfig->Icons.Contains("default"));

    const Subject bankIcons = inspection.Asset(ConfigPath::BankIcons);
    LinkWalk::Visit(bankIcons, configs.BankConfig->IconsConfig);
    for (const std::string_view id : {"not_enough_hammer", "not_enough_card"})
        CheckReliedOn(bankIcons, id, configs.BankConfig->IconsConfig.Icons.Contains(id));
}

// Templates are both built and searched for names. Animators are only searched, with an empty key
// at the top, which matches no naming field; a text counts there only once it lies under a member
// with a known name.
void CheckTemplates(Inspection& inspection) {
    for (const std::string_view folder : {"Prefabs", "Scenes", "Icons"})
        for (const std::string& path : Resources::List(folder, ".json"))
            CheckTemplate(inspection.Asset(path), path);
    for (const std::string& path : Resources::List("Animators", ".json"))
        CheckNames(inspection.Asset(path), {}, Resources::LoadJson(path));
}

// Checks sounds from both ends: the names listed in the code must exist, and each sound effect
// file must list clips that can be loaded.
void CheckSounds(Inspection& inspection) {
    for (const char* name : Sounds::All)
        Subject(inspection, "Sounds.h").NeedSound(name);
    for (const std::string& path : Resources::List("Audio/SoundEffects", ".json")) {
        const Json clips = Resources::LoadJson(path)["clips"];
        inspection.Asset(path).Require(clips.Size() > 0, "there are no clips");
        for (const Json& name : clips.Items()) {
            const AudioClip* clip = Resources::Load<AudioClip>(name.AsText());
            // A clip can load while its audio file is missing, so both are tested. The pointer
            // comes first because the second test reads through it.
            inspection.Asset(path).Require(clip && Resources::Exists(clip->File), "there is no clip \"{}\"",
                                           name.AsText());
        }
    }
}

} // namespace Quillmere::Content
