#include "engine/animation/armature.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/output/painter.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

/// How far the map of these columns moves a point at most, for its distance from the origin.
float largestStretch(Vec2 x, Vec2 y) {
    const float squares = x.x * x.x + x.y * x.y + y.x * y.x + y.y * y.y;
    const float determinant = x.x * y.y - x.y * y.x;
    return std::sqrt((squares + std::sqrt(std::max(0.F, squares * squares - 4 * determinant * determinant))) / 2);
}

/// How far from the origin of the parent's space the node and what hangs on it reach, the parent's space being mapped
/// by `above`.
float reachOf(const Node& node, const Transform& above) {
    const Transform placed = above * Transform::of(node.localPosition(), node.rotation, node.scale);
    const Rect rect = node.rect();
    float reach = 0;
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        reach = std::max(reach, placed(corner).length());
    }
    for (int child = 0; child < node.childCount(); ++child) {
        if (node.child(child).activeSelf()) reach = std::max(reach, reachOf(node.child(child), placed));
    }
    return reach;
}

}  // namespace

void Slot::setDisplay(Node& display) {
    if (display_.get() == &display) return;
    if (display_ && display_->parent() == &node()) display_->setActive(false);
    display_ = display;
    display.setParent(node());
    display.setSiblingIndex(0);
}

Armature::Armature(std::string_view rigPath) : rig_(world().assets().rig(rigPath)) {}

void Armature::build(Node& root) {
    for (const Rig::Bone& bone : rig_.bones) {
        Node& joint = (bone.parent < 0 ? root : slots_[bone.parent]->node()).addChild(bone.name);
        Slot& slot = *slots_.emplace_back(joint.add<Slot>());
        if (bone.sprite.empty()) continue;
        Node& picture = joint.addChild("picture");
        picture.add<Image>(bone.sprite).hangBySpritePivot();
        slot.setDisplay(picture);
    }
    pose(0);
}

Slot* Armature::slot(std::string_view name) const {
    const auto found = std::ranges::find(rig_.bones, name, &Rig::Bone::name);
    return found == rig_.bones.end() ? nullptr : slots_[found - rig_.bones.begin()].get();
}

void Armature::play(std::string_view name, int times) {
    const auto found = rig_.animations.find(name);
    if (found == rig_.animations.end()) return reportMissing("animation", name);
    animationName_ = found->first;
    animation_ = &found->second;
    time_ = 0;
    timesLeft_ = times;
    playing_ = true;
    pose(0);
}

void Armature::stop() {
    playing_ = false;
    if (animation_) pose(time_);
}

void Armature::stopAt(std::string_view name, float progress) {
    play(name);
    stop();
    if (animation_) pose(animation_->duration * progress);
}

void Armature::update() {
    if (!playing_) return;
    // An endless loop left out of the last frame drawn, as in a row scrolled out of a list, waits where it is, so that
    // it comes back in the very pose it showed, however far it is scrolled at once; one that ends plays on to its end.
    const std::int64_t recorded = world().state<Recorded>().frame;
    if (timesLeft_ == endless && recorded == world().time().frame - 1 && drawn_ < recorded) return;
    time_ += world().time().delta * speed;
    if (time_ >= animation_->duration) {
        playing_ = animation_->duration > 0 && (timesLeft_ == endless || --timesLeft_ > 0);
        time_ = playing_ ? std::fmod(time_, animation_->duration) : animation_->duration;
    }
    // A figure that barely stirs, as one breathing in a small card, keeps its pose until the change shows, so that it
    // is not drawn again in every frame; the whole figure moves at once, so its parts never part.
    posed(time_, next_);
    if (!playing_ || showsDifferently(next_)) apply(next_);
}

void Armature::paint(Painter& /*painter*/) const {
    drawn_ = world().time().frame;
}

void Armature::pose(float time) const {
    posed(time, next_);
    apply(next_);
}

void Armature::posed(float time, std::vector<Joint>& joints) const {
    joints.resize(rig_.bones.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Rig::Bone& rest = rig_.bones[i];
        joints[i] = {rest.position, rest.rotation, rest.scale, rest.alpha};
    }
    if (!animation_) return;
    for (const Rig::Track& track : animation_->tracks) {
        Joint& joint = joints[track.bone];
        const float value = sample(track.curve, time);
        switch (track.property) {
            case Property::X: joint.position.x += value; break;
            case Property::Y: joint.position.y += value; break;
            case Property::Rotation: joint.rotation += value; break;
            case Property::Scale: joint.scale = joint.scale * value; break;
            case Property::ScaleX: joint.scale.x *= value; break;
            case Property::ScaleY: joint.scale.y *= value; break;
            case Property::Alpha: joint.alpha = value; break;
        }
    }
}

void Armature::apply(const std::vector<Joint>& joints) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Node& joint = slots_[i]->node();
        joint.position = joints[i].position;
        joint.rotation = joints[i].rotation;
        joint.scale = joints[i].scale;
        joint.alpha = joints[i].alpha;
    }
}

bool Armature::showsDifferently(const std::vector<Joint>& joints) const {
    // A figure idling in a loop, as a knight breathing in a card, keeps its pose until a picture of it might move by a
    // pixel; one playing an action that ends follows it to within half a pixel.
    const float leastShown = timesLeft_ == endless ? 1.F : 0.5F;
    constexpr float leastOpacity = 0.5F / 255;
    const float pixels = node().pixelsPerUnit();
    if (pixels <= 0) return false;
    held_.resize(slots_.size());
    moved_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Node& joint = slots_[i]->node();
        const Joint& next = joints[i];
        // A bone with neither a picture nor bones of its own shows nothing to fade.
        if (joint.childCount() > 0 && std::abs(joint.alpha - next.alpha) >= leastOpacity) return true;
        // Each bone's place within the figure, as it stands and as it would.
        const int parent = rig_.bones[i].parent;
        const Transform held = Transform::of(joint.position, joint.rotation, joint.scale);
        const Transform moved = Transform::of(next.position, next.rotation, next.scale);
        held_[i] = parent < 0 ? held : held_[parent] * held;
        moved_[i] = parent < 0 ? moved : moved_[parent] * moved;
        // A point of what hangs on the bone moves by at most the move of the bone's origin and the change of its axes
        // times the point's distance from it.
        float reach = 0;
        for (int child = 0; child < joint.childCount(); ++child) {
            const Node& hung = joint.child(child);
            if (hung.activeSelf() && !hung.get<Slot>()) reach = std::max(reach, reachOf(hung, Transform{}));
        }
        const Transform& was = held_[i];
        const Transform& will = moved_[i];
        const float turned = largestStretch(will.xAxis - was.xAxis, will.yAxis - was.yAxis);
        if (((will.origin - was.origin).length() + turned * reach) * pixels >= leastShown) return true;
    }
    return false;
}

}  // namespace engine
