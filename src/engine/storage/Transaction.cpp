/*
 * Puts changed preferences and a changed save on the disk as one step, and repairs what a crash
 * left. `WriteTo` stages new contents under separate names; if both files change, it adds the
 * marker before anything is renamed. `Recover` repeats the finishing steps when it finds the
 * marker and otherwise discards what is staged, so after a failure it has to run before the next
 * `WriteTo`.
 */
#include "engine/storage/Transaction.h"

#include "engine/storage/Disk.h"

#include <array>

namespace Engine {
namespace {

constexpr const char* MarkerName = "commit";
constexpr const char* StagedPreferencesName = "preferences.json.new";
constexpr const char* StagedSaveName = "save.bin.new";
constexpr const char* StagedDeletionName = "save.bin.delete";

void MoveStagedFilesIntoPlace(Disk& disk) {
    // Each step first looks for its staged file, so a second run after a crash skips what was
    // already renamed.
    if (disk.Exists(StagedPreferencesName))
        disk.Rename(StagedPreferencesName, PreferencesFileName);
    if (disk.Exists(StagedSaveName))
        disk.Rename(StagedSaveName, SaveFileName);
    if (disk.Exists(StagedDeletionName)) {
        disk.Remove(SaveFileName);
        // The removal is synced before its note goes, so an interrupted finish still finds the
        // note and deletes again.
        disk.SyncFolder();
        disk.Remove(StagedDeletionName);
    }
    disk.SyncFolder();
}

void FinishMarkedTransaction(Disk& disk) {
    // The marker must be durable before the first rename. Otherwise a power cut could keep one
    // rename and lose the marker, and `Recover` would discard the other half.
    disk.SyncFolder();
    MoveStagedFilesIntoPlace(disk);
    disk.Remove(MarkerName);
    // A marker that came back after a power cut would vouch for the half-written files of the next transaction.
    disk.SyncFolder();
}

} // namespace

void Transaction::Absorb(Transaction later) {
    if (later.Preferences)
        Preferences = std::move(later.Preferences);
    if (later.Save || later.DeleteSave) {
        // Both fields are replaced together: a save followed by a deletion leaves only the
        // deletion, and the reverse only the save.
        Save = std::move(later.Save);
        DeleteSave = later.DeleteSave;
    }
    SetSaveAside |= later.SetSaveAside;
}

void Transaction::WriteTo(Disk& disk) {
    if (SetSaveAside && disk.Exists(SaveFileName))
        SetAside(disk, SaveFileName);
    // Cleared once done, so writing this transaction again does not set aside the save it has
    // itself put there.
    SetSaveAside = false;

    if (Preferences)
        disk.Write(StagedPreferencesName, *Preferences);
    if (Save)
        disk.Write(StagedSaveName, *Save);
    if (DeleteSave)
        disk.Write(StagedDeletionName, "");

    // One file alone changes atomically without a marker.
    if (!Preferences || !(Save || DeleteSave)) {
        MoveStagedFilesIntoPlace(disk);
        return;
    }
    disk.SyncFolder();
    disk.Write(MarkerName, "");
    FinishMarkedTransaction(disk);
}

void Transaction::Recover(Disk& disk) {
    if (disk.Exists(MarkerName)) {
        FinishMarkedTransaction(disk);
        return;
    }
    for (const char* name : std::array{StagedPreferencesName, StagedSaveName, StagedDeletionName})
        disk.Remove(name);
}

std::string SetAside(Disk& disk, const std::string& name) {
    std::string asideName = name + ".unreadable";
    for (int number = 2; disk.Exists(asideName); ++number)
        asideName = name + ".unreadable-" + std::to_string(number);
    disk.Rename(name, asideName);
    return asideName;
}

} // namespace Engine
