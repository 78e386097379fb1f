#include "frame/views/widgets/frame_anim.h"

#include "frame/rules/localization.h"
#include "ui/kit.h"

namespace game {
namespace {

constexpr std::string_view sequenceFolder = "Sprites/AnimationImage/SpecialHireImage/";

}  // namespace

void HLFrameAnim::awake() {
    if (!image) image = node().get<Image>();
    if (!fileName.empty()) sprites = world().assets().spritesIn(cat(sequenceFolder, fileName));
    if (!image->sprite() && !sprites.empty()) image->setSprite(sprites.front());
    // Each picture is shown in its turn; all of them are read ahead and kept while any is.
    image->upcoming = sprites;
}

void HLFrameAnim::update() {
    if (sprites.empty()) return;
    if (count_ > static_cast<float>(sprites.size() - 1)) count_ = 0;
    count_ += Speed * 0.1F;
    const int index = static_cast<int>(count_);
    if (std::exchange(currIndex_, index) != index) image->setSprite(sprites.at(index));
}

HLFrameImageAnim::HLFrameImageAnim()
    : HLFrameAnim("animation_sales_promotion"),
      spritesEn(cat(sequenceFolder, "promotion_english")),
      spritesCNT(cat(sequenceFolder, "promotion_traditional")) {}

void HLFrameImageAnim::awake() {
    HLFrameAnim::awake();
    if (!isChinese()) image->setSprite(spritesEn);
    if (isTraditionalChinese()) image->setSprite(spritesCNT);
    if (currentLanguage() != Language::SimplifiedChinese) image->upcoming.clear();
}

void HLFrameImageAnim::update() {
    if (currentLanguage() == Language::SimplifiedChinese) HLFrameAnim::update();
}

void HLClickManager::build(Node& root) {
    constexpr float duration = 0.35F;
    clicker = ui::Box(root).image("clicker", "Fx/tapMarker").order(ui::orders::loading - 1);
    // Unseen from the start, as after each ripple, with its picture read ahead and kept: a tap shows it at once, as
    // sharp as it grows, whatever a panel that the tap opens has to read meanwhile.
    clicker->alpha = 0;
    clicker->preparesPictures = true;
    auto& animator = clicker->add<Animator>();
    animator.define("ripple", duration)
        .track(*clicker, Property::Scale, {{0, 0.3F}, {duration, 1}})
        .track(*clicker, Property::Alpha, {{0.1F, 1}, {duration, 0}});
    animator.realTime = true;
}

void HLClickManager::start() {
    // Only once the marker has woken, unseen, does becoming active again play the ripple.
    clicker->get<Animator>()->defaultState = "ripple";
}

void HLClickManager::update() {
    if (!world().input().pointerPressed()) return;
    clicker->setActive(false);
    clicker->setActive(true);
    clicker->setWorldPosition(world().input().pointerPosition());
}

}  // namespace game
