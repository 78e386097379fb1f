/*
 * Fills the detail panel for one owned knight, found by hashcode. The knight's own stats go into
 * `_hero` and each item's into its slot; their sum goes into the panel itself, which is a
 * `StatBlock`, and the stat texts are written from there. A refill starts again from the knight
 * alone, so one panel can pass from knight to knight.
 */
#include "knights/views/detail/hero_detail.h"

#include "inventory/rules/item_stats.h"
#include "inventory/views/equip/red_dot_auto_equip.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/cards/stat_list.h"
#include "skills/views/detail/skill_strip.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

void SDHeroDetail::open(int hashcode) {
    // A panel that is still closing counts as hidden here, and is shown again before it is filled.
    if (!activeSelf() || closing()) show();
    InitHeroDetailPanel(hashcode);
}

// The order matters: `setHero` settles `canEquipTwoStones`, which `setSlot` reads; the slots must
// be filled before their stats are summed, and the sum made before `setStatus` prints it. The
// fight force is copied from the card's text, so the card comes first.
void SDHeroDetail::InitHeroDetailPanel(int hashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(hashcode);
    // Undoes what `fireHero` did to the panel for an earlier knight.
    node().takesInput = true;
    heroId = knight->id;
    heroHashcode = hashcode;

    setHero(*knight);
    setArmor(hashcode);
    setMasterHand(hashcode);
    setSlaveHand(hashcode);
    setStone(hashcode, false);
    setStone(hashcode, true);
    InitHeroBasicProperties();
    setStatus();
    card->showKnight(*knight);
    fightForce->setText(card->fightForceText->text());
    setRemoveFromTeamBtnStatus(knight->state);

    skillPanelController->initSkillPanel(skills, *this, heroId);
    redDotController->hashcode = hashcode;
    redDotController->CheckRedDot();
    refreshFireBtn();
}

void SDHeroDetail::setHero(const QVRHeroData& knight) {
    careerType = careerOf(knight.id);
    canEquipTwoStones = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes).canEquipTwoStones;
    _hero.initHeroData(knight);
    // `LEVEL` holds the star count here; the level shown as "Lv." is worked out from the
    // experience below.
    const int stars = _hero.LEVEL;
    addSkillByCareerType(static_cast<int>(careerType), stars);

    const Number exp = knight.n_exp.number();
    heroCareerText->setText(SDDataManager::getCareerStr(static_cast<int>(careerType)));
    heroLevel->setText(cat("Lv.", SDDataManager::getLevelByExp(exp)));
    if (SDDataManager::checkKnightsMaxExp(knight.hashCode)) {
        expBar_->set(1, T("KnightAtLevelCap"));
    } else {
        const Number earned = SDDataManager::getCurrentLvExp(exp);
        const Number span = SDDataManager::getNextLvExp(exp);
        expBar_->set(Number::ModTwoNumber(earned, span), cat(earned.ToString(), " / ", span.ToString()));
    }
    // The altar leads back to the roster when it closes, so only the roster offers it.
    const bool inRoster = gameManager().knightSelectType == SDConstants::KnightSelectType::All;
    starUpBtn->setActive(inRoster && stars < maxPlainStars);
    logDebug(cat("name is ", node().name));
}

// An unusable or empty slot still has its stats cleared, or the sum would keep the item of the
// knight shown before. A second stone slot that the knight can't use is hidden as well.
void SDHeroDetail::setSlot(int hashcode, EquipSlot slot) {
    auto& [frame, stats] = slots_.at(static_cast<int>(slot));
    const bool usable = slot != EquipSlot::Stone2 || canEquipTwoStones;
    frame->setActive(usable);
    const auto worn = usable ? wornItem(hashcode, slot) : nullptr;
    const Row row = worn && worn->equipId != 0 ? equipmentRow(kindOf(slot), worn->equipId) : Row();
    if (!row) {
        stats.initDataEmpty();
        frame->show("Sprites/add", 0);
        return;
    }
    const int upLv = worn->equipUpLv;
    stats.initData(worn->equipLv, BaseStats::ofItem(row, upLv), worn->equipId,
                   SDDataManager::getEquipNameTranslation(row["name"]));
    frame->show(equipmentSprite(row), row.integer("rarity"), upLv > 0 ? cat("+", upLv) : "");
}

void SDHeroDetail::InitHeroBasicProperties() {
    // Assigning rather than adding resets the totals: relics aside, a knight with 100 HP and
    // armour worth 20 shows 120 after each refill, not 140 after the second. The cast limits the
    // assignment to the `StatBlock` part of the panel.
    static_cast<StatBlock&>(*this) = _hero;
    for (const Slot& slot : slots_) addStats(slot.stats);
    addRelicEffect();
}

void SDHeroDetail::setStatus() {
    heroName->setText(Name);
    statList->show(*this);
    heroStatus->setText(effectLines(*this));
}

std::string SDHeroDetail::getStatustext(int state) {
    switch (state) {
        case KnightState::Idle: return T("Idle");
        case KnightState::Battle: return T("Selected");
        case KnightState::Mine: return "派遣中";
        case KnightState::Mission: return "任务中";
        case KnightState::Employee: return "招募中";
        default: return {};
    }
}

void SDHeroDetail::setRemoveFromTeamBtnStatus(int state) {
    heroState = state;
    removeFromTeamBtn->setActive(state != KnightState::Idle);
    currentStatus->setText(getStatustext(state));
    heroStatusImg->setSprite(SLEffectManager::Instance().heroStatusSps.at(state));
}

void SDHeroDetail::addSkillByCareerType(int career, int level) {
    skills = SDDataManager::getCareerSkills(career, level);
}

}  // namespace game
