/*
 * Fills rows with a skill's icon, name, cost and description, including figures computed for one
 * hero. build creates the rows through addRow, and initSkillDetailPanel blanks them and hands each
 * valid id to addSkill. The id lists below decide which word follows the name and which stat feeds
 * the figure. build must come first, because filling runs over the rows that exist.
 */
#include "skills/views/detail/skill_detail.h"

#include "frame/rules/localization.h"
#include "home/rules/skill_temples.h"
#include "knights/rules/basic_property.h"
#include "skills/views/detail/skill_icons.h"

namespace game {
namespace {

using namespace SkillId;

// Decides only the type word. Protect and Sleep are listed here but not in scaledByMagic, so they
// count as magic and show no figure.
constexpr std::array magicSkills{Fireball, Storm, EnergyBlast, Heal, Purify, GroupHeal, Protect, Cure, Sleep};
// A new skill that should show a figure has to join this list or the next; an id in neither gets
// an empty text.
constexpr std::array scaledByStrength{Slash, AOEArrow, Shoot, FireArrow, Punish, Sneak, Poison, Duel, HeavenSword};
constexpr std::array scaledByMagic{Fireball, Storm, EnergyBlast, Heal, Purify, GroupHeal, Cure};

bool isAmong(int skillId, const auto& ids) {
    return std::ranges::find(ids, skillId) != ids.end();
}

/// In hundredths, with the temple's share in green.
std::string strengthText(int skillId) {
    // With an origin of 120, a temple level of 2 and a buff of 10 per level, the gain is 20 and
    // the text reads 140 followed by (20).
    const int origin = SDDataManager::skillOriginBuffs.at(skillId);
    const int level = SDDataManager::getSkillTempleLevel(skillId);
    // Without a temple level there is no gain to show, so the number stands alone.
    if (level < 1) return cat(origin);
    const int gain = level * SDDataManager::skillBuffs.at(skillId);
    return cat(origin + gain, "<color=#68C26CFF>(", gain, ")</color>");
}

}  // namespace

SDSkillDetailController::SDSkillDetailController(Form form) : allSkillsSprites(careerSkillIcons()), form_(form) {}

void SDSkillDetailController::build(Node& root) {
    // The banner has one row and no close handler, since its root takes no input.
    if (form_ == Form::Banner) {
        root.takesInput = false;
        addRow(ui::Box(root).asRow().width(ui::metrics::windowWidth).on(Surface::Card), 76);
        return;
    }
    const auto close = [this] { closeBtnTapped(); };
    const auto page = ui::window(root, "SkillDetailTitle", {.onClose = close, .onBackdrop = close});
    for (int row = 0; row < skillsPerCareer; ++row) addRow(page.row().named(cat("row", row)).on(Surface::Card), 104);
}

// Pushes once to each of the parallel vectors, so one index means the same row in all of them.
// Adding to just one would shift the others out of step.
void SDSkillDetailController::addRow(const ui::Box& row, float iconSide) {
    rows_.push_back(row);
    skillImgs.push_back(row.image("icon").size(iconSide));
    const auto words = row.column(2).grow();
    const auto heading = words.row(8);
    skillNameTexts.push_back(heading.text("name", Style::Value).left().wraps(false).grow());
    skillMpConsumeTexts.push_back(heading.text("mp", Style::Note).wraps(false));
    skillTexts.push_back(words.text("description", Style::Note).color(ui::colors::ink).left());
}

// Rows are blanked before filling, so nothing from the previous hero remains. Ids beyond the last
// row are ignored, and rows without an id are hidden. Each filled row needs an entry in names, or
// at throws.
void SDSkillDetailController::initSkillDetailPanel(const std::vector<int>& ids, const std::vector<std::string>& names,
                                                   const StatBlock& hero, int heroId) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        skillImgs[row]->setSprite("Sprites/empty");
        for (const auto& text : {skillNameTexts[row], skillMpConsumeTexts[row], skillTexts[row]}) text->setText("");
        const bool filled = row < ids.size() && ids[row] >= 0;
        rows_[row]->setActive(filled);
        if (filled) addSkill(static_cast<int>(row), ids[row], names.at(row), 0, hero, heroId);
    }
}

// The shown name comes from the localised texts by id, which is why the name argument is unused.
// The row's visibility is left to the caller.
void SDSkillDetailController::addSkill(int row, int skillId, const std::string& /*name*/, int mpConsume,
                                       const StatBlock& hero, int heroId) {
    if (skillId < 0) return;
    const bool renamed = isSpecialKnight(heroId) && row > 0;
    const Sprite icon = skillIcon(skillId);
    skillImgs.at(row)->setSprite(renamed ? rareSkillIcon(icon) : icon);
    // A renamed skill reads the key ending in _2 and goes without the type word.
    skillNameTexts.at(row)->setText(renamed ? T(cat("Skill_Name_", skillId, "_2"))
                                            : T(cat("Skill_Name_", skillId)) + getSkilltypeDes(skillId));
    skillMpConsumeTexts.at(row)->setText(cat(T("MpConsumeText"), mpConsume));
    const std::string key = cat("Skill_DES_", skillId);
    // The basic attack's text takes no strength argument, so the temple tables are not consulted
    // for it.
    const std::string description = skillId == BasicAttack ? T(key) : T(key, strengthText(skillId));
    skillTexts.at(row)->setText(cat(description, isChinese() ? "" : " ", getExtraSkillDesVal(skillId, hero)));
}

std::string SDSkillDetailController::getSkilltypeDes(int skillId) {
    // An id that is not listed, the basic attack included, gets the second word.
    return T(isAmong(skillId, magicSkills) ? "C7Knight31" : "C7Knight32");
}

// The basic attack is settled first because it shows plain STR without a temple multiplier. For
// the others, a STR of 200 with a multiplier of 1.5 gives 300.
std::string SDSkillDetailController::getExtraSkillDesVal(int skillId, const StatBlock& hero) {
    if (skillId == BasicAttack) return getValDes(hero.STR);
    const float multiplier = SDDataManager::getSkillTempleValByType(skillId);
    if (isAmong(skillId, scaledByStrength)) return getValDes(hero.STR * multiplier);
    if (!isAmong(skillId, scaledByMagic)) return {};
    // MGRate is a percentage on top of the base: damage 100, rate 50 and multiplier 2 give 300.
    // The cast keeps the fraction that integer division would drop.
    return getValDes(hero.MGDamage * static_cast<float>(hero.MGRate + 100) / 100 * multiplier);
}

std::string SDSkillDetailController::getValDes(const Number& value) {
    return cat("(<color=#ff0000>", value.ToString(), "</color>)");
}

}  // namespace game
