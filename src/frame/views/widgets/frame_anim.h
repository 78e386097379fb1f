#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Image;
}

namespace game {

/// Loops a folder of sprites on an image, by default the one of its own node. It counts frames, not time.
class HLFrameAnim : public Component {
public:
    /// `fileName` is a sequence of "Sprites/AnimationImage/SpecialHireImage/".
    explicit HLFrameAnim(std::string fileName) : fileName(std::move(fileName)) {}
    explicit HLFrameAnim(std::vector<Sprite> sprites) : sprites(std::move(sprites)) {}

    Ref<Image> image;
    std::string fileName;
    std::vector<Sprite> sprites;
    /// Tenths of a sprite for each frame; below 10.
    float Speed = 1;

    void awake() override;
    void update() override;

private:
    float count_ = 0;
    int currIndex_ = 0;
};

/// The sales promotion: animated in Simplified Chinese, a still picture in the other languages.
class HLFrameImageAnim : public HLFrameAnim {
public:
    HLFrameImageAnim();

    Sprite spritesEn;
    Sprite spritesCNT;

    void awake() override;
    void update() override;
};

/// Shows a ripple wherever the player touches the screen.
class HLClickManager : public Component {
public:
    Ref<Node> clicker;

    void build(Node& root) override;
    void start() override;
    void update() override;
};

}  // namespace game
