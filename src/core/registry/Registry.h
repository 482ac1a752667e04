#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Puts a registry back as it was when the scope began, once it ends: a test registers a game of
// its own inside one, and no test after it (they run shuffled) ever sees that game.
class RegistryScope {
public:
    explicit RegistryScope(std::function<void()> restore) : restore(std::move(restore)) {}
    RegistryScope(RegistryScope&& other) noexcept : restore(std::exchange(other.restore, {})) {}
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;
    RegistryScope& operator=(RegistryScope&&) = delete;
    ~RegistryScope() {
        if (restore) {
            restore();
        }
    }

private:
    std::function<void()> restore;
};

// Rows the shared flow and the games register at start-up, kept in the order they came: the
// sound bank numbers its sounds and the menu lays out its buttons in that order. A row registered
// under a name that is there already takes the old row's place, so content registered twice is
// still there once, where it first stood.
template <class Row>
class Registry {
public:
    using NameOf = const std::string& (*)(const Row&);
    explicit Registry(NameOf nameOf) : nameOf(nameOf) {}

    void Add(Row row) {
        for (Row& old : rows) {
            if (nameOf(old) == nameOf(row)) {
                old = std::move(row);
                return;
            }
        }
        rows.push_back(std::move(row));
    }

    const std::vector<Row>& Rows() const { return rows; }

    // The row of `name`, or null.
    const Row* Find(const std::string& name) const {
        for (const Row& row : rows) {
            if (nameOf(row) == name) {
                return &row;
            }
        }
        return nullptr;
    }

    // Rows as Rows() gave them earlier, back in their place.
    void Restore(std::vector<Row> saved) { rows = std::move(saved); }

private:
    NameOf nameOf;
    std::vector<Row> rows;
};
