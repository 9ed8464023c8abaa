#pragma once

#include "game/data/Data.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <system_error>

// What the long scenarios of the whole game ask of it.
namespace Testing {

// Short in an ordinary run, and of their full length under scripts/endure.
inline int Length(int ordinary, int full) {
    return std::getenv("QUILLMERE_FULL_LENGTH") ? full : ordinary;
}

inline int CurrentLevel() {
    return Quillmere::Data::Meta().CurrentLevel.Value();
}

inline bool IsBattleRunning() {
    using Quillmere::Data;
    return Data::Exists() && Data::Battle().Empty.World && Data::Battle().Empty.GameStarted.Value();
}

// A value in memory that a forked child shares with the test, which reads it once the child has gone.
template <class T>
class SharedWithChild {
public:
    SharedWithChild() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        _value = new (memory) T{};
    }
    ~SharedWithChild() {
        _value->~T();
        munmap(_value, sizeof(T));
    }
    SharedWithChild(const SharedWithChild&) = delete;
    SharedWithChild& operator=(const SharedWithChild&) = delete;

    T& operator*() const { return *_value; }

private:
    T* _value;
};

} // namespace Testing
