/*
 * Merges submitted transactions under a mutex and writes them on a separate thread with the mutex
 * released. One condition variable serves both directions: Submit, Wait and the destructor wake
 * the thread, which in turn answers Wait by clearing _awaited.
 */
#include "engine/storage/BackgroundWriter.h"

#include <chrono>
#include <utility>

namespace Engine {
namespace {

constexpr std::chrono::milliseconds RetryDelay{500};

} // namespace

// _thread is declared last, so everything that Work uses exists before it starts.
BackgroundWriter::BackgroundWriter(Disk& disk) : _disk(disk), _thread([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void BackgroundWriter::Submit(Transaction transaction) {
    {
        const std::lock_guard lock(_mutex);
        _pending.Absorb(std::move(transaction));
    }
    _changed.notify_all();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(_mutex);
    _awaited = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_awaited; });
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void BackgroundWriter::Work() {
    std::unique_lock lock(_mutex);
    for (bool last = false; !last;) {
        // After a failure _pending is not empty, so the other wait would return at once and retry
        // without pause. A new Submit does not shorten the delay, but Wait and the destructor do.
        if (_failing)
            _changed.wait_for(lock, RetryDelay, [this] { return _awaited || _stopping; });
        else
            _changed.wait(lock, [this] { return _awaited || _stopping || !_pending.IsEmpty(); });

        // Requests that arrive during the write are served by the next round, which sees all that came before them.
        const bool awaited = _awaited;
        // Read before the write, so stopping still allows one last attempt.
        last = _stopping;
        if (!_pending.IsEmpty())
            WritePending(lock);
        if (awaited) {
            _awaited = false;
            _changed.notify_all();
        }
    }
}

void BackgroundWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    Transaction transaction = std::exchange(_pending, {});
    const bool failedBefore = _failing;
    std::optional<std::string> failure;

    lock.unlock();
    try {
        if (failedBefore)
            Transaction::Recover(_disk);
        transaction.WriteTo(_disk);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lock.lock();

    _failing = failure.has_value();
    if (!_failing)
        return;
    // The failed transaction is older, so it absorbs what arrived meanwhile, as Submit would have
    // done.
    transaction.Absorb(std::move(_pending));
    _pending = std::move(transaction);
    if (!failedBefore)
        _failure = std::move(failure);
}

} // namespace Engine
