#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace engine {

class Image;

/// A skeleton in its rest pose, with its animations.
struct Rig {
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        std::string sprite;
    };
    /// Positions and rotations add to the rest pose, scales multiply it, and alpha replaces it.
    struct Track {
        int bone;
        Property property;
        Curve curve;
    };
    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::vector<Bone> bones;
    std::map<std::string, Animation, std::less<>> animations;
};

/// A bone of an `Armature`, and what is shown on it.
class Slot : public Component {
public:
    /// Hangs a node on the bone in place of what it showed, behind the bone's child bones.
    void setDisplay(Node& display);
    Node* display() const { return display_.get(); }

private:
    Ref<Node> display_;
};

/// An animated figure: one node for each bone of a rig, so it is clipped, faded and sorted like everything else.
class Armature : public Component {
public:
    static constexpr int endless = 0;

    /// `rigPath` is a resource such as "Rigs/knight".
    explicit Armature(std::string_view rigPath);

    float speed = 1;

    /// None when the rig has no such bone.
    Slot* slot(std::string_view name) const;
    /// Plays `times` times and holds the last pose. An unknown name is reported.
    void play(std::string_view name, int times = endless);
    /// Poses the animation at a fraction of its length and stays there.
    void stopAt(std::string_view name, float progress);
    /// Holds the pose of the moment exactly.
    void stop();
    bool playing() const { return playing_; }
    /// The animation played last.
    const std::string& animationName() const { return animationName_; }

    void build(Node& root) override;
    void update() override;
    void paint(Painter& painter) const override;

private:
    /// Where a bone stands, relative to its parent bone.
    struct Joint {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };

    void pose(float time) const;
    void posed(float time, std::vector<Joint>& joints) const;
    void apply(const std::vector<Joint>& joints) const;
    /// Whether the pose would move a picture of the figure on the screen by a pixel or more in an endless loop, or by
    /// half a pixel in an animation that ends, or change the opacity of a bone that shows something by half a level,
    /// against the pose that the bones hold.
    bool showsDifferently(const std::vector<Joint>& joints) const;

    const Rig& rig_;
    std::vector<Ref<Slot>> slots_;
    const Rig::Animation* animation_ = nullptr;
    std::string animationName_;
    float time_ = 0;
    int timesLeft_ = endless;
    bool playing_ = false;
    /// The last frame recorded with the figure in it.
    mutable std::int64_t drawn_ = -1;
    mutable std::vector<Joint> next_;
    mutable std::vector<Transform> held_;
    mutable std::vector<Transform> moved_;
};

}  // namespace engine
