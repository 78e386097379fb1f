/*
 * Keeps the scene tree: parents own their children and components, and changes to the tree keep
 * the activity flags, component states and layout marks in step. A change in activity first
 * updates the flags of the subtree and then reconciles its components, unless a builder is running
 * at or above the node. Layout changes mark the node and its ancestors as stale, and geometry
 * reads have `LayoutPass` bring the rectangles up to date before they use them.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/layout_pass.h"
#include "engine/scene/world.h"

namespace engine {

Node::Node(std::string name, Node* parent)
    : name(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {
    static std::uint64_t made = 0;
    serial_ = made++;
}

Node::~Node() = default;

Node& Node::addChild(std::string childName) {
    invalidateLayout();
    // The constructor is private, so `std::make_unique` could not call it.
    return *children_.emplace_back(new Node(std::move(childName), this));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> result;
    result.reserve(children_.size());
    for (const auto& child : children_) result.push_back(child.get());
    return result;
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // Just the first child of a name is followed. With two children called "row", "row/icon"
        // is looked up in the first alone.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

std::string Node::path() const {
    if (!parent_) return {};
    const std::string above = parent_->path();
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// Needs a parent. `parent_` stays as it was, so that `setSiblingIndex` can put the node back; the
// caller must keep the result, or the node dies with it.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_->invalidateLayout();
    return self;
}

void Node::setParent(Node& newParent) {
    // Checked before `detach`, so a refused move leaves the tree unchanged. The node itself is
    // refused as a parent too.
    if (newParent.isWithin(*this)) throw std::logic_error(path() + " cannot become its own descendant");
    std::unique_ptr<Node> self = detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    // `detach` has marked the old ancestors; this marks the new ones, which is why `parent_` must
    // already be set.
    invalidateLayout();
    refreshActivity();
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    std::unique_ptr<Node> self = detach();
    auto& siblings = parent_->children_;
    // The index counts without the node itself, as it has been taken out. `bringToFront` on one of
    // three children passes 3, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::bringToFront() {
    setSiblingIndex(parent_->childCount());
}

void Node::setActive(bool active) {
    if (active == std::exchange(active_, active)) return;
    invalidateLayout();
    refreshActivity();
}

void Node::refreshActivity() {
    // All flags are settled before the first component is called, so callbacks see the whole
    // subtree in its new state.
    propagateActivity();
    if (!dormant()) reconcile();
}

void Node::propagateActivity() {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Where the result stays the same, the flags further down cannot change either.
    if (active == std::exchange(activeInHierarchy_, active)) return;
    for (const auto& child : children_) child->propagateActivity();
}

void Node::reconcile() {
    // A builder is still at work here; `buildDormant` reconciles when it is done.
    if (builders_ > 0) return;
    // Callbacks may add components and move children meanwhile.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->reconcile();
    for (Node* child : children()) {
        if (child->active_) child->reconcile();
    }
}

void Node::destroy() {
    if (!std::exchange(doomed_, true)) world().condemn(*this);
}

void Node::destroyChildren() {
    for (Node* child : children()) {
        child->setActive(false);
        child->destroy();
    }
}

void Node::retire() {
    // Set first, so that a callback that calls `destroy` meanwhile does not condemn the node
    // again.
    doomed_ = true;
    setActive(false);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->retire();
    for (Node* child : children()) child->retire();
}

void Node::adopt(Component* component) {
    components_.emplace_back(component);
    component->node_ = this;
    invalidateLayout();
    // The component already has its node when it is built, and nothing wakes half built, even if
    // `build` adds further components.
    buildDormant([this, component] { component->build(*this); });
}

void Node::buildDormant(const Action& builder) {
    // A count, not a flag, because builders nest: an inner one ends without waking anything and
    // the outermost reconciles. If a builder throws, the count is restored but nothing is woken
    // here.
    ++builders_;
    try {
        builder();
    } catch (...) {
        --builders_;
        throw;
    }
    --builders_;
    if (!dormant()) reconcile();
}

bool Node::dormant() const {
    return builders_ > 0 || (parent_ && parent_->dormant());
}

// `cast` has turned its result from a `T*` into a `void*`, so callers must cast it back to that
// same `T`.
void* Node::findOwn(Cast cast) const {
    for (const auto& component : components_) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

void* Node::findBelow(Cast cast, Search search) const {
    if (void* found = findOwn(cast)) return found;
    for (const auto& child : children_) {
        if (search == Search::ActiveOnly && !child->active_) continue;
        if (void* found = child->findBelow(cast, search)) return found;
    }
    return nullptr;
}

void* Node::findAbove(Cast cast, Search search) const {
    // With `ActiveOnly` an inactive node is passed over, but the search still goes on above it.
    void* found = search == Search::All || activeInHierarchy_ ? findOwn(cast) : nullptr;
    return found || !parent_ ? found : parent_->findAbove(cast, search);
}

void Node::collectBelow(Cast cast, Search search, std::vector<void*>& found) const {
    for (const auto& component : components_) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
        if (search == Search::All || child->active_) child->collectBelow(cast, search, found);
    }
}

Layout& Node::editLayout() {
    invalidateLayout();
    return layout_;
}

void Node::invalidateLayout() {
    // Does not stop at a node that is already dirty: `measure` can fill the cache of a dirty node,
    // and a stale size would then survive above.
    for (Node* node = this; node; node = node->parent_) {
        node->layoutDirty_ = true;
        node->measurements_ = {};
    }
}

void Node::setSize(Vec2 size) {
    if (layout_.width == size.x && layout_.height == size.y) return;
    editLayout().width = size.x;
    layout_.height = size.y;
}

void Node::anchorAt(Vec2 anchor, Vec2 offset) {
    editLayout().floating = true;
    // Pivot and anchor are the same fraction, so equal points meet: `TopRight` with an offset of
    // {-10, -10} puts the corner 10 in and 10 down from the parent's.
    layout_.anchorMin = layout_.anchorMax = layout_.pivot = anchor;
    position = offset;
}

void Node::stretch(Insets margin) {
    editLayout().floating = true;
    layout_.anchorMin = Anchor::BottomLeft;
    layout_.anchorMax = Anchor::TopRight;
    layout_.margin = margin;
}

void Node::refreshLayout() const {
    // The layout's results are a cache, so bringing them up to date does not change the node as callers see it.
    LayoutPass::refresh(const_cast<Node&>(*this));
}

Vec2 Node::size() const {
    refreshLayout();
    return size_;
}

Rect Node::rect() const {
    refreshLayout();
    return placedRect();
}

Vec2 Node::localPosition() const {
    refreshLayout();
    return origin_ + position;
}

void Node::setLocalPosition(Vec2 point) {
    refreshLayout();
    // Kept as an offset from the layout's place, so the node moves along when a later layout moves
    // its origin.
    position = point - origin_;
}

Vec2 Node::worldPosition() const {
    return worldTransform().origin;
}

void Node::setWorldPosition(Vec2 point) {
    // Needs a parent, whose inverse transform takes the canvas point into the space of
    // `localPosition`.
    setLocalPosition(parent_->worldTransform().inverse()(point));
}

Rect Node::worldRect() const {
    // Comes first because it refreshes the layout, and `placedRect` reads the stored size as it
    // is.
    const Transform transform = worldTransform();
    return transform.bounds(placedRect());
}

Transform Node::worldTransform() const {
    // This refreshes the ancestors too, so the loop can use their transforms directly.
    // `pressScale` is not part of the result.
    refreshLayout();
    Transform result = localTransform();
    for (const Node* above = parent_; above; above = above->parent_) result = above->localTransform() * result;
    return result;
}

float Node::pixelsPerUnit() const {
    const Transform toCanvas = worldTransform();
    return std::max(toCanvas.xAxis.length(), toCanvas.yAxis.length()) * world().pixelsPerUnit();
}

Vec2 Node::measure(float availableWidth) const {
    for (const Measurement& known : measurements_) {
        if (known.availableWidth == availableWidth) return known.size;
    }
    const Vec2 size = LayoutPass::measure(*this, availableWidth);
    // The newest result goes first and the older of the two is dropped; `measurements_[0]` is
    // copied before the array is overwritten.
    measurements_ = {Measurement{availableWidth, size}, measurements_[0]};
    return size;
}

}  // namespace engine
