/*
 * Answers what can be seen and tapped in a world, from a stage of its nodes taken when the Screen
 * is built. Searches walk the staged nodes from back to front and keep the visible ones. Aiming
 * tries a grid of points on a node and asks the stage what a finger would hit at each, which gives
 * either a free point or the reason there is none. The text descriptions are built on the same
 * checks, so they agree with what a command can find.
 */
#include "playtest/screen.h"

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float faintestAlpha = 0.05F;
/// Fractions of a node's width and height to try a finger at, the best first.
constexpr std::array aimFractions{0.5F, 0.25F, 0.75F, 0.04F, 0.96F};

/// The node's place among its active siblings of the same name, and how many of them there are.
std::pair<int, int> rankAmongNamesakes(const Node& node) {
    // Inactive siblings take no number: of three nodes named "cell" with the second inactive, the
    // third gets rank 1 of 2. The node must have a parent.
    int rank = 0;
    int count = 0;
    for (const Node* sibling : node.parent()->children()) {
        if (sibling == &node) rank = count;
        if (sibling->activeSelf() && sibling->name == node.name) ++count;
    }
    return {rank, count};
}

// A bare name fits every namesake, while "cell[2]" fits only the one of that rank. The prefix is
// compared first, so that siblings are counted only for likely names. Needs a parent, as the
// ranking does.
bool answersTo(const Node& node, std::string_view name) {
    if (name == node.name) return true;
    return name.ends_with(']') && name.starts_with(node.name) &&
           name == cat(node.name, '[', rankAmongNamesakes(node).first, ']');
}

// Matches the last name of the pattern against the node, then the rest against each ancestor in
// turn, so names may be skipped anywhere. "good9/buyBtn" fits shop/good9/panel/buyBtn: buyBtn
// matches, panel fails for "good9", and the next ancestor succeeds. The root has no parent and so
// never matches.
bool pathMatches(const Node& node, std::string_view pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (!node.parent() || !answersTo(node, pattern.substr(slash + 1))) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (pathMatches(*ancestor, pattern.substr(0, slash))) return true;
    }
    return false;
}

std::string textOn(const Node& node) {
    const auto* text = node.get<Text>();
    return text && text->live() && text->color.a > faintestAlpha ? text->plainText() : "";
}

// The handler is returned as a Component, so that callers can ask for its node and compare it with
// others.
Component* tapHandlerOn(const Node& node) {
    for (const auto& component : node.components()) {
        if (component->live() && dynamic_cast<TapHandler*>(component.get())) return component.get();
    }
    return nullptr;
}

// Starts at the node itself. A null node gives null, so the result of a hit that found nothing can
// be passed straight in.
Component* tapHandlerAbove(const Node* node) {
    for (; node; node = node->parent()) {
        if (Component* handler = tapHandlerOn(*node)) return handler;
    }
    return nullptr;
}

/// The only text of a control, which `describe` puts on the control's own line.
const Node* captionOf(const Component* handler) {
    const std::vector<Text*> texts = handler ? handler->node().getAllInChildren<Text>() : std::vector<Text*>();
    return texts.size() == 1 ? &texts.front()->node() : nullptr;
}

// Handlers other than buttons and input fields count as enabled, and so does a null one, because
// the casts then give null.
bool disabled(const Component* handler) {
    if (const auto* button = dynamic_cast<const Button*>(handler)) return !button->interactable();
    const auto* field = dynamic_cast<const InputField*>(handler);
    return field && !field->interactable;
}

// The search starts at the parent, so a list is never taken to be inside itself; the recursion in
// visible and underAnotherWindow relies on this to end.
const ScrollView* listAround(const Node& node) {
    return node.parent() ? node.parent()->getInParents<ScrollView>() : nullptr;
}

std::string inQuotes(std::string text) {
    // Keeps a text of several lines on one line of the output. The search resumes at the
    // replacement, which holds no line break itself.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
    return cat('"', text, '"');
}

// An empty obstacle means that the point is free. When every point is blocked, the reason comes
// from the first one, the middle of the part in sight.
template <class Obstacle>
Aim firstFreePoint(const std::vector<Vec2>& points, Obstacle obstacleAt) {
    if (points.empty()) return {.obstacle = "is out of sight"};
    for (const Vec2 point : points) {
        if (obstacleAt(point).empty()) return {.point = point};
    }
    return {.obstacle = obstacleAt(points.front())};
}

}  // namespace

std::string pathOf(const Node& node) {
    if (!node.parent()) return "";
    // Unnamed nodes are left out of the path, which still matches because pathMatches may skip
    // ancestors.
    if (node.name.empty()) return pathOf(*node.parent());
    const auto [rank, namesakes] = rankAmongNamesakes(node);
    const std::string above = pathOf(*node.parent());
    return cat(above, above.empty() ? "" : "/", node.name, namesakes > 1 ? cat('[', rank, ']') : "");
}

Screen::Screen(World& world) : stage_(world.root()) {
    // The map points into the stage's own array, so that coverAt can compare two entries by
    // address to learn which is in front.
    for (const StagedNode& staged : stage_.nodes()) byNode_[staged.node] = &staged;
}

const StagedNode* Screen::staged(const Node& node) const {
    const auto found = byNode_.find(&node);
    return found == byNode_.end() ? nullptr : found->second;
}

bool Screen::visible(const StagedNode& staged) const {
    if (staged.alpha < faintestAlpha || staged.transform.determinant() == 0 || staged.node->doomed()) return false;
    // An entry of a list counts as visible when the list is, even if it is scrolled out of the
    // clip. Nested lists pass the question outwards.
    if (const ScrollView* list = listAround(*staged.node)) return visible(*this->staged(list->node()));
    // Grown a little, so that a node without a size, such as a figure's root, counts by its position.
    return !staged.transform.bounds(staged.rect).inset(-1).intersect(staged.clip).empty();
}

std::vector<Node*> Screen::find(const Target& target) const {
    std::vector<Node*> whole;
    std::vector<Node*> partial;
    for (const StagedNode& staged : stage_.nodes()) {
        Node& node = *staged.node;
        const std::string text = target.isText ? textOn(node) : "";
        const bool matches =
            target.isText ? text.find(target.pattern) != std::string::npos : pathMatches(node, target.pattern);
        // Exact texts win over partial ones: with "Play" and "Play again" both shown, the pattern
        // "Play" returns only the first. A path match always counts as whole.
        if (matches && visible(staged)) (!target.isText || text == target.pattern ? whole : partial).push_back(&node);
    }
    return whole.empty() ? partial : whole;
}

std::vector<Vec2> Screen::pointsOn(const Node& node) const {
    const StagedNode* place = staged(node);
    if (!place) return {};
    // The fractions apply to the part inside the clip. If only x from 60 to 100 shows, the columns
    // tried are 80, 70, 90, 61.6 and 98.4.
    const Rect inSight = place->transform.bounds(place->rect).intersect(place->clip);
    // Only a negative size means that nothing is left; a node of zero size still yields its
    // position.
    if (inSight.width() < 0 || inSight.height() < 0) return {};
    std::vector<Vec2> points;
    for (const float y : aimFractions) {
        for (const float x : aimFractions) points.push_back(inSight.at({x, y}));
    }
    return points;
}

const Node* Screen::coverAt(const Node& node, Vec2 point) const {
    const Node* hit = stage_.hit(point);
    // The staged nodes lie in one array, from back to front.
    return hit && !hit->isWithin(node) && staged(*hit) > staged(node) ? hit : nullptr;
}

// Compares the handler that a tap on the node should reach with the one that a tap at the point
// does reach. An icon drawn over a button's label is no obstacle, since both lead to the same
// button.
std::string Screen::obstacleToTap(const Node& node, Vec2 point) const {
    const Component* wanted = tapHandlerAbove(&node);
    const Component* reached = tapHandlerAbove(stage_.hit(point));
    // A node without a handler of its own, such as a panel, also accepts a tap that lands on a
    // control inside it.
    const bool reachesContent = reached && reached->node().isWithin(node) && !tapHandlerOn(node);
    const bool reachesWanted = wanted && reached == wanted;
    if (const Node* cover = coverAt(node, point); cover && !reachesWanted) return "is covered by " + pathOf(*cover);
    if (wanted && !reachesWanted && !reachesContent) return "takes no taps";
    return disabled(reached) ? "is disabled" : "";
}

Aim Screen::aimAt(const Node& node) const {
    return firstFreePoint(pointsOn(node), [&](Vec2 point) {
        const Node* cover = coverAt(node, point);
        return cover ? "is covered by " + pathOf(*cover) : "";
    });
}

Aim Screen::aimTapAt(const Node& node) const {
    return firstFreePoint(pointsOn(node), [&](Vec2 point) { return obstacleToTap(node, point); });
}

std::vector<Node*> Screen::tappable() const {
    std::vector<Node*> nodes;
    for (const StagedNode& staged : stage_.nodes()) {
        if (tapHandlerOn(*staged.node) && visible(staged)) nodes.push_back(staged.node);
    }
    return nodes;
}

bool Screen::underAnotherWindow(const Node& node) const {
    const ScrollView* list = listAround(node);
    // Entries scrolled out of sight have no point to aim at, so the list is asked in their place.
    if (list) return underAnotherWindow(list->node());
    return !aimAt(node).point;
}

std::string Screen::describe(bool withCovered) const {
    std::string lines;
    for (const StagedNode& staged : stage_.nodes()) {
        const Node& node = *staged.node;
        const Component* handler = tapHandlerOn(node);
        // A control's only text is printed on the control's line, so its own line is skipped. With
        // two or more texts there is no caption, and each gets a line.
        if (!handler && captionOf(tapHandlerAbove(&node)) == &node) continue;
        const Node* caption = captionOf(handler);
        const std::string text = textOn(caption ? *caption : node);
        const bool scrolls = node.get<ScrollView>() != nullptr;
        if ((text.empty() && !handler && !scrolls) || !visible(staged)) continue;
        const bool covered = underAnotherWindow(node);
        if (covered && !withCovered) continue;
        const char* kind = handler ? (disabled(handler) ? "off " : "tap ") : scrolls ? "drag" : "    ";
        lines +=
            cat(kind, ' ', pathOf(node), text.empty() ? "" : " " + inQuotes(text), covered ? " (covered)\n" : "\n");
    }
    return lines;
}

std::vector<std::string> Screen::overflowingTexts() const {
    std::vector<std::string> lines;
    for (const StagedNode& staged : stage_.nodes()) {
        const std::string text = textOn(*staged.node);
        // A non-empty text proves that the node has a Text component, so this test must come
        // before the component is used.
        if (text.empty() || !visible(staged) || !staged.node->get<Text>()->overflows()) continue;
        lines.push_back(cat(pathOf(*staged.node), ' ', inQuotes(text), " overflows its box"));
    }
    return lines;
}

}  // namespace playtest
