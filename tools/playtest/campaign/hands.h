#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "playtest/driver.h"

namespace playtest::campaign {

/// A control could not be reached. A tutorial that leads elsewhere does that too, so the errand is worth another try.
struct Blocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Taps at a person's pace, and deals with whatever pops up in between: tutorials, dialogs, alerts and offers.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    /// Throws `Blocked` when the target stays out of reach.
    void tap(const std::string& path);
    void tap(const engine::Node& node) { tap(pathOf(node)); }
    /// Taps the first that can be reached at this moment. False when none can.
    bool tapAny(std::initializer_list<std::string_view> paths);
    /// Taps the shown cell of that class which `wanted` picks.
    template <class Cell, class Test>
    void tapCell(const engine::Node& list, Test wanted, std::string_view button = {}) {
        for (const Cell* cell : list.getAllInChildren<Cell>()) {
            if (wanted(*cell)) return tap(engine::cat(pathOf(cell->node()), button.empty() ? "" : "/", button));
        }
        throw Blocked(pathOf(list) + " lacks the wanted cell");
    }

    void wait(double seconds) { driver_.wait(seconds); }
    /// Answers one spotlight, line of dialog or alert. False when there is none.
    bool answerInterruption();
    /// Closes windows, and leaves a battle that a tutorial began, until the target can be reached.
    void backTo(const std::string& path);
    void goHome() { backTo("gameStartBtn"); }
    /// Waits out the loading screen.
    void awaitScene(std::string_view name);

private:
    bool canReach(const std::string& path);
    bool followGuidance();

    Driver& driver_;
};

}  // namespace playtest::campaign
