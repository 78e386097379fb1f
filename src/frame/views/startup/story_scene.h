#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The scene "begin": the opening story, told page by page at a camp fire.
class HLOpenScene : public Component {
public:
    Ref<Text> publishText;
    /// The scene is being left.
    bool flag = false;

    /// Leaves for the start screen; later calls do nothing.
    void gotoSwordInTheStoneScene();
    /// Works only from the story's third showing on.
    void skipAnimBtnTapped();

    void build(Node& root) override;
    void start() override;

private:
    Routine IELeave();
};

/// One page of the story: its picture appears, then its text, then the prompt; a tap clears it.
class optaptap : public Component {
public:
    /// `number` counts from 1.
    explicit optaptap(int number) : number_(number) {}

    Ref<Animator> pic;
    Ref<Animator> tex;
    Ref<Node> tap;
    /// Shown when this page has gone.
    Ref<Node> next;
    /// Burns low after the page named "2", and goes out after "3".
    Ref<Image> fireSp;
    /// The text has been started; the prompt has been shown.
    bool pappe = false;
    bool tappe = false;

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    int number_;
};

/// The prompt of a page. A press anywhere clears the page.
class tapGoOn : public Component {
public:
    void update() override;
};

/// Cycles the ragged outline of the image on its node.
class maskController : public Component {
public:
    std::vector<Sprite> mask;
    Ref<Image> img;
    /// Seconds for each frame, and until the next.
    float timeScale = 0.13F;
    float timeInterval = 0.13F;
    int index = 0;

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
