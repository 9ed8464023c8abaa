#pragma once

#include "content/check/Inspection.h"

// What the rules of several documents ask of their tables.
namespace Quillmere::Content {

// A level that is left out would silently get the last entry, so the levels run from 1 without a gap.
template <class Entry, class Figure>
void CheckLevelTable(const Subject& subject, const std::vector<Entry>& table, Figure Entry::*figure) {
    subject.Require(!table.empty(), "the level table is empty");
    int expected = 1;
    for (const Entry& entry : table) {
        subject.Require(entry.*figure > 0, "the figure of level {} must be above 0", entry.Level);
        if (!subject.Require(entry.Level == expected, "level {} stands where {} should", entry.Level, expected))
            return;
        ++expected;
    }
}

// Ids are not empty, differ, and hold none of the marks that separate them where they are stored.
template <class Entry>
void CheckIds(const Subject& subject, const std::vector<Entry>& table, std::string Entry::*field,
              std::string_view separators = {}) {
    std::set<std::string_view> seen;
    for (const Entry& entry : table) {
        const std::string& id = entry.*field;
        subject.Require(!id.empty(), "an id is empty");
        subject[id].Require(seen.insert(id).second, "the id is used twice");
        subject[id].Require(id.find_first_of(separators) == std::string::npos, "the id may hold none of \"{}\"",
                            separators);
    }
}

template <class Entry>
void CheckChancesSumToOne(const Subject& subject, const std::vector<Entry>& table) {
    double sum = 0;
    for (const Entry& entry : table) {
        subject.Require(entry.Chance >= 0, "a chance is negative");
        sum += entry.Chance;
    }
    subject.Require(std::abs(sum - 1) < 1e-5, "the chances sum to {:.4g} instead of 1", sum);
}

inline void CheckReliedOn(const Subject& subject, std::string_view id, bool exists) {
    subject[id].Require(exists, "the code relies on this id, but it is missing");
}

} // namespace Quillmere::Content
