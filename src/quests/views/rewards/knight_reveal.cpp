#include "quests/views/rewards/knight_reveal.h"

#include "frame/rules/sound_manager.h"
#include "frame/views/widgets/ornaments.h"
#include "hiring/views/hire/hero_info.h"

namespace game {

void KnightReveal::build(Node& root) {
    const ui::Box announcement = ui::Box(root).group("getKnightAnim").fill().hidden().into(getKnightAnim);
    ui::backdrop(announcement.node());
    addShowpiece(announcement.column().at(Anchor::Centre).width(600), "Hiring/cardBack", 400);
    rareHeroInfoPanel = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
}

void KnightReveal::reveal(const Recruit& recruit) {
    rareHeroInfoPanel->showRecruit(recruit);
    rareHeroInfoPanel->getRareKnigts();
    setActive(true);
    node().bringToFront();
    startRoutine(IEShowKnight(recruit));
}

Routine KnightReveal::IEShowKnight(Recruit recruit) {
    constexpr float announcementTime = 1.1F;
    constexpr float fadeTime = 0.3F;
    uiEffects().showAnimFadeIn(*getKnightAnim);
    sound().PlayButtonSound(Sound::GameResult);
    co_await realSeconds(announcementTime);
    uiEffects().hideAnimFadeOut(*getKnightAnim);
    co_await realSeconds(fadeTime);
    node().bringToFront();
    rareHeroInfoPanel->show();
    rareHeroInfoPanel->showRecruit(recruit);
}

void revealKnight(const Recruit& recruit) {
    panel<KnightReveal>().reveal(recruit);
}

}  // namespace game
