#pragma once

#include "engine/storage/Disk.h"

namespace Engine {

// A real folder, locked against a second instance of the game for as long as this object lives.
class FolderDisk : public Disk {
public:
    // Creates the folder if need be. Throws a message fit for the player if it cannot be written or is in use.
    explicit FolderDisk(std::string folder);

    const std::string& Folder() const override { return _folder; }
    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void SyncFolder() override;

private:
    class Descriptor {
    public:
        explicit Descriptor(int number) : _number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        operator int() const { return _number; }

    private:
        int _number;
    };

    [[noreturn]] void Fail(std::string_view action, const std::string& name) const;

    std::string _folder;
    Descriptor _directory;
};

} // namespace Engine
