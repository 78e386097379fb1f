/*
 * Hands a reward knight to the hero card and then plays its show. reveal does the giving before it
 * starts the routine, so IEShowKnight only has to announce the knight and open the card.
 */
#include "quests/views/rewards/knight_reveal.h"

#include "hiring/views/ceremonies.h"
#include "hiring/views/hire/hero_info.h"

namespace game {

void KnightReveal::build(Node& root) {
    rareHeroInfoPanel = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
    getKnightAnim = ui::Box(root).add<SummonEffect>("getKnightAnim").hidden();
}

void KnightReveal::reveal(const Recruit& recruit) {
    rareHeroInfoPanel->showRecruit(recruit);
    rareHeroInfoPanel->getRareKnigts();
    setActive(true);
    node().bringToFront();
    startRoutine(IEShowKnight());
}

Routine KnightReveal::IEShowKnight() {
    co_await getKnightAnim->IEAnnounce();
    // Raised again, as something else may have come to the front during the announcement.
    node().bringToFront();
    rareHeroInfoPanel->show();
}

void revealKnight(const Recruit& recruit) {
    panel<KnightReveal>().reveal(recruit);
}

}  // namespace game
