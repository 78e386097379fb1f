#pragma once

#include <vector>

#include "frame/views/panel.h"

// The small marks on a knight's card. Each builds its own pictures: `box.add<HLKnightWakeNum>("wake")`.
namespace game {

/// One to five stars. From six on it shows none: the promotion badge takes over.
class HLKnightStar : public Component {
public:
    explicit HLKnightStar(float side = 28, bool twinkles = false) : showStarAnim(twinkles), side_(side) {}

    std::vector<Ref<Image>> stars;
    std::vector<Ref<Node>> starsAnim;
    bool showStarAnim;

    void initStarByStarNum(int starNum);

    void build(Node& root) override;

private:
    float side_;
};

/// A gem with the number of stars above five.
class HLKnightGemController : public Component {
public:
    explicit HLKnightGemController(float side = 44) : side_(side) {}

    Ref<Image> diaImg;
    Ref<Text> diaNumText;
    int diaNum = 0;

    void initDiaNum(int num);

    void build(Node& root) override;

private:
    float side_;
};

/// How often a knight was woken.
class HLKnightWakeNum : public Component {
public:
    explicit HLKnightWakeNum(float side = 44) : side_(side) {}

    Ref<Image> wakeImg;
    Ref<Text> wakeNumText;
    int wakeNum = 0;

    void initWakeNum(int num);

    void build(Node& root) override;

private:
    float side_;
};

namespace SDDataManager {

/// Marks a special knight's career icon, and takes the mark off any other.
void addRareKnightTag(Image& iconImg, int heroId, float scale);

}  // namespace SDDataManager
}  // namespace game
