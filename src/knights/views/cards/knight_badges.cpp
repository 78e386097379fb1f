/*
 * Builds and updates the small marks on a knight's card: stars, promotion gem, wake badge and the
 * tag on a special knight's career icon. Each component creates its pictures once in `build`,
 * hidden at first, and its `init` method later only switches them and changes the number, so
 * `build` must run first. Stars and gem take the same star number and split it at `maxPlainStars`.
 */
#include "knights/views/cards/knight_badges.h"

#include "frame/views/widgets/frame_anim.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/levels.h"
#include "skills/views/effects/effect_manager.h"

namespace game {
namespace {

constexpr Vec2 rareTagSize{36, 33};

/// A picture with a number on it; both are hidden for 0.
void buildBadge(Node& root, Sprite sprite, float side, Ref<Image>& image, Ref<Text>& number) {
    // Hands the two nodes back through the reference parameters, which are the caller's public
    // fields.
    const auto badge = ui::Box(root).size(side);
    image = badge.image("picture", sprite).fill().hidden();
    number = badge.text("number", Style::Small).fontSize(side * 0.52F).fill();
}

void showBadge(Image& image, Text& number, int count) {
    // The picture is switched off, while the text is merely emptied.
    image.setActive(count > 0);
    number.setText(count > 0 ? cat(count) : "");
}

// Gives an index into `careerRareTagSps`. Index 0, for a language not listed, is also what an
// ordinary knight gets.
int rareTagOf(Language language) {
    switch (language) {
        case Language::SimplifiedChinese: return 1;
        case Language::English: return 2;
        case Language::TraditionalChinese: return 3;
    }
    return 0;
}

}  // namespace

void HLKnightStar::build(Node& root) {
    const auto row = ui::Box(root).asRow(-2).centred().height(side_);
    for (int i = 0; i < maxPlainStars; ++i) {
        const auto star = row.icon("Icons/star", side_).hidden();
        const auto shine = star.box().image("shine").fill().hidden();
        // The frames are added only here, so `showStarAnim` has to be settled before `build`.
        if (showStarAnim) shine.node().add<HLFrameAnim>(world().assets().spritesIn("Knights/shiningStar"));
        stars.push_back(star);
        starsAnim.push_back(shine);
    }
}

void HLKnightStar::initStarByStarNum(int starNum) {
    for (int i = 0; i < maxPlainStars; ++i) {
        // 3 lights the first three stars; 6 fails the first test and lights none.
        stars[i]->setActive(starNum <= maxPlainStars && i < starNum);
        starsAnim[i]->setActive(showStarAnim);
    }
}

void HLKnightGemController::build(Node& root) {
    buildBadge(root, "Knights/promotionGem", side_, diaImg, diaNumText);
}

void HLKnightGemController::initDiaNum(int num) {
    diaNum = num;
    // `diaNum` keeps the full star number, but the gem shows the surplus: 7 shows 2, while 5 gives
    // 0 and hides it.
    showBadge(*diaImg, *diaNumText, num - maxPlainStars);
}

void HLKnightWakeNum::build(Node& root) {
    buildBadge(root, "Knights/wakeBadge", side_, wakeImg, wakeNumText);
}

void HLKnightWakeNum::initWakeNum(int num) {
    wakeNum = num;
    showBadge(*wakeImg, *wakeNumText, num);
}

void SDDataManager::addRareKnightTag(Image& iconImg, int heroId, float scale) {
    // The tag is looked up by name and reused, so showing another knight on the same icon does not
    // stack a second one.
    Node* tag = iconImg.node().find("RareTag");
    if (!tag) {
        const auto made = ui::Box(iconImg.node()).image("RareTag").size(rareTagSize.x, rareTagSize.y * scale);
        tag = &made.centredOn(Anchor::Right, {26, 4}).scaled(1.7F).node();
    }
    const bool special = isSpecialKnight(heroId);
    if (special) tag->setSize(rareTagSize);
    const auto& sprites = SLEffectManager::Instance().careerRareTagSps;
    // Ordinary knights get entry 0 too, which replaces the tag left by a special knight shown
    // earlier.
    tag->get<Image>()->setSprite(sprites.at(special ? rareTagOf(currentLanguage()) : 0));
}

}  // namespace game
