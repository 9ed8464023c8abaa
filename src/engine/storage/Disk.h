#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The few file operations that storage is made of, all on plain names inside one folder. Each throws when it fails.
class Disk {
public:
    virtual ~Disk() = default;

    virtual const std::string& Folder() const = 0;
    virtual bool Exists(const std::string& name) = 0;
    // Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // Returns once the bytes are on the medium.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    // Replaces `to` atomically.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // A missing file is no error.
    virtual void Remove(const std::string& name) = 0;
    // Returns once the creations, renames and removals so far would survive a power cut.
    virtual void SyncFolder() = 0;
};

} // namespace Engine
