/*
 * Lays out ten places in rows of three, four and three, and deals knights into them with a
 * staggered flip. `build()` fills three parallel lists, the cells, their glows and their card
 * backs, so one index means the same place in each. `initTenKnights()` deals a new hand, while
 * `initKnights()` updates the cells without turning them over again. Both look knights up in the
 * roster by hash code, so the knights must be enlisted beforehand.
 */
#include "hiring/views/hire/hire_ten_panel.h"

#include "hiring/views/ceremonies.h"
#include "inventory/views/cells/single_item.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/detail/hero_detail.h"

namespace game {
namespace {

constexpr float firstTurnDelay = 0.3F;
// Added per place: the tenth card, index 9, starts at 0.3 + 9 * 0.06 = 0.84 seconds.
constexpr float turnInterval = 0.06F;
constexpr float halfTurnTime = 0.1F;
// Counted from the deal. The last back is gone at 0.84 + 0.1 = 0.94 seconds, so the glow begins
// once the cards are turning face up.
constexpr float glowDelay = 1;

}  // namespace

void HLHireTenPanel::build(Node& root) {
    ui::backdrop(root).color(ui::colors::night);
    ui::Box(root).add<Radiance>("radiance", 1500.F)->setTint(ui::colors::rarity(4));
    const auto page = ui::Box(root).column(20).align(Align::Centre).at(Anchor::Centre, {0, -40});
    page.stack()
        .size(460, 88)
        .padding({62, 4, 62, 14})
        .background("Kit/ribbon")
        .box()
        .label("TenKnightsTitle", Style::Title);
    for (const int cells : {3, 4, 3}) {
        const auto row = page.row(10);
        for (int i = 0; i < cells; ++i) addCell(row);
    }
    page.label("clickKnightHintText", Style::Small);
    page.button("closeBtn", "WelcomeKnight", Tone::Gold, [this] { closeBtnTapped(); }).minWidth(340);
}

void HLHireTenPanel::addCell(ui::Box row) {
    const auto place = row.group().size(168, 240);
    const auto glow = place.image("glow", "Fx/frameGlow").fill(-26).additive().color(ui::colors::gold).hidden();
    // The pulse is started once and loops for good. Later code only shows or hides the glow.
    fadeTo(glow.node(), 0.45F, 0.7F).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    lightsAnim.push_back(glow);

    const Ref<SDSingleItem> cell =
        place.add<SDSingleItem>(cat("cell", items.size()), SDSingleItem::Look::Knight).fill();
    cell->button->removeAllListeners();
    // The hash code is read at the tap, so a cell that was dealt again opens its present knight.
    cell->button->addListener([cell] { panel<SDHeroDetail>().open(cell->itemHashcode); });
    items.push_back(cell);
    backs_.push_back(place.image("back", "Hiring/cardBack").fill().stretched());
}

void HLHireTenPanel::initTenKnights(const std::vector<int>& knights) {
    // Ends glows still waiting from an earlier deal, which would otherwise light up places of the
    // new one.
    stopAllRoutines();
    for (int i = 0; i < std::ssize(items); ++i) {
        // Needs a hash code for each cell; with fewer, `at()` throws.
        const Knight knight = SDDataManager::GetHeroOwnedByHashcode(knights.at(i));
        lightsAnim[i]->setActive(false);
        // An earlier `initKnights()` may have hidden this cell for a dismissed knight.
        items[i]->setActive(true);
        items[i]->InitBattleHero(*knight);
        turnOver(i);
        if (knight->lv >= maxPlainStars) startRoutine(IEShowAnim(i));
    }
}

void HLHireTenPanel::initKnights() {
    for (int i = 0; i < std::ssize(items); ++i) {
        const Knight knight = SDDataManager::GetHeroOwnedByHashcode(items[i]->itemHashcode);
        if (knight) {
            items[i]->InitBattleHero(*knight);
        } else {
            items[i]->setActive(false);
            lightsAnim[i]->setActive(false);
        }
    }
}

void HLHireTenPanel::turnOver(int index) {
    const float delay = firstTurnDelay + turnInterval * static_cast<float>(index);
    Node& back = *backs_.at(index);
    // The last deal left the back at zero width.
    back.setScale(1);
    scaleTo(back, Vec2{0, 1.15F}, halfTurnTime).delay(delay).ease(Ease::InQuad).realTime();
    // Starts when the back has narrowed to nothing, so the two halves look like one card turning.
    flipIn(items.at(index)->node(), delay + halfTurnTime);
}

Routine HLHireTenPanel::IEShowAnim(int index) {
    co_await seconds(glowDelay);
    // The knight may have been dismissed during the wait, which hides its cell; a glow would then
    // hang over a gap.
    if (!items.at(index)->activeSelf()) co_return;
    lightsAnim.at(index)->setActive(true);
    burstAt(items.at(index)->node(), ui::colors::gold);
}

}  // namespace game
