#pragma once

#include "drive/Session.h"

#include <random>
#include <string>
#include <vector>

namespace Drive {

// Plays a running battle without a plan: taps, drags (off the screen too), pauses, clock jumps, restarts and crashes.
// The same seed gives the same moves.
class RandomPlayer {
public:
    RandomPlayer(Session& session, unsigned seed) : _session(session), _dice(seed) {}

    // Makes one move, which ends with the pointer up, and tells what it was.
    std::string Move();

private:
    int Roll(int sides);
    Point Anywhere();
    Point OffScreen();
    Point OnWarrior();
    Point OnButton();
    // Anywhere when there is none.
    Point OneOf(const std::vector<Point>& points);
    void Carry(Point to);
    void StartAgain();

    Session& _session;
    std::mt19937 _dice;
};

// What is wrong with the field while the pointer is up: units that share a cell, hang in the hand or stay pushed aside.
std::vector<std::string> FieldFaults();

} // namespace Drive
