/*
 * Gives a tracked object a counted record that can outlive it, through which lifetimes and handles
 * learn of its end, and holds retired objects until they are freed.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Context.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Graveyard {
    std::vector<std::unique_ptr<Tracked>> Objects;
};

} // namespace

Lifetime::Lifetime(const Tracked* owner) {
    if (!owner || owner->_expired)
        return;
    Record*& record = owner->_lifetime._record;
    // Made on first use. Its count starts at 1 for the owner's own share, so the first outside
    // lifetime makes it 2.
    if (!record)
        record = new Record;
    _record = record;
    ++_record->Users;
}

void Lifetime::Release() {
    if (--_record->Users == 0)
        delete _record;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    _expired = true;
    if (_lifetime._record)
        _lifetime._record->Alive = false;
    // Gives up the owner's share. After a `Revive` the next lifetime gets a new record, so old
    // handles stay empty.
    _lifetime = {};
}

void ThrowEmptyHandle() {
    throw std::runtime_error("An object is used that is missing or has been destroyed");
}

void Retire(std::unique_ptr<Tracked> object) {
    if (!object)
        return;
    object->Expire();
    Context::Get<Graveyard>().Objects.push_back(std::move(object));
}

void FreeRetired() {
    auto& objects = Context::Get<Graveyard>().Objects;
    while (!objects.empty()) {
        // Taken off the list first: its destructor may retire more.
        const std::unique_ptr<Tracked> last = std::move(objects.back());
        objects.pop_back();
    }
}

} // namespace Engine
