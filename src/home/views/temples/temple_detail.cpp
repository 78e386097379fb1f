/*
 * Describes the temple last tapped, with its level, present effect, next gain and price, and sells
 * the next level. Showing a temple caches its level and price, and the upgrade button works from
 * that cache, so each purchase ends by showing the temple again. The tapped temple must be set
 * before anything is shown.
 */
#include "home/views/temples/temple_detail.h"

#include <array>

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/views/reborn_store/boost_detail.h"
#include "home/views/temples/skill_temple.h"

namespace game {
namespace {

/// By the present level.
constexpr std::array<int, HLTempleDetail::maxlevel + 1> prices{1'000, 5'000, 30'000, 400'000, 800'000, 50,
                                                               700,   3'000, 8'000,  20'000,  30'000};
// Levels 0 to 4 are paid in elf stones and later ones in crystals, which is why the price drops
// from 800'000 at level 4 to 50 at level 5.
constexpr int levelsForElfStones = 5;

struct StatTemple {
    std::string_view nameKey;
    std::string_view descriptionKey;
    int step;
};

// Looked up by temple type, so the rows must keep the order of the enum. Types past the end are
// described as skills.
constexpr std::array<StatTemple, 6> propBuffs{{
    {"C7Knight19", "dodge_DES", 1},
    {"C7Knight20", "criDamage_DES", 10},
    {"C7Knight21", "cri_DES", 2},
    {"C7Knight22", "C7Knight25", 30},
    {"C7Knight23", "C7Knight27", 20},
    {"C7Knight24", "C7Knight26", 20},
}};

// A negative step already carries its own sign, so only a positive one gets a plus.
std::string withSign(int step) {
    return cat(step > 0 ? "+" : "", step);
}

}  // namespace

HLTempleDetail::HLTempleDetail(HLSkillTemple& owner) : skillTemple(owner) {}

void HLTempleDetail::build(Node& root) {
    const ui::Box box = ui::Box(root).asColumn(6).on(Surface::Pill).padding({18, 12}).height(250);
    const ui::Box heading = box.row();
    itemName = heading.text("name", Style::Caption).fontSize(28).left().grow();
    levelText = heading.text("level", Style::Caption).color(ui::colors::gold);
    itemDes = box.text("description", Style::Light).fontSize(23).left().top().grow();
    const ui::Box footer = box.row().minHeight(ui::metrics::buttonHeight);
    const ui::Box notes = footer.column(2).grow();
    itemNextDes = notes.text("next", Style::Small).color(ui::colors::brightGood).left();
    notes.label("C7Knight30", Style::Light).fontSize(18).left();
    const auto price = footer.amount("price", "Icons/elfStone", Style::Caption);
    buyPriceText = price->value;
    coinTypeImg = price->icon;
    buyBtn = footer.button("buyBtn", "Upgrade", Tone::Go, [this] { upgradeBtnTapped(); }).width(170);
}

bool HLTempleDetail::costsCrystals() const {
    return currlevel >= levelsForElfStones;
}

void HLTempleDetail::showTempleDetail(bool enableBuy) {
    const int type = templeItem->templeType;
    // The mark and the temples are children of the same tree, so the position can be copied as it
    // is.
    selectedAnim->position = templeItem->node().position;
    currlevel = SDDataManager::getTempleLevelByType(templeItem->careerType, type);
    // The table has an entry for the highest level too, so this lookup stays in range even when
    // nothing is left to buy.
    buyPrice = prices.at(currlevel);
    levelText->setText(cat("Lv.", currlevel));
    coinTypeImg->setSprite(costsCrystals() ? "Icons/crystal" : "Icons/elfStone");
    buyPriceText->setText(cat(buyPrice));
    buyBtn->setActive(enableBuy && currlevel < maxlevel);
    type < std::ssize(propBuffs) ? describeStat(type) : describeSkill(templeItem->skillIndex);
}

void HLTempleDetail::describeStat(int type) {
    const StatTemple& stat = propBuffs.at(type);
    itemName->setText(T(stat.nameKey));
    // The effect shown is the total so far: level 3 with a step of 20 reads 60.
    itemDes->setText(T(stat.descriptionKey, currlevel * stat.step));
    itemNextDes->setText(T("C7Knight28", withSign(stat.step)));
}

void HLTempleDetail::describeSkill(int skill) {
    const int origin = SDDataManager::skillOriginBuffs.at(skill);
    const int step = SDDataManager::skillBuffs.at(skill);
    itemName->setText(T(cat("Skill_Name_", skill)) + getSkilltypeDes(skill));
    itemDes->setText(
        T(cat("Skill_DES_", skill), currlevel == 0 ? cat(origin) : upgradedValueText(origin, currlevel * step)));
    itemNextDes->setText(T("C7Knight29", withSign(step)));
}

std::string HLTempleDetail::getSkilltypeDes(int skill) {
    using enum SDConstants::CareerType;
    // Undoes the numbering by career: dividing by the skills per career drops the skill's place
    // within it.
    const auto career = static_cast<SDConstants::CareerType>(skill / skillsPerCareer);
    return T(career == Mage || career == Priest || career == Elf ? "C7Knight31" : "C7Knight32");
}

void HLTempleDetail::upgradeBtnTapped() {
    if (currlevel >= maxlevel) return showMessage(T("MAX"));
    // Crystals are checked and then subtracted in two calls, while `spendElfStones` does both in
    // one. Either way a failed payment leaves before the level is raised.
    if (costsCrystals()) {
        if (!hasCrystals(buyPrice)) return;
        SDDataManager::subCrystalNum(buyPrice);
    } else if (!spendElfStones(buyPrice)) {
        return;
    }
    SDDataManager::addTempleLevelByType(templeItem->careerType, templeItem->templeType);
    showMessage(T("UpgradeSuccess"));
    // The new level may open other temples and has changed a balance, so the whole tree is redrawn
    // before this box reads its next level and price.
    skillTemple->initTemple();
    // True is right here because the buy button shows only for an unlocked temple.
    showTempleDetail(true);
}

}  // namespace game
