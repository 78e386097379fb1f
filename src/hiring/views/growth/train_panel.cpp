/*
 * Runs the training page: one knight sits in the slot, others are gathered as partners, and gold
 * turns them into experience for the first. Choosing a knight stores its experience in itemExp,
 * from which level, price and progress are derived. Changes to the partners come back through
 * refreshTrainNumAndExp, which sets the price that is later charged. Starting pays, adds the
 * experience and uses up the partners at once, while a routine plays the level-ups afterwards and
 * ends with a popout. Input stays blocked from the gain until that routine has finished.
 */
#include "hiring/views/growth/train_panel.h"

#include <algorithm>

#include "frame/rules/device.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/rules/tinted_text.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/reddot_train.h"
#include "hiring/views/growth/train_page_controller.h"
#include "home/rules/currencies.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/lists/heroes_select.h"
#include "quests/rules/quest_records.h"
#include "quests/views/badges/badges.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

/// The bar takes this long to fill, and as long to empty, for each level gained.
constexpr float barSweepTime = 0.15F;
constexpr float pauseBeforeResult = 0.3F;

// Uses the same two numbers as progressOf, so the label and the bar agree.
std::string progressText(const Number& exp) {
    return cat(SDDataManager::getCurrentLvExp(exp).ToString(), "/", SDDataManager::getNextLvExp(exp).ToString());
}

float progressOf(const Number& exp) {
    return Number::ModTwoNumber(SDDataManager::getCurrentLvExp(exp), SDDataManager::getNextLvExp(exp));
}

// Does nothing when the tutorial panel can't be found, so popouts can pass it as their action
// whether or not a tutorial is running.
void continueTutorial() {
    if (auto* director = findPanel<HLTutsController>()) director->showDiaTrain3();
}

}  // namespace

void HLTrainPanel::build(Node& root) {
    const auto page = ui::Box(root).asColumn(10);
    slot = page.add<KnightSlot>(
        "slot", "TrainInvitation", [this] { chooseKnightToTrainBtnTapped(); }, &createMaxLvInfoPopout);
    // The bar and the gain text are built inside the slot's own panel, so the slot has to exist
    // first.
    const ui::Box facts(*slot->trainKnightPanel);
    const auto bar = facts.bar("exp");
    expForeImg = bar->fill;
    expText = bar->label;
    trainExpText = facts.text("expToGet", Style::Small).left().height(28);

    page.label("TrainPartnersLabel", Style::Note);
    pageController = page.add<HLTrainPageController>("partners", *this);
    const auto fills = page.buttonRow();
    fills.button("addLowBtn", "TrainAddRank1", Tone::Info, [this] { pageController->addLowRarityKnights(); }).small();
    fills.button("addLow3Btn", "TrainAddRank3", Tone::Info, [this] { pageController->addLowRarityKnights3(); }).small();
    page.spacer();
    startBtn = page.button("startBtn", "GrowthTrain", Tone::Go, [this] { startTrainBtnTapped(); })
                   .priced("Icons/gold")
                   .hug()
                   .minWidth(340);
}

void HLTrainPanel::initTrainPanel() {
    hideBadge<HLReddotTrain>();
    emptySlot();
    pageController->ItemsInit();
    initTrainPriceAndExp();
}

void HLTrainPanel::chooseKnightToTrainBtnTapped() {
    // Going back to the choice drops both the current knight and its partners before the list
    // opens, so partners picked for one knight never carry over to another.
    initTrainPanel();
    pageController->heroesSelectPanel->open(SDConstants::KnightSelectType::Train);
}

void HLTrainPanel::chooseKnightToTrain(int heroHashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    fillSlot(*knight);
    readHeroData(heroHashcode, true);
    itemExp = knight->n_exp.number();
    // Despite its name, itemLevel counts stars: it is also what getMaxLvByRarity is given. The
    // real level comes from the experience on the next line.
    trainKnightStarNum = itemLevel;
    trainKnightLevel = SDDataManager::getLevelByExp(itemExp);
    showExperience();
}

void HLTrainPanel::addKnightToTrain(int hashcode) {
    pageController->addTrainKnight(hashcode);
    refreshTrainNumAndExp();
}

void HLTrainPanel::refreshTrainNumAndExp() {
    // The price depends on the trained knight's level and on the number of partners, so it has to
    // be worked out again whenever either changes.
    trainPrice = hiring::trainingPrice(SDDataManager::getLevelByExp(itemExp), pageController->getAllTraiNum());
    showPrice(trainPrice, trainPrice > 0);
    const Number gain = pageController->getAllTraiExp();
    trainExpText->setText(gain > 0 ? T("EXPToGet") + hiring::goldenText(gain.ToString()) : "");
}

void HLTrainPanel::initTrainPriceAndExp() {
    refreshTrainNumAndExp();
    // The refresh above may have priced the previous knight, because itemExp is not cleared with
    // the slot. The price is therefore set to zero and hidden explicitly.
    trainPrice = 0;
    showPrice(0, false);
}

void HLTrainPanel::refreshProgressBar(const Number& exp, const Number& nextLvExp) const {
    expText->setActive(true);
    expText->setText(cat(exp.ToString(), "/", nextLvExp.ToString()));
    expForeImg->fillAmount = Number::ModTwoNumber(exp, nextLvExp);
}

void HLTrainPanel::showExperience() const {
    if (checkIfKnightUpToMaxLv(itemExp)) {
        // At the cap there is no next level to count towards, so a pair of ones stands in. The
        // label it writes is replaced straight away, which is why the text is set second.
        refreshProgressBar(1, 1);
        expText->setText(T("MAXLevel"));
    } else {
        refreshProgressBar(SDDataManager::getCurrentLvExp(itemExp), SDDataManager::getNextLvExp(itemExp));
    }
}

// Fills either the "before" or the "after" half of the comparison, both stats and power. Both
// halves are read the same way from the roster, relics included, so the difference in showGains
// comes from the training alone.
void HLTrainPanel::readHeroData(int heroHashcode, bool isOrigin) {
    StatBlock& stats = isOrigin ? originTrainHero : afterTrainHero;
    stats.initHeroData(*SDDataManager::GetHeroOwnedByHashcode(heroHashcode));
    stats.addRelicEffect();
    (isOrigin ? originPower : afterTrainPower) = SDDataManager::getFightForceByHashcode(heroHashcode);
}

bool HLTrainPanel::checkIfKnightUpToMaxLv(const Number& exp) const {
    // Tested with >= because stored experience can be worth more than the cap that the stars
    // allow.
    return SDDataManager::getLevelByExp(exp) >= SDDataManager::getMaxLvByRarity(itemLevel);
}

bool HLTrainPanel::checkConsumedKnightsInBattle() const {
    return pageController->checkConsumedKnightsInBattle();
}

void HLTrainPanel::startTrainBtnTapped() {
    if (!readyToStart()) return;
    if (pageController->getAllTraiNum() == 0) return showMessage(T("SelectHelpTrainKnight"));
    if (SDDataManager::GetCoin() < trainPrice) return showMessage(T("CoinsNotEnough"));
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight"));
    if (checkIfKnightUpToMaxLv(itemExp)) return showMessage(T("MAXLevel"));
    // Asked last, so the player is only troubled with it when the training has passed all the
    // other checks. The training then starts from the answer, not from this call.
    if (checkConsumedKnightsInBattle()) return askToConfirm(T("KnightsInBattle"), [this] { startTrain(); });
    startTrain();
}

void HLTrainPanel::startTrain() {
    SDDataManager::SubCoin(trainPrice);
    // The experience has to be read before consumeAllKnights empties the cells it is summed from.
    // The same goes for the count in the analytics event.
    gainExperience(pageController->getAllTraiExp());
    device().analytics->event("TrainKnights", cat(pageController->getAllTraiNum()));
    pageController->consumeAllKnights();
    SDDataManager::addTrainKnightNum();
}

void HLTrainPanel::DEBUG_AddExp(int num) {
    if (traiKnightHashcode == 0) return showMessage(T("SelectTrainKnight"));
    gainExperience(num);
}

void HLTrainPanel::gainExperience(const Number& expAdd) {
    blockInput(true);
    // Taken again right before the gain, so the comparison starts from the knight as it is now and
    // not as it was when chosen.
    readHeroData(traiKnightHashcode, true);
    const int lastLv = SDDataManager::getLevelByExp(itemExp);
    SDDataManager::addKnightExp(traiKnightHashcode, expAdd);
    // Read back from the roster instead of added up here, so the page shows what was really
    // stored.
    itemExp = SDDataManager::GetHeroOwnedByHashcode(traiKnightHashcode)->n_exp.number();
    // Levels beyond the cap are cut off for display. With a cap of 20, a knight of level 18 whose
    // experience is now worth level 23 gets newLv 20, so two level-ups are played.
    const int newLv = std::min(SDDataManager::getLevelByExp(itemExp), SDDataManager::getMaxLvByRarity(itemLevel));
    startRoutine(IEAddExpAnim(expAdd, lastLv, newLv));
}

// The experience is taken by value because the routine lives on after gainExperience has returned,
// when the caller's temporary is gone.
Routine HLTrainPanel::IEAddExpAnim(Number expAdd, int lastLv, int newLv) {
    // The label is hidden while levels are being gained, as its numbers would not match the
    // sweeping bar. Without a level gained it stays visible.
    expText->setActive(lastLv >= newLv);
    // One full sweep up and down for each level gained. From level 3 to 5 the loop runs for 4 and
    // 5, which takes 4 × 0.15 = 0.6 seconds, and the last fill and the pause add 0.8 more. With no
    // level gained it doesn't run at all.
    for (int level = lastLv + 1; level <= newLv; ++level) {
        fillTo(*expForeImg, 1, barSweepTime);
        co_await seconds(barSweepTime);
        fillTo(*expForeImg, 0, barSweepTime);
        co_await seconds(barSweepTime);
        celebrateLevel(level);
    }
    expText->setText(progressText(itemExp));
    fillTo(*expForeImg, progressOf(itemExp), EVERY_LEVEL_UP_TIME);
    co_await seconds(EVERY_LEVEL_UP_TIME);
    expText->setActive(true);
    co_await seconds(pauseBeforeResult);
    // Given back before the popout appears, since the popout waits for the player to confirm it.
    blockInput(false);
    showResult(expAdd, lastLv, newLv);
}

void HLTrainPanel::celebrateLevel(int level) const {
    slot->levelText->setText(cat(T("LV."), level, "/", SDDataManager::getMaxLvByRarity(itemLevel)));
    slot->card->levelText->setText(cat(level));
    Node& card = slot->card->node();
    // The card jumps to its larger size and then shrinks back, ending at exactly 1 so that
    // repeated level-ups don't add up.
    card.setScale(1.1F);
    scaleTo(card, 1, barSweepTime);
    burstAt(card, ui::colors::gold);
    sound().PlayButtonSound(Sound::Upgrade);
}

void HLTrainPanel::showResult(const Number& expAdd, int lastLv, int newLv) {
    // Replaces the routine's plain progress text, which doesn't know about the cap, with the final
    // state.
    showExperience();
    // Three endings: no level gained shows just the experience, reaching the cap shows only that,
    // and anything else compares the stats. A rise from 18 to 20 under a cap of 20 therefore shows
    // no comparison.
    if (lastLv >= newLv) {
        SLPopoutController::CreatePopoutAlert(
            {.message = cat(T("EXP"), "+", expAdd.ToString()), .action = onConfirm(&continueTutorial)});
    } else if (newLv == SDDataManager::getMaxLvByRarity(itemLevel)) {
        SLPopoutController::CreatePopoutAlert({.message = T("MAXLevel")});
    } else {
        showGains();
    }
}

void HLTrainPanel::showGains() {
    readHeroData(traiKnightHashcode, false);
    std::string before;
    std::string after;
    // Both columns are built in one pass over the same stats, so their lines match up. The power
    // follows as the fifth line on either side.
    for (const auto stat : {&StatBlock::HP, &StatBlock::MP, &StatBlock::STR, &StatBlock::MGDamage}) {
        before += (originTrainHero.*stat).ToString() + "\n";
        after += hiring::getTextColor(afterTrainHero.*stat - originTrainHero.*stat, afterTrainHero.*stat) + "\n";
    }
    SLPopoutController::CreateTrainLvUpPopoutAlert(
        before + originPower.ToString(), {.message = after + hiring::getTextColor("green", afterTrainPower.ToString()),
                                          .action = onConfirm(&continueTutorial)});
}

void HLTrainPanel::createMaxLvInfoPopout() {
    std::string message;
    // One line for each star count from 1 up to maxPlainStars. Higher counts share the grey hint
    // at the end.
    for (int stars = 1; stars <= maxPlainStars; ++stars) {
        const std::string cap = cat("<color=#e59223> ", SDDataManager::getMaxLvByRarity(stars), "</color>");
        message += T("KNIGHT_MAXLV_HINT", stars, cap) + "\n";
    }
    showGrowthInfo(cat(message, "\n", hiring::greyText(T("HigherStarHINT"))));
}

}  // namespace game
