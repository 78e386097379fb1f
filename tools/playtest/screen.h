#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/stage.h"

namespace engine {
class World;
}

namespace playtest {

/// What a command points at: a shown text, or the end of a node's path.
///
/// A path may leave out the names in between ("good9/buyBtn"), and "cell[2]" is the third active sibling of that
/// name. A text matches whole where it can, and otherwise as a piece of a longer one.
struct Target {
    std::string pattern;
    bool isText = false;

    std::string description() const { return isText ? '"' + pattern + '"' : pattern; }
};

/// Where a finger can reach a node, or why it cannot.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};

/// What a player sees of a world at one moment. It is stale after the next frame or input.
class Screen {
public:
    explicit Screen(engine::World& world);

    /// The visible nodes that match, from back to front. Those scrolled out of a list count, as do covered ones.
    std::vector<engine::Node*> find(const Target& target) const;
    /// A point of the node with nothing in front of it.
    Aim aimAt(const engine::Node& node) const;
    /// A point at which a tap would reach the node's own, enabled, handler.
    Aim aimTapAt(const engine::Node& node) const;
    /// The visible nodes that have a tap handler, whether or not they can be reached.
    std::vector<engine::Node*> tappable() const;

    /// One line for each text and each control. What lies under another window is left out unless `withCovered`.
    std::string describe(bool withCovered) const;
    /// One line for each visible text that does not fit its box.
    std::vector<std::string> overflowingTexts() const;

private:
    const engine::StagedNode* staged(const engine::Node& node) const;
    bool visible(const engine::StagedNode& staged) const;
    std::vector<engine::Vec2> pointsOn(const engine::Node& node) const;
    const engine::Node* coverAt(const engine::Node& node, engine::Vec2 point) const;
    std::string obstacleToTap(const engine::Node& node, engine::Vec2 point) const;
    bool underAnotherWindow(const engine::Node& node) const;

    engine::Stage stage_;
    std::unordered_map<const engine::Node*, const engine::StagedNode*> byNode_;
};

/// The node's path as a target, with an index wherever siblings share a name.
std::string pathOf(const engine::Node& node);

}  // namespace playtest
