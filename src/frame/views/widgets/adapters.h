#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

// Components that fit a screen, once, to the edition, the language or the shape of the display.
namespace game {

/// Writes the version, as the edition words it, into the text of its node.
class HLVersion : public Component {
public:
    void refreshVersionText() const;
    void start() override { refreshVersionText(); }
};

/// Names the key of its node's text, for `HLUpdateItems`.
struct Localize : Component {
    explicit Localize(std::string term) : term(std::move(term)) {}

    std::string term;
};

/// Translates the marked texts on and below its node, for screens that are built before the language is chosen.
class HLUpdateItems : public Component {
public:
    void UpdateItems() const;
    void start() override { UpdateItems(); }
};

/// Hides nodes while the build is in store review.
class HLHideToApple : public Component {
public:
    std::vector<Ref<Node>> transforms;

    void Hide() const;
    void start() override;
};

/// Hides what only the iOS build shows.
struct HLIOSHelper : Component {
    Ref<Node> objIOSShow;

    void start() override;
};

/// Hides what only the Google Play build shows.
struct HLGPHelper : Component {
    Ref<Node> objGPShow;

    void start() override;
};

/// Shows the nodes of the language family in use. It hides nothing.
class HLFontObjHelper : public Component {
public:
    std::vector<Ref<Node>> cnTrans;
    std::vector<Ref<Node>> enTrans;

    void refreshState() const;
    void start() override { refreshState(); }
};

/// Gives its node's text another size in English.
class HLFontSizeHelper : public Component {
public:
    int fontSizeEN = 15;

    void resizeFontEN() const;
    void start() override { resizeFontEN(); }
};

/// Hides its node in every language but Simplified Chinese.
class HLEnHelper : public Component {
public:
    void refresh() const;
    void start() override { refresh(); }
};

/// Scales its node, a whole 720 x 1280 design, to match the width of a tall screen and the height of any other.
class IPhoneXCanvasHelper : public Component {
public:
    static bool checkIfIPhoneX();
    void awake() override;
};

/// How a node differs on one shape of screen. A node's z is its sorting order.
struct ShapeAdjustment {
    float Scale = 1;
    float OffsetX = 0;
    float OffsetY = 0;
    int OffsetZ = 0;

    void move(Node& node) const;
};

/// On a tall screen, multiplies its node's scale and moves it.
class IPhoneXHelper : public Component, public ShapeAdjustment {
public:
    explicit IPhoneXHelper(const ShapeAdjustment& adjustment = {}) : ShapeAdjustment(adjustment) {}

    static bool checkIfIPhoneX() { return IPhoneXCanvasHelper::checkIfIPhoneX(); }
    void awake() override;
};

/// On a tablet, replaces its node's scale and moves it.
class iPadHelper : public Component, public ShapeAdjustment {
public:
    explicit iPadHelper(const ShapeAdjustment& adjustment = {}) : ShapeAdjustment(adjustment) {}

    static bool checkIfIPad();
    void awake() override;
};

/// Decides how its node, an overlay, meets the picture under it: first over all of it, then among its siblings.
class ChangeMaskCameraSetting : public Component {
public:
    Ref<Node> maskCamera;

    void changeCameraSetting();
    void start() override;
};

}  // namespace game
