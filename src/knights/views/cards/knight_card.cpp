/*
 * Draws a knight's portrait card and fills it for an owned knight, a candidate or an empty socket.
 * `build` lays everything out once; the show methods then only change contents, so one card can
 * switch between the three in any order. All that belongs to a knight sits in one group, which
 * `showEmpty` hides and `showFacts` brings back. `showKnight` and `showCandidate` share
 * `showFacts` and `showRank` and differ in where level, figure and fight force come from.
 */
#include "knights/views/cards/knight_card.h"

#include <algorithm>

#include "knights/rules/basic_property.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_badges.h"
#include "skills/views/effects/effect_manager.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

// Used for creating, measuring and filling the figure alike; the scale worked out in `build` fits
// only if all three agree.
constexpr float figureRatio = SDConstants::KNIGHTS_BIG_MODLE_RATIO;
constexpr float rim = 8;
constexpr float plateLine = 26;
/// The height at which a card's icons have their plain size.
constexpr float plainHeight = 240;

}  // namespace

void KnightCard::build(Node& root) {
    const auto card = ui::Box(root).height(options_.height).minWidth(160);
    // Icons grow with the card but within bounds: height 300 gives 1.25, while 400 would give 1.67
    // and is held at 1.3.
    const float zoom = std::clamp(options_.height / plainHeight, 0.85F, 1.3F);
    frameImg = card.background(ui::knightCardSprite(0));
    // Placed on the card, outside the occupied group, so it stays visible when that group is
    // hidden.
    sign_ = card.image("sign").size(options_.height * 0.42F).at(Anchor::Centre);
    const auto occupied = card.group().fill().hidden().into(occupied_);

    // The fight force is part of the plate, so without a name there is no line for it either.
    const int plateLines = options_.named ? (options_.withFightForce ? 2 : 1) : 0;
    // Where the figure stands, above plate and stars. At height 240 with both lines this is 8 + 52
    // + 20 = 80, which leaves 240 - 80 - 8 = 152 for the figure, and the scale below fits its
    // height to that.
    const float feet = rim + static_cast<float>(plateLines) * plateLine + 20 * zoom;
    characterModel = addKnightFigure(occupied.node(), figureRatio);
    ui::Box(characterModel->node())
        .at(Anchor::Bottom, {0, feet})
        .scaled((options_.height - feet - rim) / knightFigureSize(figureRatio).y);

    const auto left = occupied.column(0).align(Align::Centre).at(Anchor::TopLeft, {rim, -rim});
    careerImg = left.image("career").size(40 * zoom);
    // Label and number share a group, so that level 0 can hide both at once.
    const auto level = left.column(-4 * zoom).into(level_);
    level.label("LV.", Style::Small).fontSize(15 * zoom).color(ui::colors::gold);
    levelText = level.text("level", Style::Small).fontSize(23 * zoom);

    const auto right = occupied.column(2).align(Align::Centre).at(Anchor::TopRight, {-rim, -rim});
    statusImg = right.image("state").size(36 * zoom);
    knightWakeNum = right.add<HLKnightWakeNum>("wake", 38 * zoom);

    const auto foot = occupied.column(2).across(Anchor::Bottom, rim, rim);
    const auto rank = foot.group().height(24 * zoom);
    knightStar = rank.add<HLKnightStar>("stars", 26 * zoom, options_.twinklingStars).at(Anchor::Bottom);
    knightPromoteNum = rank.add<HLKnightGemController>("promotion", 42 * zoom).at(Anchor::BottomRight);
    buildPlate(foot);
}

void KnightCard::buildPlate(ui::Box card) {
    const auto plate = card.column(0).on(Surface::Shade).padding({6, 0});
    // The plate is built even when it is not wanted and only switched off, because the show
    // methods write to `nameText` and `fightForceText` without asking.
    plate.node().setActive(options_.named);
    nameText = plate.text("name", Style::Small).fontSize(21).height(plateLine);
    const auto force = plate.amount("fightForce", "Icons/fightForce", Style::Small).height(plateLine);
    force->setActive(options_.withFightForce);
    force->icon->node().setSize({22, 22});
    fightForceText = ui::Widget(*force->value).fontSize(20).color(ui::colors::gold);
}

void KnightCard::showKnight(const QVRHeroData& knight) {
    const ROHeroData base = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes);
    // The level is derived from the experience; the record's `lv` is a part of the star number.
    showFacts(knight.id, base.name, SDDataManager::getLevelByExp(knight.n_exp.number()));
    showRank(base.starNum, knight.wakeNum);
    characterModel->initCharacterModel(knight.hashCode, animTypeOf(careerOf(knight.id)), figureRatio);
    fightForceText->setText(SDDataManager::getHeroWithEquipFightForce(knight.hashCode).ToString());
    statusImg->setActive(options_.withState);
    // The state is the index into the icons, so the list needs an entry for each `KnightState`
    // value, in the same order.
    statusImg->setSprite(SLEffectManager::Instance().heroStatusSps.at(knight.state));
}

void KnightCard::showCandidate(int id, int level, int starNumUpgradeTimes) {
    const ROHeroData base = SDDataManager::GetHeroDataByID(id, starNumUpgradeTimes);
    showFacts(id, base.name, level);
    showRank(base.starNum, 0);
    // A candidate may have no record, so the figure is made from the id instead of a hash code.
    characterModel->initCharacterModelById(id, animTypeOf(careerOf(id)), figureRatio, true);
    statusImg->setActive(false);

    // Level 0 hides the level on the card, but the fight force still needs one and is then worked
    // out for level 1.
    const int grade = std::max(level, 1);
    StatBlock stats;
    stats.initHeroData(careerOf(id), grade, base, 0);
    // Relic effects are added to the filled stats and before the power is taken, so the figure
    // shown includes them.
    stats.addRelicEffect();
    fightForceText->setText(
        SDDataManager::getKnightPower(stats.HP, stats.STR, stats.MGDamage, stats.MP, grade).ToString());
}

void KnightCard::showEmpty(Sprite sign) {
    occupied_->setActive(false);
    // Frame 0 replaces the star frame of the knight shown before.
    frameImg->setSprite(ui::knightCardSprite(0));
    sign_->setSprite(sign);
}

void KnightCard::showRank(int stars, int wakeNum) {
    frameImg->setSprite(SLEffectManager::frameOf(SLEffectManager::Instance().rarityBattleFrameSps, stars));
    knightStar->initStarByStarNum(stars);
    // Both get the same number and at most one shows: up to five the stars, above that the gem.
    knightPromoteNum->initDiaNum(stars);
    knightWakeNum->initWakeNum(wakeNum);
}

void KnightCard::showFacts(int id, const std::string& nameKey, int level) {
    // Undoes `showEmpty`: the group returns and the sign is cleared, or it would remain behind the
    // knight.
    occupied_->setActive(true);
    sign_->setSprite({});
    careerImg->setSprite(SLEffectManager::Instance().careerIconSps.at(SDDataManager::getHeroCareerById(id)));
    SDDataManager::addRareKnightTag(*careerImg, id, 1);
    level_->setActive(level > 0);
    levelText->setText(cat(level));
    nameText->setText(T(nameKey));
}

}  // namespace game
