#pragma once

#include <stdexcept>

// A request the framework cannot serve: a service that is not registered, a pool name or tag
// that no pool has. Raised after the error line has gone to the log; the game does not catch it.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A registry entry asked for as a class it is not (two classes sharing a short name).
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
