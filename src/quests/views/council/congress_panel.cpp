/*
 * Lays out the council chamber with one HLCongressNPC per slot and turns its buttons into calls on
 * the council rules. Opening renews the quests through renewIfDue, while the refresh button calls
 * renew directly; both then run updateNpcs, so that each member rereads its slot. build has to
 * fill congressNPCs first, or there is nobody to update.
 */
#include "quests/views/council/congress_panel.h"

#include "frame/views/widgets/ornaments.h"
#include "home/rules/progress.h"
#include "home/views/scene/landmark.h"
#include "online/rules/time_manager.h"
#include "quests/rules/council.h"
#include "quests/views/badges/badges.h"
#include "quests/views/council/congress_npc.h"
#include "quests/views/targets/target_panel.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {

void HLCongressPanel::build(Node& root) {
    const ui::Box screen = ui::Box(root).fill().solid();
    screen.image("chamber", "Guild/council").fill().cover();
    addMotes(screen, {700, 1000});

    // The array takes its size from the rules. A smaller count would not compile here, and a
    // larger one would leave the extra members at a default offset.
    constexpr std::array<Vec2, council::NPC_INUSE_COUNT> places{{{-234, -180}, {0, -250}, {234, -180}}};
    for (int slot = 0; slot < council::NPC_INUSE_COUNT; ++slot) {
        congressNPCs.push_back(screen.add<HLCongressNPC>(cat("npc", slot), slot).width(226).offset(places.at(slot)));
    }

    const ui::Box buttons = screen.buttonRow().at(Anchor::Bottom, {0, 34}).width(640);
    buttons.button("refreshBtn", "CouncilRefresh", Tone::Info, [this] { refreshBtnTapped(); }).icon("Icons/refresh");
    buttons.button("questListBtn", "AcceptedQuests", Tone::Gold, [this] { targetBtnTapped(); }).icon("Icons/quests");
    addScreenHeader(screen, "CouncilTitle", [this] { closeBtnTapped(); });
}

void HLCongressPanel::showNPCs() {
    council::renewIfDue();
    updateNpcs();
}

void HLCongressPanel::updateNpcs() {
    HLTimeManager::Instance().checkRealNetTime(false);
    for (const auto& member : congressNPCs) member->initNPCState();
}

void HLCongressPanel::checkFirstTimeReborn() {
    if (SDDataManager::GetDimension() != 1 || settings().tut_reborn_enter_congress != 0) return;
    // Saved before the dialog starts, so a second call returns at once even if the welcome was cut
    // short.
    settings().tut_reborn_enter_congress = 1;
    showDia();
}

void HLCongressPanel::showDia() {
    tutsController->showDiaRebornFirstTimeEnterCongress();
}

void HLCongressPanel::refreshBtnTapped() {
    council::renew();
    updateNpcs();
}

void HLCongressPanel::targetBtnTapped() {
    targetPanel->show();
    targetPanel->initTargetPanel();
}

void HLCongressPanel::closeBtnTapped() {
    hide();
    checkBadge<HLRedDotTarget>();
}

}  // namespace game
