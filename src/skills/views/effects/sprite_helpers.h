#pragma once

#include <vector>

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// A picture of the scene itself, as against an image of the interface.
class SpriteRenderer : public Image {
public:
    using Image::Image;
};

/// Gives its node's picture the alpha of another node.
class SpriteAlphaHelper : public Component {
public:
    /// By default the parent.
    Ref<Node> parentCg;
    Ref<SpriteRenderer> sp;
    Color color;

    void awake() override;
    void update() override;
};

/// Tints or fades all the pictures of a subtree as one.
class SpriteRendererGroup : public Component {
public:
    bool effectUIImages = false;
    bool effectUITexts = false;

    float alpha() const;
    void setAlpha(float alpha);
    Color color() const;
    void setColor(Color color);
    static Tween DOColor(SpriteRendererGroup& gp, Color c, float duration);

private:
    /// Scene pictures first, then images, then texts.
    std::vector<Graphic*> members() const;

    float _alpha = 1;
};

/// Runs through `sprites` on an image, `Speed` tenths of a sprite every frame.
class HLLightAnim : public Component {
public:
    /// By default the image on the same node.
    Ref<Image> image;
    std::vector<Sprite> sprites;
    float Speed = 1;
    float count = 0;
    int currIndex = 0;

    void build(Node& root) override;
    void update() override;
};

/// The twinkle of a promoted knight's gem.
class HLDIamondHeroAnim : public HLLightAnim {
public:
    void awake() override;
};

/// Shows one of `sps` on its node's image.
class RandomSprite : public Component {
public:
    std::vector<Sprite> sps;

    void start() override { randomSp(); }
    void randomSp();
};

/// Has looping particles in full flow when they are first seen.
class ParticleSystemManager : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;

    void start() override { createParticleAhead(); }
    void createParticleAhead();
};

class ParticleSystemScaler : public Component {
public:
    float particlesScale = 1;
    float oldScale = 0;

    void start() override { oldScale = particlesScale; }
};

/// Holds a camera's vintage colour filter, which no device switches on.
class filterHelper : public Component {
public:
    Ref<Component> vintageFast;

    void checkDeviceToEnableFilter() {}
};

class changeColor4 : public Component {};

}  // namespace game
