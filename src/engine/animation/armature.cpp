#include "engine/animation/armature.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace engine {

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

void Armature::stopAt(std::string_view name, float progress) {
    play(name);
    stop();
    if (animation_) pose(animation_->duration * progress);
}

void Armature::update() {
    if (!playing_) return;
    time_ += world().time().delta * speed;
    if (time_ >= animation_->duration) {
        playing_ = animation_->duration > 0 && (timesLeft_ == endless || --timesLeft_ > 0);
        time_ = playing_ ? std::fmod(time_, animation_->duration) : animation_->duration;
    }
    pose(time_);
}

void Armature::pose(float time) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Rig::Bone& rest = rig_.bones[i];
        Node& joint = slots_[i]->node();
        joint.position = rest.position;
        joint.rotation = rest.rotation;
        joint.scale = rest.scale;
        joint.alpha = rest.alpha;
    }
    if (!animation_) return;
    for (const Rig::Track& track : animation_->tracks) {
        Node& joint = slots_[track.bone]->node();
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

}  // namespace engine
