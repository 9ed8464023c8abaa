#pragma once

#include <optional>
#include <string>

namespace Engine {

class Disk;

inline constexpr const char* PreferencesFileName = "preferences.json";
inline constexpr const char* SaveFileName = "save.bin";

// Changes of the two files that reach the disk together or not at all.
//
// The new contents are first staged beside the old files. Once they are all on the medium a marker file is made, which
// is the moment of no return; then they are renamed into place and the marker goes. Whoever finds the marker finishes
// the job, and whoever finds staged files without it discards them.
struct Transaction {
    std::optional<std::string> Preferences;
    std::optional<std::string> Save;
    bool DeleteSave = false;   // Never together with `Save`.
    bool SetSaveAside = false; // Concerns the file that is there before the transaction.

    bool IsEmpty() const { return !Preferences && !Save && !DeleteSave && !SetSaveAside; }

    // Makes this transaction end as if `later` had followed it.
    void Absorb(Transaction later);

    // Throws when the disk fails. It can then be written again, after `Recover`.
    void WriteTo(Disk& disk);

    // Finishes or discards a transaction that was interrupted.
    static void Recover(Disk& disk);
};

// Renames a file to the first free one of "NAME.unreadable", "NAME.unreadable-2" and so on, and returns that name.
std::string SetAside(Disk& disk, const std::string& name);

} // namespace Engine
