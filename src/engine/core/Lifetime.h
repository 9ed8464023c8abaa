#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace Engine {

class Tracked;

// Tells whether a tracked object is still alive, also after its memory is gone. Tweens, routines and delegates take one
// as their owner: pass `this`. A default lifetime has always been over.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked* owner);
    Lifetime(const Tracked& owner) : Lifetime(&owner) {}
    Lifetime(const Lifetime& other) : _record(other._record) {
        if (_record)
            ++_record->Users;
    }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifetime() {
        if (_record)
            Release();
    }

    bool IsAlive() const { return _record && _record->Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct Record {
        int Users = 1;
        bool Alive = true;
    };
    void Release();

    Record* _record = nullptr;
};

// The base of everything that others may point at, listen for or animate while it can end at any moment. When it
// expires, at the latest in its destructor, its handles read as empty and its delegates, tweens and routines stop.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // Ends the object for everybody else, ahead of its destructor.
    void Expire();
    bool IsExpired() const { return _expired; }

protected:
    void Revive() { _expired = false; }

private:
    friend class Lifetime;
    mutable Lifetime _lifetime;
    bool _expired = false;
};

// An owner for things that end together before their maker does, such as all that one tutorial step has started.
class Scope final : public Tracked {
public:
    // Ends everything owned so far; the scope can then own new things.
    void Reset() {
        Expire();
        Revive();
    }
};

[[noreturn]] void ThrowEmptyHandle();

// A weak pointer to a tracked object: it reads as empty once its target is gone, and going through it then throws.
// T may be incomplete wherever the handle is only kept, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _lifetime(target) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive())
            ThrowEmptyHandle();
        return *_target;
    }
    // The target's lifetime, for making it the owner of something.
    const Lifetime& Life() const { return _lifetime; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

// Expires an object now and frees it at the end of the frame, so that a method of it that is running can finish.
void Retire(std::unique_ptr<Tracked> object);
// Frees all retired objects. The runtime calls it once a frame.
void FreeRetired();

} // namespace Engine
