#pragma once

#include "engine/core/Json.h"
#include "game/services/Prelude.h"

#include <set>
#include <string>
#include <vector>

namespace Quillmere::Content {

class Inspection;

// One thing in one file that is being checked. Whatever is wrong with it is reported under that file and id.
class Subject {
public:
    Subject(Inspection& inspection, std::string place) : _inspection(inspection), _place(std::move(place)) {}

    // Something inside this one.
    Subject operator[](std::string_view id) const { return {_inspection, fmt::format("{}: {}", _place, id)}; }

    // Reports the problem unless the rule holds, and tells whether it does.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<const Args&...> problem, const Args&... args) const {
        if (!holds)
            Report(fmt::format(problem, args...));
        return holds;
    }
    void Report(std::string_view problem) const;

    // These report a name that the game would not find.
    void NeedText(std::string_view key) const;
    void NeedSprite(std::string_view path) const;
    void NeedTemplate(std::string_view path) const;
    void NeedPoolItem(std::string_view type) const;
    void NeedSound(std::string_view name) const;

private:
    Inspection& _inspection;
    std::string _place;
};

// One run of the content check, as its rules see it. The configuration is loaded, so they read `Data::Configs()`.
class Inspection {
public:
    // A JSON asset, by its resource path.
    Subject Asset(std::string_view path) { return {*this, fmt::format("{}.json", path)}; }
    // A balance document, as RemoteConfigWrapper gives it.
    Subject Document(const Json& document) { return {*this, document.Source()}; }

    // The same problem is kept only once, however many ways lead to it.
    void Report(std::string problem);
    const std::vector<std::string>& Problems() const { return _problems; }

    bool HasText(std::string_view key);

private:
    std::vector<std::string> _problems;
    std::set<std::string, std::less<>> _textKeys;
};

} // namespace Quillmere::Content
