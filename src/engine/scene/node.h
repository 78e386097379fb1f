#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layout.h"

namespace engine {

/// Whether a search enters inactive nodes.
enum class Search { ActiveOnly, All };

/// A rectangle in the scene tree. It owns its components and its children.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;

    /// An offset from the place that the layout gives the node.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// A further scale that belongs to the node's button, so that presses and tweens never fight over `scale`.
    float pressScale = 1;
    /// While a tween or an animator changes `scale`, the largest that it takes the node to, else zero. Pictures and
    /// glyphs beneath are chosen for their size there (up to twice the size shown), and as if a button pressed smaller
    /// were not, so that a panel popping in or a button pressed is not read and rasterised again in each size it passes
    /// through; and while they are drawn smaller, those of that size are asked for ahead if it grows to it.
    Vec2 sizingScale;
    /// Whether the node is on its way to `sizingScale` rather than from it: a panel popping in, not one shrinking away,
    /// whose pictures at rest are not coming back and make room for what comes next.
    bool growsToSizing = false;

    // These reach the node's whole subtree.
    /// A node of alpha 0 is invisible but still takes room and taps.
    float alpha = 1;
    /// While the node is invisible by its alpha, the pictures that it and those beneath would draw are asked for
    /// ahead, to be ready when it shows, as a panel's are while it waits to pop up. Meanwhile it takes no taps, and
    /// lets none through to what it covers, as it will once it shows.
    bool preparesPictures = false;
    bool grey = false;
    bool clipsChildren = false;
    /// How far inside the node's rectangle its children are cut off.
    float clipInset = 0;
    /// How far past the edges where a clipping node cuts its children off their pictures are asked for ahead, though
    /// not drawn, so as to be ready when they come into sight: a list sets it on the side that it moves towards. Where
    /// the clip lies within a clipping node above, that one's edge on the same side goes as far out with it.
    Insets picturesAheadBeyond;
    /// When false, taps pass through the subtree to whatever is behind it.
    bool takesInput = true;
    /// Higher orders are drawn over, and hit before, lower ones. None: the parent's.
    std::optional<int> sortingOrder;

    /// Taps on the node's rectangle stop here. Buttons and scroll views set it on their node.
    bool blocksTaps = false;

    void setScale(float uniform) { scale = {uniform, uniform}; }

    // The tree.
    Node& addChild(std::string childName);
    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// A descendant, active or not, by a path of names such as "header/title".
    Node* find(std::string_view path) const;
    /// The names from the scene down to this node, joined by "/".
    std::string path() const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    /// Keeps the node's own position, scale and layout.
    void setParent(Node& newParent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront();
    /// Counts up as nodes are made.
    std::uint64_t serial() const { return serial_; }

    void setActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// The node and its subtree go at the end of the frame.
    void destroy();
    /// Deactivates the children now, so that they take no room, and destroys them.
    void destroyChildren();
    bool doomed() const { return doomed_; }

    // Components.
    /// Adds a component and builds it; on an active node it then wakes at once.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        adopt(component);
        return *component;
    }
    /// Runs `builder` with this subtree dormant, then wakes what it made.
    void buildDormant(const Action& builder);
    bool dormant() const;

    template <class T>
    T* get() const {
        return static_cast<T*>(findOwn(&castTo<T>));
    }
    /// Searches this node, then its subtree depth first. The node itself is searched even when inactive.
    template <class T>
    T* getInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(findBelow(&castTo<T>, search));
    }
    template <class T>
    std::vector<T*> getAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        collectBelow(&castTo<T>, search, found);
        std::vector<T*> result(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) result[i] = static_cast<T*>(found[i]);
        return result;
    }
    /// Searches this node, then its ancestors.
    template <class T>
    T* getInParents(Search search = Search::All) const {
        return static_cast<T*>(findAbove(&castTo<T>, search));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Geometry. Reading it brings the layout up to date first.
    const Layout& layout() const { return layout_; }
    Layout& editLayout();
    /// Call when a component's preferred size has changed.
    void invalidateLayout();
    void setSize(Vec2 size);
    /// Pins the node's own `anchor` point to the same point of its parent, outside any flow.
    void anchorAt(Vec2 anchor, Vec2 offset = {});
    /// Covers the parent, outside any flow.
    void stretch(Insets margin = {});

    Vec2 size() const;
    /// In the node's own space, whose origin is its pivot.
    Rect rect() const;
    /// The pivot in the parent's space.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 point);
    /// The pivot on the canvas.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 point);
    Rect worldRect() const;
    /// From the node's own space to the canvas.
    Transform worldTransform() const;
    /// How many of the screen's pixels a unit of the node's own space spans, along the longer of its axes.
    float pixelsPerUnit() const;
    /// The size that the node asks for when it may be this wide.
    Vec2 measure(float availableWidth) const;

private:
    friend class World;
    friend class Stage;
    friend class LayoutPass;

    using Cast = void* (*)(Component*);
    template <class T>
    static void* castTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    struct Measurement {
        float availableWidth = -1;
        Vec2 size;
    };

    Node(std::string name, Node* parent);

    void adopt(Component* component);
    void* findOwn(Cast cast) const;
    void* findBelow(Cast cast, Search search) const;
    void* findAbove(Cast cast, Search search) const;
    void collectBelow(Cast cast, Search search, std::vector<void*>& found) const;
    std::unique_ptr<Node> detach();
    void refreshActivity();
    void propagateActivity();
    void reconcile();
    void retire();
    void refreshLayout() const;
    Rect placedRect() const { return {-(size_ * layout_.pivot), size_ - size_ * layout_.pivot}; }
    Transform localTransform() const { return Transform::of(origin_ + position, rotation, scale); }

    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_;
    int builders_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;

    Layout layout_;
    Vec2 origin_;
    Vec2 size_;
    bool layoutDirty_ = true;
    /// A flow measures a child at the room it has and again at the width it gives.
    mutable std::array<Measurement, 2> measurements_;
};

}  // namespace engine
