/*
 * Builds a sky overlay and several hidden flocks of chickens, then shows one flock. The overlays
 * start fully transparent and gain opacity with the number passed to the change method, which also
 * swaps the visible flock. Overlays added later through the dressing method join the same list and
 * change together.
 */
#include "home/views/scene/home_skin.h"

#include "home/views/scene/ambience.h"
#include "home/views/scene/landmark.h"
#include "knights/rules/base_stats.h"

namespace game {

void HLHomeSkin::build(Node& root) {
    constexpr std::array<Vec2, 5> runs{{{-690, -250}, {-400, -470}, {380, -450}, {-1020, -340}, {760, -190}}};
    dress(root, "Home/Skin/sky");
    for (int flock = 0; flock < flockCount; ++flock) {
        const ui::Box group = ui::Box(root).group(cat("chickens", flock)).hidden().into(chickenGroups.at(flock));
        // Each flock repeats the same five spots with its own picture, so one visible flock is
        // enough.
        for (const Vec2 run : runs) {
            addProp(group, "chicken", cat("Home/chicken/", flock), run).scaled(0.75F).node().add<Chicken>();
        }
    }
    showChikenGroup(0);
}

void HLHomeSkin::dress(ui::Box building, Sprite overlay) {
    overlays.push_back(building.image("overlay", overlay).fill().stretched().color(Color::clear()));
    overlays.back()->node().setSiblingIndex(0);
}

void HLHomeSkin::changeSkinByDimension(int d) {
    // At 4 the alpha is 60/255, and from 17 on it is clamped to 1.
    constexpr float alphaPerLife = 15.F / 255;
    logDebug(cat("DOVREL====dimension:", d));
    if (d == 0) return;
    for (const Ref<Image>& overlay : overlays) overlay->color.a = clamp01(alphaPerLife * static_cast<float>(d));
    for (const Ref<Node>& group : chickenGroups) group->setActive(false);
    showChikenGroup(SDDataManager::Rand(0, flockCount, d, 0));
}

void HLHomeSkin::showChikenGroup(int index) {
    if (index >= 0) chickenGroups.at(index % flockCount)->setActive(true);
}

}  // namespace game
