#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The members of one kind that are taking part right now, such as the enabled colliders, in the order in which they
// joined. Each member keeps a Seat, which leaves by itself when the member dies. Members may join and leave during a
// walk; one that joins is met from the next walk on.
template <class T>
class Roster {
public:
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Leave() {
            if (!_roster)
                return;
            _roster->_places[_index] = {};
            ++_roster->_vacancies;
            _roster = nullptr;
        }
        bool IsTaken() const { return _roster != nullptr; }

    private:
        friend class Roster;
        Roster* _roster = nullptr;
        std::size_t _index = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() {
        for (const Place& place : _places)
            if (place.Member)
                place.Holder->_roster = nullptr;
    }

    // Does nothing when the seat is taken already.
    void Join(T& member, Seat& seat) {
        if (seat.IsTaken())
            return;
        if (_vacancies > _places.size() / 2)
            CloseUp();
        seat._roster = this;
        seat._index = _places.size();
        _places.push_back({&member, &seat});
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseUp();
        const Walk walk(_walks);
        for (std::size_t i = 0, count = _places.size(); i < count; ++i)
            if (T* member = _places[i].Member)
                visit(*member);
    }

    std::size_t Count() const { return _places.size() - _vacancies; }

private:
    struct Place {
        T* Member = nullptr;
        Seat* Holder = nullptr;
    };
    struct Walk {
        explicit Walk(int& walks) : Walks(++walks) {}
        ~Walk() { --Walks; }
        int& Walks;
    };

    void CloseUp() {
        if (_vacancies == 0 || _walks > 0)
            return;
        std::erase_if(_places, [](const Place& place) { return !place.Member; });
        for (std::size_t i = 0; i < _places.size(); ++i)
            _places[i].Holder->_index = i;
        _vacancies = 0;
    }

    std::vector<Place> _places;
    std::size_t _vacancies = 0;
    int _walks = 0;
};

} // namespace Engine
