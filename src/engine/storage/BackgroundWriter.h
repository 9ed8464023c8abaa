#pragma once

#include "engine/storage/Transaction.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine {

// Writes transactions on a thread of its own, so that no frame waits for the disk. Those that pile up in the meantime
// merge into one. A transaction that fails is kept and tried again a moment later.
class BackgroundWriter {
public:
    explicit BackgroundWriter(Disk& disk);
    // Gives whatever is still unwritten one more try.
    ~BackgroundWriter();

    void Submit(Transaction transaction);

    // Returns when all that was submitted is written, or when a fresh attempt at it has failed.
    void Wait();

    // Why writing began to fail. It is handed out once, however long the disk goes on failing.
    std::optional<std::string> TakeFailure();

private:
    void Work();
    void WritePending(std::unique_lock<std::mutex>& lock);

    Disk& _disk;
    std::mutex _mutex;
    std::condition_variable _changed;
    Transaction _pending;
    std::optional<std::string> _failure;
    bool _failing = false;
    bool _awaited = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Engine
