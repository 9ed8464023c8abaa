/*
 * Turns what a rule finds into lines of the form "place: problem" and gathers them in one list.
 * The Need checks look a name up in the resource files, the loaded pool config or the English
 * texts, and stay silent when it is found. Subjects hold their Inspection by reference, so it must
 * outlive them.
 */
#include "content/check/Inspection.h"

#include "engine/core/Resources.h"
#include "game/config/PoolConfig.h"
#include "game/data/Data.h"

namespace Quillmere::Content {
namespace {

bool HasFile(std::string_view path, std::string_view extension) {
    return Resources::Exists(fmt::format("{}{}", path, extension));
}

} // namespace

void Subject::Report(std::string_view problem) const {
    _inspection.Report(fmt::format("{}: {}", _place, problem));
}

void Subject::NeedText(std::string_view key) const {
    Require(_inspection.HasText(key), "there is no text \"{}\"", key);
}

void Subject::NeedSprite(std::string_view path) const {
    Require(HasFile(path, ".svg") || HasFile(path, ".json"), "there is no sprite \"{}\"", path);
}

void Subject::NeedTemplate(std::string_view path) const {
    Require(HasFile(path, ".json"), "there is no template \"{}\"", path);
}

void Subject::NeedPoolItem(std::string_view type) const {
    Require(Data::Configs().Pool->PoolItemInfos.Contains(type), "there is no pool item \"{}\"", type);
}

void Subject::NeedSound(std::string_view name) const {
    Require(HasFile(fmt::format("Audio/SoundEffects/{}", name), ".json"), "there is no sound \"{}\"", name);
}

void Inspection::Report(std::string problem) {
    // The linear search keeps problems in the order in which they were first reported.
    if (std::ranges::find(_problems, problem) == _problems.end())
        _problems.push_back(std::move(problem));
}

bool Inspection::HasText(std::string_view key) {
    // The keys of the English text files are merged on first use and then reused. Only the names
    // count, so a key with an empty text is still found.
    if (_textKeys.empty())
        for (const std::string& path : Resources::List("Texts/English", ".json"))
            for (const auto& [name, text] : Resources::LoadJson(path).Members())
                _textKeys.emplace(name);
    return _textKeys.contains(key);
}

} // namespace Quillmere::Content
