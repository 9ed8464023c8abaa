#pragma once

#include "engine/core/Binary.h"
#include "engine/core/Delegate.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Transaction.h"

#include <functional>
#include <memory>

namespace Engine {

class BackgroundWriter;

// What the game keeps between runs: the preferences and the save file. Both are read once, at the start; from then on
// the game works on memory and never waits for the disk. Rewards move between the two, so all that a frame changes
// reaches the disk as one transaction, and after a crash the files are those of one and the same moment.
class Storage {
public:
    // Finishes an interrupted commit and reads both files; one that cannot be read is set aside and logged.
    explicit Storage(std::unique_ptr<Disk> disk);
    // Past commits still reach the disk. What was not committed is lost, as in a crash.
    ~Storage();

    // Opens and locks a real folder as the storage of the current context. Throws a message fit for the player.
    static Storage& Open(const std::string& folder);
    static Storage& Current();

    const std::string& Folder() const;
    Preferences& Prefs() { return _preferences; }

    // The save as last written, whether or not that has reached the disk.
    const std::optional<Bytes>& Save() const { return _save; }
    void WriteSave(Bytes bytes);
    void DeleteSave();
    // Keeps a save that makes no sense to the game under another name.
    void SetSaveAside();

    // While `saveIsDue` holds, changed preferences stay back: their other half is in a save that is yet to be written.
    void HoldPreferencesWhile(Lifetime owner, std::function<bool()> saveIsDue);

    // Hands the frame's changes to the disk without waiting for it. A failing disk is logged and tried again.
    void Commit();
    // For a pause and the end of the application: commits at once and waits.
    void Flush();
    // Waits for the commits made so far.
    void WaitForDisk();

    // Raised at the start of `Flush`: the last chance to write the save.
    Event<> Flushing;

private:
    void LoadFile(const char* name, const std::function<void(const std::string&)>& load);
    void StageSaveChange(Transaction change);
    void StagePreferences();
    bool ArePreferencesHeld() const;
    void LogDiskFailure();

    std::unique_ptr<Disk> _disk;
    Preferences _preferences;
    std::optional<Bytes> _save;
    Transaction _staged;
    Lifetime _holdOwner;
    std::function<bool()> _saveIsDue;
    std::unique_ptr<BackgroundWriter> _writer;
};

} // namespace Engine
