/*
 * Builds gallery entries for the hiring boards, the medal hire, the special offer, knight growth
 * and knight replacement. They all start from the rich kingdom made by prosper; then an open
 * function brings up a view and a script taps its way further in. The helper named screen ties
 * these three together and adds the common name prefix. The shared script beginnings must be
 * initialised before the entry array that joins them to other commands.
 */
#include "frame/rules/date_time.h"
#include "gallery/entry.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/replace_knight.h"
#include "hiring/views/hire/hire_half_hour.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/medal_hire.h"
#include "hiring/views/hire/special_hire.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace gallery {
namespace {

using namespace game;

/// A rich kingdom with five careers. Its roster: a promoted mage, four five-star knights at their cap, and novices.
void prosper(Driver& /*game*/) {
    player().kingdomLv = 30;
    player().gem = 5000;
    SDDataManager::AddCoin(50'000'000);
    SDDataManager::addMedalNum(240);
    SDDataManager::addElfStoneNum(1500);
    SDDataManager::addMaterial(10022, 96);
    SDDataManager::addMaterial(10073, 320);
    settings().tut_hire = 1;
    settings().tut_start_game = 1;
    // Ten knights are added below, so a limit of 40 leaves 30 places for the entries that hire,
    // among them the one that hires ten at once.
    SDDataManager::setMaxKnightHireNum(40);
    // Gives the careers falling levels: career 0 gets 5, career 1 gets 4, and so on down to 1 for
    // career 4.
    for (int career = 0; career < 5; ++career)
        SDDataManager::setMaxCareerLv(static_cast<SDConstants::CareerType>(career), 5 - career);

    // The fourth argument is the knight's own code. The calls from here on use 1, then 2 to 5,
    // then 6, then 7 to 10, so a knight added to this roster needs a number outside that range.
    SDDataManager::setHeroOwned(knightIdOf(1, 5, 31), 5, 90'000, 1, "", 0, 2);
    for (int i = 2; i <= 5; ++i)
        SDDataManager::setHeroOwned(knightIdOf(i, 5, 70 + i), 5, SDDataManager::getMaxExpByLv(5), i, "", 0, 0);
    SDDataManager::setHeroOwned(knightIdOf(3, 2, 12), 2, 300, 6, "", 0, 0);
    // Subtracting 7 turns the codes 7 to 10 into careers 0 to 3, and the experience grows from 280
    // to 400.
    for (int i = 7; i <= 10; ++i) SDDataManager::setHeroOwned(knightIdOf(i - 7, 1, i), 1, 40 * i, i, "", 0, 0);
}

// Serves any board that has both show and initHirePanel, and calls them in that order. Each
// instance is an ordinary function, so it can be handed to screen as a pointer.
template <class Board>
void openBoard() {
    panel<Board>().show();
    panel<Board>().initHirePanel();
}

void openGrowth() {
    panel<HLKnightsUpPanel>().show();
    // Selects the first tab explicitly. The training scripts rely on this and go straight to the
    // knight slot, while the star-up, waking and promotion scripts tap their own tab first.
    panel<HLKnightsUpPanel>().tap1BtnTapped();
}

void openMedalHire() {
    settings().allInputTimes = 7;
    panel<HLHireTenDiaKnights>().DiaHireBtnTapped();
}

void openReplacement() {
    panel<HLReplaceKnight>().replaceBtnTapped();
}

void openOffer() {
    // Today's date is stored before the offer view is added, so the view is created with that date
    // in place.
    settings().lastOpenStoreTime = todayText();
    ui::window(world().scenes().active().addChild("page"), "Buy").add<HLSpecialHire>("offer", "$1.99", Action{});
}

// Opens the view first and then plays the script, which defaults to nothing. It sets no settle
// value, so entries that need more time wait inside their script, with commands such as "wait 3"
// or "until okayButton".
Entry screen(const std::string& name, void (*open)(), std::string script = {}) {
    return Entry("hiring/" + name, {.prepare = prosper, .open = [open, script = std::move(script)](Driver& game) {
                                        open();
                                        game.play(script);
                                    }});
}

// These beginnings end in a newline so that a command can be appended directly: training plus "tap
// startBtn" stays two separate commands.
const std::string training = "tap knightSlot\n tap SDHeroesSelect/cell5\n tap addLowBtn\n";
const std::string starUp = "tap starUpTab\n tap knightSlot\n tap SDHeroesSelect/cell5\n";
const std::string promotion = "tap promoteTab\n tap knightSlot\n tap SDHeroesSelect/cell1\n";

const Entry entries[] = {
    screen("board", openBoard<HLHirePanel>, "tap employer4/employerBtn\n tap hireBtn\n wait 3"),
    screen("candidate", openBoard<HLHirePanel>, "tap employer1/employerBtn"),
    screen("careers", openBoard<HLHirePanel>, "tap knightInfoBtn"),
    screen("summons", openBoard<HLHirePanel>, "tap rareHireBtn"),
    screen("new-knight", openBoard<HLHirePanel>, "tap rareHireBtn\n tap star5KnightBtn\n wait 2"),
    screen("ten-pull", openBoard<HLHirePanel>, "tap rareHireBtn\n tap tenRareBtn\n wait 3"),
    screen("half-hour-board", openBoard<HLHireHalfHour>),
    screen("medals", openMedalHire),
    screen("special-offer", openOffer),
    screen("training-empty", openGrowth),
    screen("training", openGrowth, training),
    screen("training-result", openGrowth, training + "tap startBtn\n until okayButton"),
    screen("level-caps", openGrowth, "tap infoBtn"),
    screen("star-up-empty", openGrowth, "tap starUpTab"),
    screen("star-up", openGrowth, starUp),
    screen("growth-result", openGrowth, starUp + "tap startBtn\n wait 5.5"),
    screen("waking", openGrowth, "tap wakeTab\n tap knightSlot\n tap SDHeroesSelect/cell1"),
    screen("promotion", openGrowth, promotion + "tap slot0/addBtn\n tap SDHeroesSelect/cell0"),
    screen("replacement", openReplacement),
    screen("replacement-chosen", openReplacement,
           "tap knightSlot\n tap SDHeroesSelect/cell0\n tap careerTab\n tap career7"),
};

}  // namespace
}  // namespace gallery
