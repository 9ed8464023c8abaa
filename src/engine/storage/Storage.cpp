/*
 * Keeps the save and the preferences in memory and passes their changes to a background writer.
 * Changes gather in _staged, and Commit submits them as one transaction. A save change takes the
 * preferences along, so that the two stay in step on the disk.
 */
#include "engine/storage/Storage.h"

#include "engine/core/Context.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/FolderDisk.h"

namespace Engine {

Storage::Storage(std::unique_ptr<Disk> disk) : _disk(std::move(disk)) {
    // Recovery comes before the files are read, and the writer is made last, because its thread
    // uses the same disk.
    Transaction::Recover(*_disk);
    LoadFile(PreferencesFileName, [this](const std::string& text) { _preferences.ReadJson(text); });
    LoadFile(SaveFileName, [this](const std::string& bytes) { _save.emplace(bytes.begin(), bytes.end()); });
    _writer = std::make_unique<BackgroundWriter>(*_disk);
}

Storage::~Storage() = default;

Storage& Storage::Open(const std::string& folder) {
    return Context::Install<Storage>(std::make_unique<FolderDisk>(folder));
}

Storage& Storage::Current() {
    Storage* storage = Context::Find<Storage>();
    if (!storage)
        throw std::logic_error("No data folder is open");
    return *storage;
}

const std::string& Storage::Folder() const {
    return _disk->Folder();
}

void Storage::WriteSave(Bytes bytes) {
    Transaction change;
    // Copied first, since the bytes are then moved into _save, which is up to date before anything
    // is written.
    change.Save.emplace(bytes.begin(), bytes.end());
    _save = std::move(bytes);
    StageSaveChange(std::move(change));
}

void Storage::DeleteSave() {
    Transaction change;
    change.DeleteSave = true;
    _save.reset();
    StageSaveChange(std::move(change));
}

void Storage::SetSaveAside() {
    // Set on the staged transaction, into which DeleteSave then merges the removal, so both go out
    // in the same commit.
    _staged.SetSaveAside = true;
    DeleteSave();
}

void Storage::HoldPreferencesWhile(Lifetime owner, std::function<bool()> saveIsDue) {
    _holdOwner = std::move(owner);
    _saveIsDue = std::move(saveIsDue);
}

void Storage::Commit() {
    // Values set lazily do not start a commit by themselves, but go along once something is
    // staged. A hold delays only the preferences; a staged save is still submitted.
    if ((_preferences._changed || !_staged.IsEmpty()) && !ArePreferencesHeld())
        StagePreferences();
    if (!_staged.IsEmpty())
        _writer->Submit(std::exchange(_staged, {}));
    LogDiskFailure();
}

void Storage::Flush() {
    // Raised first, so that whatever the listeners set is still part of this commit.
    Flushing.Raise();
    _preferences._changed |= _preferences._changedLazily;
    Commit();
    WaitForDisk();
}

void Storage::WaitForDisk() {
    _writer->Wait();
    // Commit has already looked for failures, but this write may have failed since.
    LogDiskFailure();
}

// Covers failures to read as well as bad content: the file is set aside and the game starts
// without it.
void Storage::LoadFile(const char* name, const std::function<void(const std::string&)>& load) {
    try {
        if (const std::optional<std::string> content = _disk->Read(name))
            load(*content);
    } catch (const std::runtime_error& error) {
        Log::Error("{}. The file is kept as {}", error.what(), SetAside(*_disk, name));
    }
}

// The preferences of this very moment belong to this save. Should the rest of the frame make another save due, the
// pair is committed all the same, so that a busy battle cannot put its commits off for ever.
void Storage::StageSaveChange(Transaction change) {
    _staged.Absorb(std::move(change));
    StagePreferences();
}

void Storage::StagePreferences() {
    if (!_preferences._changed && !_preferences._changedLazily)
        return;
    // Holds all preferences, not just the changed ones, so it can simply replace text staged
    // earlier.
    _staged.Preferences = _preferences.ToJson();
    _preferences._changed = false;
    _preferences._changedLazily = false;
}

bool Storage::ArePreferencesHeld() const {
    // The owner is checked first, so the callback is not called once the owner is gone.
    return _holdOwner.IsAlive() && _saveIsDue();
}

void Storage::LogDiskFailure() {
    if (const std::optional<std::string> failure = _writer->TakeFailure())
        Log::Error("Progress cannot be saved for now and will be tried again. {}", *failure);
}

} // namespace Engine
