/*
 * Gives a knight below the plain star limit one more star in exchange for badges. `showGrowth`
 * looks one star ahead to fill the skills, the markers of new skills, the badge cost and the
 * changed values, and `grownStats` works out the stats for that next star. The start button relies
 * on the badge numbers stored on the way, uses up the badges, adds the star and celebrates.
 */
#include "hiring/views/growth/star_up_panel.h"

#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/views/growth/cost_row.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/promote_result.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "skills/views/detail/skill_strip.h"

namespace game {

void HLStarUpPanel::build(Node& root) {
    const auto cost = buildFrame(root, {"StarUpInvitation", "StarUpHint", "GrowthStarUp", "Knights/shiningStar/0"});
    cost.gap(14).centred();
    const auto known = cost.row().on(Surface::Well).padding({20, 14});
    known.label("KnightSkillsLabel").wraps(false).left().grow();
    skillPanelController = known.add<SDSkillPanelController>("skills", 84.F);
    const auto addMarker = [&](int skill) {
        // Indexes count from 0, so the markers sit on the second and third skills. The strip must
        // have its images by now.
        const ui::Box icon(skillPanelController->skillImgs.at(skill)->node());
        return icon.icon("Icons/new", 52).centredOn(Anchor::TopRight, {-10, -6});
    };
    newSkill2 = addMarker(1);
    newSkill3 = addMarker(2);
    badge = cost.add<CostRow>("badge", [this] { createBadgeMaterialDropHint(); });
}

StatBlock HLStarUpPanel::grownStats(const QVRHeroData& knight) const {
    // Reads the data of the next upgrade and adds the potion gains to it, so that the preview
    // keeps them.
    ROHeroData base = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes + 1);
    base.hp += knight.n_hpPotionAdd.number();
    base.mp += knight.n_mpPotionAdd.number();
    base.str += knight.n_strPotionAdd.number();
    base.mgDamage += knight.n_mgDamagePotionAdd.number();
    return statsAt(knight, base, knight.wakeNum);
}

void HLStarUpPanel::showGrowth(const QVRHeroData& knight) {
    // Cleared before the early return, so a knight at the limit doesn't keep the skills of the one
    // shown before.
    skills.clear();
    showCost(itemLevel < maxPlainStars);
    if (itemLevel >= maxPlainStars) return;

    const int nextStars = itemLevel + 1;
    addSkillByCareerType(SDDataManager::getHeroCareerById(knight.id), nextStars);
    skillPanelController->initSkillPanel(skills, afterTrainHero, knight.id);
    // Each marker shows only when the next star is exactly the one that unlocks its skill, not on
    // later stars.
    newSkill2->setActive(nextStars == SDConstants::SKILL2_UNLOCK_REQ_STARNUM);
    newSkill3->setActive(nextStars == SDConstants::SKILL3_UNLOCK_REQ_STARNUM);
    setupBadgeByCurrStarNum(itemLevel);
    setupPropChange();
}

void HLStarUpPanel::addSkillByCareerType(int careerType, int level) {
    skills = SDDataManager::getCareerSkills(careerType, level);
}

void HLStarUpPanel::setupBadgeByCurrStarNum(int starNum) {
    badgeId = hiring::starBadgeId(starNum);
    badgeReqNum = hiring::starBadgesNeeded(starNum);
    if (badge->showMaterial(badgeId, badgeReqNum)) badgeOwnNum = SDDataManager::getMaterialNum(badgeId);
    showStartAvailable(badgeOwnNum >= badgeReqNum);
}

void HLStarUpPanel::createBadgeMaterialDropHint() const {
    CostRow::createMaterialDropHint(badgeId);
}

void HLStarUpPanel::startTrainBtnTapped() {
    if (!readyToStart()) return;
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight2"));
    // Must precede the badge check, because `showGrowth` returns early at the limit and leaves the
    // badge numbers unset for this knight.
    if (itemLevel >= maxPlainStars) return showMessage(T("C7Knight15"));
    if (badgeOwnNum < badgeReqNum) return showMessage(T("ResourcesNotEnough"));
    SDDataManager::consumeMaterial(badgeId, badgeReqNum);
    addStar();
    celebrate();
}

void HLStarUpPanel::fillResult(HLPromoteResult& result) {
    // Set first, as `initStarUpPanel` reads the page through it.
    result.currStarUpItem = *this;
    result.initStarUpPanel();
}

void HLStarUpPanel::closeBtnTapped() {
    gameManager().isSelectKnight = true;
    gameManager().knightSelectType = SDConstants::KnightSelectType::All;
    window().closeBtnTapped();
}

}  // namespace game
