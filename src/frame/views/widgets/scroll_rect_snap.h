#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Mixed into a component that wants to know a snapping view's current page.
class PageReceiver {
public:
    virtual void REC_ScrollRectChangeToIndex(int index) = 0;

protected:
    ~PageReceiver() = default;
};

/// Makes the horizontal scroll view of its node snap to the page nearest the middle. The pages are the content's
/// children; pad the content so that the first and the last can reach the middle.
class ScrollRectSnap : public Component {
public:
    /// For each page, the content's x that centres it.
    std::vector<float> points;
    /// The current page.
    int tarIndex = 0;
    /// Its receivers are told of each new page. Without it: those of the view's node and its ancestors.
    Ref<Node> target;

    void OnDrag();
    void DragEnd();
    void MoveNext();
    void MovePrevious();
    void MoveTo(int index);
    /// Call after pages were added, removed or moved.
    void RefreshPoints();
    void EndLerp() { gliding_ = false; }
    /// The lower index wins a tie.
    static int FindNearest(float value, std::span<const float> among);

    void start() override;
    void update() override;

private:
    ScrollView& scroll() const;
    void followContent();
    void glide();
    void announce();
    void stylePages(bool atOnce) const;

    int lastIndex_ = -1;
    float targetH_ = 0;
    bool gliding_ = false;
    bool isMovingByButton_ = false;
};

}  // namespace game
