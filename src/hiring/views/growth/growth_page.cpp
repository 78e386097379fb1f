/*
 * Carries a knight through the steps that the growth pages share. Choosing one reads its stats
 * before and after, fills the slot and lets the derived page show its cost; once that page has
 * paid and changed the knight, celebrate() plays the effect and the result, then chooses the same
 * knight again. The steps are tied together by `traiKnightHashcode`, by which the knight is looked
 * up afresh. The origin values must not be read again between the growth and the result, or the
 * state before it is lost.
 */
#include "hiring/views/growth/growth_page.h"

#include "frame/rules/device.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/promote_result.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/stat_list.h"
#include "knights/views/lists/heroes_select.h"

namespace game {

ui::Box GrowthPage::buildFrame(Node& root, const Wording& wording, Action onInfo) {
    const auto page = ui::Box(root).asColumn(10);
    slot = page.add<KnightSlot>(
        "slot", std::string(wording.invitation), [this] { chooseKnightToTrainBtnTapped(); }, std::move(onInfo));

    const auto hint = page.column(20).on(Surface::Well).padding(40).centred().grow().into(hintPanel_);
    hint.icon(wording.icon, 170).hug();
    hintText = hint.label(wording.hint);
    const auto cost = page.column(6).grow().hidden().into(knightStarUpPanel);
    statList = cost.add<StatList>("stats");

    startBtn =
        page.button("startBtn", wording.start, Tone::Gold, [this] { startTrainBtnTapped(); }).hug().minWidth(340);
    return cost;
}

// `before` receives the value text of the strip itself, and `after` a new text to the right of the
// arrow.
void GrowthPage::addChangeRow(ui::Box page, std::string_view key, Sprite icon, Ref<Text>& before, Ref<Text>& after) {
    const auto row = page.stat("change", key, icon).into(before).box();
    row.text("arrow", Style::Value).fontSize(24).says("→");
    after = row.text("after", Style::Value).fontSize(24).color(ui::colors::good);
}

void GrowthPage::reset() {
    emptySlot();
    showCost(false);
    showStartAvailable(false);
}

// Hiding the cost also greys the start button, but showing it doesn't bring the button back: the
// page has to do that when it knows whether the price can be paid.
void GrowthPage::showCost(bool shown) const {
    knightStarUpPanel->setActive(shown);
    hintPanel_->setActive(!shown);
    if (!shown) showStartAvailable(false);
}

void GrowthPage::chooseKnightToTrainBtnTapped() {
    // Done before the list opens, so a player who leaves it without choosing comes back to an
    // empty slot.
    reset();
    panel<SDHeroesSelect>().open(mode_);
}

// The hash code must belong to an owned knight, as the lookup is dereferenced. Both stat blocks
// are read before showGrowth(), which can therefore compare them through setupPropChange().
void GrowthPage::chooseKnightToTrain(int heroHashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    readHeroData(heroHashcode, true);
    readHeroData(heroHashcode, false);
    fillSlot(*knight);
    showGrowth(*knight);
}

void GrowthPage::readHeroData(int heroHashcode, bool isOrigin) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    if (isOrigin) {
        originTrainHero.initHeroData(*knight);
        originTrainHero.addRelicEffect();
        originPower = SDDataManager::getFightForceByHashcode(heroHashcode);
    } else {
        afterTrainHero = grownStats(*knight);
        // grownStats() leaves the relics out. Adding them to both blocks makes the preview show
        // the gain of the growth alone.
        afterTrainHero.addRelicEffect();
    }
}

StatBlock GrowthPage::statsAt(const QVRHeroData& knight, const ROHeroData& base, int wakeNum) {
    StatBlock stats;
    // The level comes from the knight's present experience, so a difference from its current stats
    // stems from `base` or `wakeNum`.
    stats.initHeroData(careerOf(knight.id), SDDataManager::getLevelByExp(knight.n_exp.number()), base, wakeNum);
    return stats;
}

void GrowthPage::setupPropChange() const {
    statList->showChange(originTrainHero, afterTrainHero);
}

void GrowthPage::addStar() const {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode);
    // Sent before the increment, so the event carries the number of upgrades from before this
    // star.
    device().analytics->event("StarUp", cat(itemLevel + knight->starNumUpgradeTimes));
    knight->starNumUpgradeTimes += 1;
}

void GrowthPage::celebrate() {
    // Can be measured only now that the knight has grown, whereas `originPower` was read when it
    // was chosen.
    afterTrainPower = SDDataManager::getFightForceByHashcode(traiKnightHashcode);
    // Blocks before the routine starts. readyToStart() tests the same blocker, so a second tap
    // can't pay for another growth meanwhile.
    blockInput(true);
    startRoutine(IEStartTrain());
}

Routine GrowthPage::IEStartTrain() {
    constexpr float pauseBeforeResult = 0.3F;
    window().awakeAnim->play(*SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode));
    co_await seconds(GrowthEffect::duration);
    window().awakeAnim->finish();
    // Longer than the 0.25 seconds in which the effect fades out, so the result opens on a clear
    // screen.
    co_await seconds(pauseBeforeResult);
    window().promoteResult->show();
    fillResult(*window().promoteResult);
    co_await seconds(HLPromoteResult::revealTime);
    blockInput(false);
    // The grown knight becomes the new starting point: its stats replace the origin values, and
    // the page goes on to the next growth.
    chooseKnightToTrain(traiKnightHashcode);
}

}  // namespace game
