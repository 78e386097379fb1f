/*
 * Celebrates a finished growth and compares the knight before and after it. Each of the three init
 * methods draws the knight with `present`, works out its stars and wakings on both sides of the
 * growth and sends them to `setupPropChange`, which fills the rows. The knight is read from the
 * roster, where it has already grown, while the stats and power come from the page, which holds
 * both states. The matching page reference must be set before its init method runs, and `build`
 * must have filled the rows before the reveal starts.
 */
#include "hiring/views/growth/promote_result.h"

#include "frame/rules/sound_manager.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/promote.h"
#include "hiring/views/growth/star_up_panel.h"
#include "hiring/views/growth/wake_panel.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"

namespace game {
namespace {

// Looks the knight up anew at each call, so callers see its state after the growth.
Knight knightOf(const GrowthPage& page) {
    return SDDataManager::GetHeroOwnedByHashcode(page.traiKnightHashcode);
}

void showPair(Text& beforeText, Text& afterText, const std::string& before, const std::string& after) {
    beforeText.setText(before);
    afterText.setText(after);
    // The comparison is made on the shown text, so two amounts that are written alike count as
    // unchanged. A star-up with 2 wakings shows 2 and 2 in cream, while its higher rank is bright.
    afterText.color = before == after ? ui::colors::cream : ui::colors::brightGood;
}

}  // namespace

void HLPromoteResult::build(Node& root) {
    ui::backdrop(root).color(ui::colors::night);
    const auto page = ui::Box(root).column(8).width(620).at(Anchor::Centre, {0, -44});
    const auto stage = page.group().height(480);
    const auto middle = stage.group().size(250, 320).at(Anchor::Bottom);
    radiance_ = middle.add<Radiance>("radiance", 1000.F);
    card = middle.add<KnightCard>("card", KnightCard::Options{.height = 320, .named = false, .twinklingStars = true})
               .fill();
    successImg = stage.image("logo").size(480, 190).at(Anchor::Top, {0, 14});

    const auto who = page.row(14).centred();
    heroName = who.text("name", Style::Title);
    heroCareerText = who.text("career", Style::Small).fontSize(26);
    heroLevel = who.text("level", Style::Small).fontSize(26).color(ui::colors::gold);
    buildRows(page.column(6));
    closeBtn_ = page.button("closeBtn", "Continue", Tone::Gold, [this] { closeBtnTapped(); }).hug().minWidth(340);
}

void HLPromoteResult::buildRows(ui::Box page) {
    // The references let one helper set the matching pair of fields. It also records the row, and
    // the order of the calls below becomes the order in which `IEReveal` shows the rows.
    const auto addRow = [&](std::string_view key, Sprite icon, Ref<Text>& before, Ref<Text>& after) {
        const auto row = page.row(10).on(Surface::Wood).padding({16, 0}).height(52);
        row.icon(icon, 34);
        row.label(key, Style::Small).fontSize(24).left().grow();
        before = row.text("before", Style::Small).fontSize(24).width(160).right();
        row.icon("Icons/arrowRight", 26);
        after = row.text("after", Style::Small).fontSize(26).width(160).left();
        rows_.push_back(row);
    };
    addRow("GrowthRank", "Icons/star", heroStarNum, heroStarNum2);
    addRow("GrowthLevelCap", "Icons/exp", heroMaxLv, heroMaxLv2);
    addRow("GrowthWakings", "Knights/wakeBadge", heroWakeNum, heroWakeNum2);
    addRow("StatHp", "Icons/hp", heroHp, heroHp2);
    addRow("StatStr", "Icons/str", heroAtk, heroAtk2);
    addRow("StatMgDamage", "Icons/mgDamage", heroMgDamage, heroMgDamage2);
    addRow("StatMp", "Icons/mp", heroMp, heroMp2);
    addRow("StatFightForce", "Icons/fightForce", heroPower, heroPower2);
}

void HLPromoteResult::initStarUpPanel() {
    present(*currStarUpItem);
    // The page's `itemLevel` stands for the stars before the growth, and the setup method adds the
    // one gained. Wakings are untouched by a star-up, so the roster's number serves for both
    // sides.
    setupStarUpPropChange(currStarUpItem->itemLevel, knightOf(*currStarUpItem)->wakeNum);
}

void HLPromoteResult::initWakePanel() {
    present(*currWakeItem);
    // The roster already counts the new waking, so one is taken off to get the earlier number: a
    // knight now at 3 is passed as 2, and the row reads 2 and 3.
    setupWakePropChange(currWakeItem->itemLevel, knightOf(*currWakeItem)->wakeNum - 1);
}

void HLPromoteResult::initPromotePanel() {
    present(*currPromoteItem);
    // Uses the star count that the promotion page stored when it showed the knight: 6 there gives
    // a row from 6 to 7.
    setupPromotePropChange(currPromoteItem->trainKnightStarNum, knightOf(*currPromoteItem)->wakeNum);
}

void HLPromoteResult::setupStarUpPropChange(int starNum, int wakeNum) const {
    setupPropChange(*currStarUpItem, {starNum, wakeNum}, {starNum + 1, wakeNum});
}

void HLPromoteResult::setupWakePropChange(int starNum, int wakeNum) const {
    setupPropChange(*currWakeItem, {starNum, wakeNum}, {starNum, wakeNum + 1});
}

void HLPromoteResult::setupPromotePropChange(int starNum, int wakeNum) const {
    setupPropChange(*currPromoteItem, {starNum, wakeNum}, {starNum + 1, wakeNum});
}

void HLPromoteResult::refeshLogo() const {
    // Any language other than the two below keeps logo 0.
    int logo = 0;
    if (currentLanguage() == Language::TraditionalChinese) logo = 1;
    if (currentLanguage() == Language::English) logo = 2;
    successImg->setSprite(cat("Hiring/successLogo/", logo));
}

void HLPromoteResult::present(const GrowthPage& page) {
    const Knight knight = knightOf(page);
    refeshLogo();
    card->showKnight(*knight);
    // Tinted by the stars that the knight has now, after the growth.
    radiance_->setTint(ui::colors::rarity(starsOf(*knight)));
    heroName->setText(page.slot->nameText->text());
    heroCareerText->setText(SDDataManager::getCareerStr(SDDataManager::getHeroCareerById(knight->id)));
    heroLevel->setText(cat(T("LV."), SDDataManager::getLevelByExp(knight->n_exp.number())));
    startRoutine(IEReveal());
}

// The ranks give the first three rows, with the level cap derived from the stars. The other rows
// come from the stats and power that the page worked out for both states.
void HLPromoteResult::setupPropChange(const GrowthPage& page, Rank before, Rank after) const {
    using SDDataManager::getMaxLvByRarity;
    using SDDataManager::getStarNumName;
    const StatBlock& was = page.originTrainHero;
    const StatBlock& is = page.afterTrainHero;
    showPair(*heroStarNum, *heroStarNum2, getStarNumName(before.stars), getStarNumName(after.stars));
    showPair(*heroMaxLv, *heroMaxLv2, cat(getMaxLvByRarity(before.stars)), cat(getMaxLvByRarity(after.stars)));
    showPair(*heroWakeNum, *heroWakeNum2, cat(before.wakeNum), cat(after.wakeNum));
    showPair(*heroHp, *heroHp2, was.HP.ToString(), is.HP.ToString());
    showPair(*heroAtk, *heroAtk2, was.STR.ToString(), is.STR.ToString());
    showPair(*heroMgDamage, *heroMgDamage2, was.MGDamage.ToString(), is.MGDamage.ToString());
    showPair(*heroMp, *heroMp2, was.MP.ToString(), is.MP.ToString());
    showPair(*heroPower, *heroPower2, page.originPower.ToString(), page.afterTrainPower.ToString());
}

Routine HLPromoteResult::IEReveal() {
    constexpr float firstRowDelay = 0.7F;
    // Spreads the rows over the time left before the button. With the eight rows of `buildRows`
    // this is (3.5 - 0.7) / 8 = 0.35 seconds, so the last row comes at 3.15 and the wait after it
    // ends at 3.5.
    const float interval = (revealTime - firstRowDelay) / static_cast<float>(rows_.size());
    flipIn(card->node(), 0.1F);
    popIn(successImg->node(), 0.3F);
    popIn(*closeBtn_, revealTime);
    // Shrinks every row to nothing first, so that rows left visible by an earlier reveal don't
    // show before their turn.
    for (const auto& row : rows_) row->setScale(0);
    sound().PlayButtonSound(Sound::Success);

    co_await seconds(firstRowDelay);
    burstAt(card->node(), ui::colors::gold);
    for (const auto& row : rows_) {
        popIn(*row);
        sound().PlayButtonSound(Sound::CoinShort);
        co_await seconds(interval);
    }
}

}  // namespace game
