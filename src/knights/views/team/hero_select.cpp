/*
 * Shows the battle team and lets the player change it seat by seat or all at once. `HeroPanelInit`
 * reloads the seats, the force, the badge and the speed display from the stored data, so whatever
 * changes the team calls it afterwards. A tap on a seat arrives through `heroBtnTapped`, which
 * records the seat in the game manager before it opens another panel.
 */
#include "knights/views/team/hero_select.h"

#include "knights/rules/fight_force.h"
#include "knights/rules/teams.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/team/hero_team_item.h"
#include "knights/views/team/red_dot_free_seat.h"

namespace game {

void SDHeroSelect::build(Node& root) {
    const auto editor = ui::Box(root).asColumn(10);
    const auto heading = editor.row(10);
    const auto force = heading.amount("teamForce", "Icons/fightForce", Style::Small).grow().into(teamForce_);
    force.box().on(Surface::Wood).padding({14, 10});
    teamForce_->color = ui::colors::gold;

    const auto speed = heading.amount("adsBtn", "Hud/fastSpeed/0", Style::Note).into(adsStatusText);
    adsImg = ui::Widget(*speed->icon).size(56);
    adsBtn = speed.box().tappable([] { gameManager().createHintPopout(T("FastSpeedHint")); });
    // `initAds` disables the button while the speed is on, and its picture should keep its colours
    // then.
    adsBtn->greyWhenDisabled = false;

    const auto autoFill =
        heading.button("autoChooseBtn", "AutoFillTeam", Tone::Info, [this] { autoChooseKnightToBattle(); });
    reddotController = autoFill.small().icon("Icons/team").node().add<HLRedDotAutoEquipKnight>();

    const auto seats = editor.grid(3, 10);
    // The seat number passed here is later the index into `heroesId`.
    for (int seat = 0; seat < SDConstants::maxKnightBattleNum; ++seat) {
        heroTeamItems.push_back(seats.add<HLSingleHeroTeamItem>(cat("seat", seat), seat));
    }
}

void SDHeroSelect::HeroPanelInit() {
    heroesId = SDDataManager::GetHeroTeam().items();
    // `at` throws if the team holds fewer entries than there are seats. An entry of 0 is an empty
    // seat.
    for (const auto& seat : heroTeamItems) seat->initHero(heroesId.at(seat->index));
    teamForce_->setText(SDDataManager::GetHeroTeamFightForce().ToString());
    reddotController->CheckRedDot();
    initAds();
}

void SDHeroSelect::initAds() {
    const bool running = gameManager().isSpeed3ModeEnabled;
    adsBtn->setInteractable(!running);
    adsImg->setSprite(running ? "Hud/fastSpeed/1" : "Hud/fastSpeed/0");
    adsStatusText->setText(T(running ? "On" : "Off"));
}

void SDHeroSelect::heroBtnTapped(int index) {
    gameManager().isSelectKnight = true;
    gameManager().knightSelectType = SDConstants::KnightSelectType::Battle;
    gameManager().currentHeroTeamIndex = index;
    // A seated knight opens its detail, while 0 leads to the list of knights to choose from.
    if (const int seated = SDDataManager::GetHeroHashcodeByTeamIndex(index); seated != 0) {
        panel<SDHeroDetail>().open(seated);
    } else {
        showHeroesSelectPanel(index);
    }
}

void SDHeroSelect::showHeroesSelectPanel(int index) {
    // The list has to know its seat before it opens.
    heroesSelectPanel->index = index;
    heroesSelectPanel->open(SDConstants::KnightSelectType::Battle);
}

void SDHeroSelect::autoChooseKnightToBattle() {
    SDDataManager::autoChooseKnightToBattle();
    HeroPanelInit();
    // Comes last because `HeroPanelInit` checks the badge and may light it again.
    reddotController->hideRedDot();
}

}  // namespace game
