/*
 * Carries out the Disk operations with POSIX calls relative to one open folder, whose descriptor
 * also holds the lock. A missing file is an ordinary result for Exists, Read and Remove. Failures
 * that count go to Fail, which takes the reason from errno, so nothing that could change errno may
 * come between the failed call and Fail.
 */
#include "engine/storage/FolderDisk.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

int OpenWritableFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // A folder without write permission can still be opened for reading, so the permission is
        // asked for first. Whichever of the two calls fails leaves its reason in errno.
        const int directory =
            access(folder.c_str(), W_OK | X_OK) == 0 ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (directory >= 0)
            return directory;
        error.assign(errno, std::generic_category());
    }
    throw std::system_error(error, fmt::format("The data folder {} cannot be written", folder));
}

} // namespace

// A failed open leaves a negative number, which must not be closed. For the folder's descriptor,
// closing also gives up the lock.
FolderDisk::Descriptor::~Descriptor() {
    if (_number >= 0)
        close(_number);
}

// The folder is opened from _folder, which is declared before _directory and therefore already
// set. LOCK_NB makes a second instance fail at once instead of waiting for the first.
FolderDisk::FolderDisk(std::string folder) : _folder(std::move(folder)), _directory(OpenWritableFolder(_folder)) {
    // A file system that knows no locks fails in another way, and is no reason to keep the player out.
    if (flock(_directory, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("The data folder {} is in use: the game is already running", _folder));
}

bool FolderDisk::Exists(const std::string& name) {
    if (faccessat(_directory, name.c_str(), F_OK, 0) == 0)
        return true;
    if (errno != ENOENT)
        Fail("look for", name);
    return false;
}

std::optional<std::string> FolderDisk::Read(const std::string& name) {
    if (!Exists(name))
        return std::nullopt;
    const Descriptor file(openat(_directory, name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file < 0)
        Fail("open", name);

    std::string bytes;
    std::array<char, 16384> block;
    // Zero means the end of the file and ends the loop. An error is -1, which enters the body,
    // where an interrupted call is simply repeated.
    while (const ssize_t count = read(file, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read", name);
    }
    return bytes;
}

void FolderDisk::Write(const std::string& name, std::string_view bytes) {
    const Descriptor file(openat(_directory, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file < 0)
        Fail("create", name);
    // One call may take only part of the bytes: if 4096 of 10000 are written, the next round goes
    // on with the remaining 5904.
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write", name);
    }
    // This covers the content; a newly created name needs SyncFolder as well.
    if (fsync(file) != 0)
        Fail("sync", name);
}

void FolderDisk::Rename(const std::string& from, const std::string& to) {
    if (renameat(_directory, from.c_str(), _directory, to.c_str()) != 0)
        Fail("replace", to);
}

void FolderDisk::Remove(const std::string& name) {
    if (unlinkat(_directory, name.c_str(), 0) != 0 && errno != ENOENT)
        Fail("remove", name);
}

void FolderDisk::SyncFolder() {
    // EINVAL: this file system cannot sync a folder.
    if (fsync(_directory) != 0 && errno != EINVAL)
        Fail("sync", "");
}

void FolderDisk::Fail(std::string_view action, const std::string& name) const {
    // Taken first, because formatting the message could overwrite errno.
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, fmt::format("Cannot {} {}/{}", action, _folder, name));
}

} // namespace Engine
