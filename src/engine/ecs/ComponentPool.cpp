/*
 * Keeps component slots in pages of raw bytes and records beside them which entity generation
 * holds each slot. Attaching and detaching change that record first and then tell the match lists,
 * so a list that asks the pool sees the new state.
 */
#include "engine/ecs/ComponentPool.h"

#include "engine/ecs/MatchList.h"

namespace Engine {

ComponentPool::~ComponentPool() {
    for (std::byte* page : _pages) {
        for (std::size_t slot = 0; page && slot < PageSlots; ++slot)
            _type->Destruct(page + slot * _type->Size);
        delete[] page;
    }
}

void ComponentPool::Attach(Entity entity) {
    const auto number = static_cast<std::size_t>(entity.Number);
    // Grows in whole pages: number 70 makes room for 128 owners.
    if (number >= _owners.size())
        _owners.resize((number / PageSlots + 1) * PageSlots);
    if (_type->Size != 0)
        MakePageFor(number);

    _owners[number] = entity.Generation;
    for (MatchList* list : _lists)
        list->OnChanged(entity, *this);
}

void ComponentPool::Detach(Entity entity) {
    // Only the mark goes; the component itself is not destructed here.
    _owners[static_cast<std::size_t>(entity.Number)] = 0;
    for (MatchList* list : _lists)
        list->OnChanged(entity, *this);
}

void ComponentPool::MakePageFor(std::size_t number) {
    _pages.resize(_owners.size() / PageSlots);
    std::byte*& page = _pages[number / PageSlots];
    if (page)
        return;
    page = new std::byte[PageSlots * _type->Size];
    // All slots are constructed at once, held or not, which is why the destructor can destruct
    // every slot of a page.
    for (std::size_t slot = 0; slot < PageSlots; ++slot)
        _type->Construct(page + slot * _type->Size);
}

} // namespace Engine
