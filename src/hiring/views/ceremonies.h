#pragma once

#include "frame/views/panel.h"

// The light and motion with which knights arrive and grow.
namespace game {

class CharacterModelController;
struct QVRHeroData;

/// Turning rays, a glow and rising sparkles round the middle of the parent.
class Radiance : public Component {
public:
    explicit Radiance(float side) : side_(side) {}

    void setTint(Color tint) const;

    void build(Node& root) override;
    void update() override;

private:
    float side_;
    Ref<Image> rays_;
    Ref<Image> glow_;
};

/// A scene over the whole screen, which swallows taps while it plays.
class Ceremony : public Component {
public:
    bool playing() const { return playing_; }
    /// Fades it out.
    void finish();

    void update() override;
    void onDisable() override;

protected:
    /// Gives the middle of the screen, with a magic circle on the floor below it.
    ui::Box buildStage(Node& root);
    void begin(Color tint);
    void flash();

private:
    bool playing_ = false;
    Tween fade_;
    Ref<Radiance> radiance_;
    Ref<Image> circle_;
    Ref<Image> beam_;
    Ref<Node> flash_;
};

/// A face-down card rises from the circle, trembles, and bursts into light.
class SummonEffect : public Ceremony {
public:
    static constexpr float duration = 1.1F;

    /// `cards` are fanned out.
    void play(int cards = 1);
    /// For a knight that has joined already: plays to the end, and is over when the screen is clear for its card.
    Routine IEAnnounce();

    void build(Node& root) override;

private:
    Routine IEPlay(int cards);

    Ref<Node> fan_;
};

/// A knight is lifted in a pillar of light.
class GrowthEffect : public Ceremony {
public:
    static constexpr float duration = 1.5F;

    void play(const QVRHeroData& knight);

    void build(Node& root) override;

private:
    Routine IEPlay();

    Ref<CharacterModelController> figure_;
};

/// The dark, rounded ground on which a knight is presented.
ui::Box addShowcase(ui::Box parent, float height);
/// Turns a card face up.
void flipIn(Node& card, float delay = 0);
/// Pops something up from nothing. It is invisible until then.
void popIn(Node& node, float delay = 0);
/// A ring and a shower of sparkles from the middle of `place`. They remove themselves.
void burstAt(Node& place, Color tint);

}  // namespace game
