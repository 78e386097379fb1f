/*
 * Shows one knight in full, either as a candidate on a hire board or as a recruit just received.
 * The board reference decides which: with it there is a priced hire button, without it only a
 * button that closes the card. The currentSelect fields have to be filled first, by showRecruit or
 * by the board; initHeroInfoPanel then derives stats, price, power and skills from them and fills
 * the views. Hiring checks gold, gems and space, pays, adds the knight to the roster and finally
 * has the board redraw itself.
 */
#include "hiring/views/hire/hero_info.h"

#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/hire/employer_board.h"
#include "home/rules/currencies.h"
#include "knights/rules/careers.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/cards/stat_list.h"
#include "skills/views/detail/skill_strip.h"
#include "store/views/rewards.h"

namespace game {
namespace {

/// A guild of more places than this is no longer told to enlarge its castle.
constexpr int largestHintedGuild = 32;
constexpr float revealDelay = 0.15F;

}  // namespace

HLHeroInfo::HLHeroInfo(EmployerBoard& board) : rtHirePanel(board) {}

void HLHeroInfo::build(Node& root) {
    const Action close = [this] { closeBtnTapped(); };
    const auto page = ui::window(root, rtHirePanel ? "CandidateTitle" : "NewKnightTitle", {.onClose = close});
    page.gap(12);

    const auto showcase = addShowcase(page, 420);
    radiance_ = showcase.add<Radiance>("radiance", 860.F);
    const KnightCard::Options portrait{.height = 372, .named = false, .twinklingStars = true};
    card = showcase.add<KnightCard>("card", portrait).width(290).at(Anchor::Centre);
    buildSummary(page);

    if (rtHirePanel) {
        const auto hire = page.button("hireBtn", "HireKnight", Tone::Go, [this] { hireBtnTapped(); });
        // Set only on a hire board, which is why initHeroInfoPanel tests it before writing the
        // price.
        goldText = hire.priced("Icons/gold").hug().minWidth(340)->price;
    } else {
        page.button("okBtn", "WelcomeKnight", Tone::Gold, close).hug().minWidth(340);
    }
}

void HLHeroInfo::buildSummary(ui::Box page) {
    const auto heading = page.row();
    const auto who = heading.column(0).grow();
    heroName = who.text("name", Style::Heading).fontSize(36).left();
    const auto standing = who.row(10);
    heroCareerText = standing.text("career", Style::Note).fontSize(25).wraps(false);
    heroLevel = standing.text("level", Style::Value).fontSize(25);
    heading.amount("fightForce", "Icons/fightForce", Style::Caption).into(fightForce).box().on(Surface::Pill);

    statList = page.add<StatList>("stats", 2);
    const auto known = page.row().on(Surface::Well).padding({20, 10});
    heroStatus = known.text("status").fontSize(22).left().grow();
    skillPanelController = known.add<SDSkillPanelController>("skills");
}

void HLHeroInfo::onEnable() {
    flipIn(card->node(), revealDelay);
    // A candidate just flips in. The glow, burst and sound are kept for a knight that has already
    // joined.
    if (rtHirePanel) return;
    popIn(radiance_->node(), revealDelay);
    callAfter(2 * revealDelay, [this] {
        // The card may have been closed during the 0.3 seconds of waiting, and then nothing should
        // burst or sound.
        if (!activeInHierarchy()) return;
        burstAt(card->node(), ui::colors::rarity(currentSelectHeroLv));
        sound().PlayButtonSound(Sound::Success);
    });
}

void HLHeroInfo::showRecruit(const Recruit& recruit, int wakeNum, const PotionBoosts& boosts) {
    currentSelectHeroId = recruit.id;
    currentSelectHeroLv = recruit.rarity;
    currentSelectHeroExp = recruit.exp;
    currentSelectHeroStarUpNum = recruit.extraStars;
    initHeroInfoPanel(wakeNum, boosts);
}

void HLHeroInfo::initHeroInfoPanel(int wakeNum, const PotionBoosts& boosts) {
    const int level = SDDataManager::getLevelByExp(currentSelectHeroExp);
    // The rank shown is the rarity plus any stars gained since. Rarity 3 with 1 extra star shows
    // as 4 and also picks the tint for 4.
    const int stars = currentSelectHeroLv + currentSelectHeroStarUpNum;
    // The order matters: setHero computes _hero, the next call copies its stats into this panel,
    // and only then can the power be worked out from HP, STR and the others.
    setHero(wakeNum, boosts);
    InitHeroBasicProperties();
    fightForceVal = SDDataManager::getKnightPower(HP, STR, MGDamage, MP, level);

    card->showCandidate(currentSelectHeroId, 0);
    card->showRank(stars, wakeNum);
    radiance_->setTint(ui::colors::rarity(stars));
    heroName->setText(Name);
    heroLevel->setText(cat("LV.", level));
    heroCareerText->setText(SDDataManager::getCareerStr(SDDataManager::getHeroCareerById(currentSelectHeroId)));
    fightForce->setText(fightForceVal.ToString());
    statList->show(*this);
    setStatus();
    skillPanelController->initSkillPanel(skills, _hero, currentSelectHeroId);
    if (goldText) goldText->setText(buyprice_gold.ToString());
}

void HLHeroInfo::setHero(int wakeNum, const PotionBoosts& boosts) {
    _hero = hiring::recruitStats(recruit(0), wakeNum, boosts);
    // Priced before the relic effects are added below, so the player's relics change the stats
    // shown but not the gold asked.
    buyprice_gold = hiring::getBuyPriceGold(_hero.HP, _hero.MP, _hero.STR, _hero.MGDamage,
                                            Number::ConvertNumberToInt(_hero.GoldRate),
                                            SDDataManager::getLevelByExp(currentSelectHeroExp), _hero.LEVEL);
    buyprice_gem = 0;
    _hero.addRelicEffect();
    // The same card is used for one candidate after another, so the skills of the last one must go
    // first.
    skills.clear();
    addSkillByCareerType(SDDataManager::getHeroCareerById(currentSelectHeroId), _hero.LEVEL);
}

void HLHeroInfo::addSkillByCareerType(int careerType, int level) {
    for (const std::string& skill : SDDataManager::getCareerSkills(careerType, level)) skills.push_back(skill);
}

void HLHeroInfo::InitHeroBasicProperties() {
    // The panel is itself a StatBlock. The cast limits the copy to that part and leaves the
    // panel's other fields alone.
    static_cast<StatBlock&>(*this) = _hero;
}

void HLHeroInfo::setStatus() {
    heroStatus->setText(effectLines(*this));
}

// The extra stars come from the caller and not from currentSelectHeroStarUpNum, so each use
// chooses its own number.
Recruit HLHeroInfo::recruit(int extraStars) const {
    return {.id = currentSelectHeroId,
            .rarity = currentSelectHeroLv,
            .exp = currentSelectHeroExp,
            .extraStars = extraStars};
}

// Returns the hash code under which the new knight is found in the roster. It passes on
// fightForceVal, so initHeroInfoPanel must have run for this knight before.
int HLHeroInfo::enlist(int extraStars) const {
    return hiring::enlist(recruit(extraStars), SDDataManager::GetHeroDataByID(currentSelectHeroId, 0).name,
                          fightForceVal);
}

void HLHeroInfo::getDiaKnigts(int upStarNum) {
    enlist(upStarNum);
    hiring::countHire(recruit(upStarNum));
}

void HLHeroInfo::getRareReplaceKnigts(int wakeNum, const PotionBoosts& boosts) {
    // The knight is enlisted first because a Recruit is built here without wakings or potions.
    // Those are then written to the stored knight directly.
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(enlist(currentSelectHeroStarUpNum));
    knight->wakeNum = wakeNum;
    knight->n_hpPotionAdd = boosts.hp;
    knight->n_mpPotionAdd = boosts.mp;
    knight->n_strPotionAdd = boosts.str;
    knight->n_mgDamagePotionAdd = boosts.mgDamage;
}

bool HLHeroInfo::mayHire() const {
    // While tut_hire is 0 the first hire is still to come, and neither gold nor gems can stop it.
    // Space in the guild is required even then.
    if (settings().tut_hire != 0 && SDDataManager::GetCoin() < buyprice_gold) {
        showMessage(T("CoinsNotEnough"));
        return false;
    }
    if (settings().tut_hire != 0 && !requireGemsOrOfferStore(buyprice_gem)) return false;
    if (SDDataManager::checkIfCanHireKnight()) return true;
    // A guild of 32 places still gets the hint to enlarge the castle, one of 33 does not.
    const bool hinted = SDDataManager::getMaxKnightHireNum() <= largestHintedGuild;
    showMessage(T("GuildFull") + (hinted ? T("UpgradeMainCastleHint") : ""));
    return false;
}

void HLHeroInfo::hireBtnTapped() {
    if (!mayHire()) return;
    // The very first knight joins for nothing when the gold falls short.
    if (SDDataManager::GetCoin() >= buyprice_gold) SDDataManager::SubCoin(buyprice_gold);
    // Uses the slot that the board stored when the candidate was tapped, so a candidate must have
    // been loaded before this button can work.
    SDDataManager::setEmployerHired(gameManager().currentEmployerIndex);
    getRareKnigts();
    // Ends the exemption in mayHire: from the next hire on, the price must be covered.
    settings().tut_hire = 1;
    // Last, because it saves the game.
    SDDataManager::ChangeGem(-buyprice_gem);

    closeBtnTapped();
    // Redrawn before the celebration, which plays on the cell as it looks after the hire. The
    // stored slot number still names that cell.
    rtHirePanel->updateEmployersState();
    rtHirePanel->celebrateHire(gameManager().currentEmployerIndex);
    showMessage(cat(T("YouGot"), " ", Name));
}

}  // namespace game
