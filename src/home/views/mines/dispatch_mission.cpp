/*
 * Runs the card of one mine: its unlocking, its upgrades and its yield. `initDispatchMissionPanel`
 * reads the level from the saved data and sets the whole card by it, with level 0 meaning locked.
 * Both purchases go through `buyLevel`, which pays, raises the level and runs that method again.
 * `update` adds the yield to the stock about once a second and tells the owning panel to redraw
 * its totals. The resource helpers at the top also serve the mines panel and the exchange.
 */
#include "home/views/mines/dispatch_mission.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "home/views/mines/dispatch_panel.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/views/lists/heroes_select.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

using SDConstants::MineType;

struct Resource {
    std::string_view icon;
    std::string_view nameKey;
    std::string_view mineKey;
};

// The value of `mine` is the index, so the rows must keep the order of `MineType`; a value beyond
// the third makes `at` throw. The table is static, so the reference stays valid.
const Resource& resourceOf(MineType mine) {
    static constexpr std::array<Resource, 3> resources{{{"Sprites/MaterialImage/wood", "Wood", "MineWood"},
                                                        {"Sprites/MaterialImage/stone", "Stone", "MineStone"},
                                                        {"Sprites/MaterialImage/copper", "Copper", "MineCopper"}}};
    return resources.at(static_cast<std::size_t>(mine));
}

// Level 3 gives "+3/s", as each level adds `materialAddNumPerSecond`.
std::string speedText(int level) {
    return cat('+', HLDispatchMission::getAddSpeed(level), "/s");
}

}  // namespace

Sprite resourceIcon(MineType mine) {
    return resourceOf(mine).icon;
}

std::string resourceName(MineType mine) {
    return T(resourceOf(mine).nameKey);
}

std::string resourceStockText(MineType mine) {
    return Number(SDDataManager::getMineStock(mine)).ToString();
}

HLDispatchMission::HLDispatchMission(HLDispatchPanel& owner, MineType type)
    : mineType(type), unlockedLevel(SDDataManager::getMineFloor(type)), dispatchPanel(owner) {}

void HLDispatchMission::build(Node& root) {
    const ui::Box card = ui::Box(root).asRow(12).on(Surface::Card).height(196);
    const ui::Box site = card.image("mine", cat("Kingdom/mine/", static_cast<int>(mineType))).size(172).box();
    picture = site;
    animText = site.text("yield", Style::Small).color(ui::colors::gold).at(Anchor::Top);
    // Spaces the three seats 50 apart: `std::exchange` hands out the current x and moves it on,
    // which gives -50, 0 and 50.
    for (float x = -50; Ref<CharacterModelController> & seat : imgHeroes) {
        seat = site.add<CharacterModelController>("miner").at(Anchor::Bottom, {std::exchange(x, x + 50), 0});
    }

    const ui::Box about = card.column(10).grow();
    const ui::Box heading = about.row();
    heading.label(resourceOf(mineType).mineKey, Style::Heading).left().grow();
    levelText = heading.text("level", Style::Value);

    // The locked and the unlocked row are both built, and `initDispatchMissionPanel` shows one of
    // them, so unlocking needs no rebuild.
    const ui::Box locked = about.row(8).into(lockedPanel);
    locked.icon("Icons/lock");
    locked.text("condition", Style::Note).says(T("PassLevel", unlockedLevel)).left().grow();
    locked.button("unlockBtn", "Unlock", Tone::Info, [this] { unlockBtnTapped(); })
        .priced("Icons/gold", cat(unlockPrice))
        .width(156);

    const ui::Box working = about.row(4).into(unlockedPanel);
    const ui::Box speeds = working.column(4).align(Align::Start).grow();
    materialAddSpeedText = speeds.amount("speed", resourceIcon(mineType));
    nextLevelSpeedText = speeds.amount("nextSpeed", "Icons/better");
    nextLevelSpeedText->color = ui::colors::good;
    // The price is left out here because it depends on the level; `refreshUpgradeBtnState` writes
    // it.
    upgradeBtn = working.button("upgradeBtn", "Upgrade", Tone::Go, [this] { upgradeBtnTapped(); })
                     .priced("Icons/gold")
                     .width(156);
}

void HLDispatchMission::initDispatchMissionPanel() {
    // Level and price are set before anything is drawn, since `refreshUpgradeBtnState` uses both.
    // The price grows with the cube of the next level: at level 3 it is 50 * 4 * 4 * 4 = 3200.
    currentLevel = SDDataManager::getMineLv(mineType);
    upgradePrice = getUpgradePriceByLevel(currentLevel);
    const bool locked = currentLevel == 0;
    picture->grey = locked;
    lockedPanel->setActive(locked);
    unlockedPanel->setActive(!locked);
    animText->setActive(!locked);
    levelText->setText(locked ? "" : cat(T("LV."), currentLevel));
    materialAddSpeedText->setText(speedText(currentLevel));
    refreshUpgradeBtnState();
}

void HLDispatchMission::refreshUpgradeBtnState() {
    upgradeBtn->setActive(currentLevel < maxLevel);
    upgradeBtn->price->setText(Number(upgradePrice).ToString());
    // The parent is switched so that the icon beside the text goes too. At level 30 the text below
    // still becomes "+31/s", but it is out of sight.
    nextLevelSpeedText->node().parent()->setActive(currentLevel < maxLevel);
    nextLevelSpeedText->setText(speedText(currentLevel + 1));
}

void HLDispatchMission::unlockBtnTapped() {
    // Having passed exactly the required floor is enough. The floor is checked before the coins,
    // so a player short of both is told about the floor.
    if (SDDataManager::GetMaxPassLevel() < unlockedLevel) return showMessage(T("PassLevelMsg", unlockedLevel));
    buyLevel(unlockPrice, "UnlockSuccess");
}

void HLDispatchMission::upgradeBtnTapped() {
    if (currentLevel >= maxLevel) return showMaxLevelPopout();
    buyLevel(upgradePrice, "UpgradeSuccess");
}

// Shared by unlocking and upgrading. Coins equal to the price suffice, and a refusal changes
// nothing.
void HLDispatchMission::buyLevel(int price, std::string_view successKey) {
    if (SDDataManager::GetCoin() < price) return showMessage(T("CoinsNotEnough"));
    SDDataManager::SubCoin(price);
    SDDataManager::upgradeMineLv(mineType);
    // Reads the new level back into `currentLevel`. It must run before `refreshMaterialSpeed`,
    // which takes the speeds from the cards' `currentLevel`.
    initDispatchMissionPanel();
    dispatchPanel->refreshMaterialSpeed();
    showMessage(T(successKey));
}

void HLDispatchMission::showMaxLevelPopout() {
    showMessage(T("MAXLevel"));
}

void HLDispatchMission::update() {
    // `t` starts at 0, so the first update yields at once. It is then set to 1 and not increased
    // by 1, so a frame lasting three seconds still yields only once.
    t -= world().time().delta;
    if (t > 0) return;
    t = 1;
    addMaterial();
}

void HLDispatchMission::addMaterial() {
    const int yield = getAddSpeed(currentLevel);
    // A locked mine has level 0 and stops here, as does a card whose level has not been read yet,
    // so neither floats a "+0".
    if (yield == 0) return;
    showTextAnim(cat('+', yield, ' ', resourceName(mineType)));
    SDDataManager::changeMineStock(mineType, yield);
    dispatchPanel->refreshMaterialNum();
}

void HLDispatchMission::showTextAnim(std::string s) {
    constexpr Vec2 animTextPos{0, -24};
    constexpr float duration = 0.8F;
    Node& label = animText->node();
    animText->setText(std::move(s));
    // The same label is used for every yield, and the last run left it raised and faded out, so
    // position and alpha are reset first. The 0.8 seconds fit within the second between two
    // yields.
    label.position = animTextPos;
    label.alpha = 1;
    fadeTo(label, 0, duration).ease(Ease::InQuad);
    moveTo(label, animTextPos + Vec2{0, 20}, duration);
}

void HLDispatchMission::showHeroesSelectPanel(int index) {
    heroesSelectPanel->show();
    // The seat is set before `heroesInit`, so the list is filled with the chosen index already in
    // place.
    heroesSelectPanel->index = index;
    heroesSelectPanel->heroesInit();
    heroesSelectPanel->resetScollViewPosition();
}

void HLDispatchMission::setHeroImg(int index, int hashcode) {
    // An index outside the three seats is ignored, here and in `setHeroImgEmpty`.
    if (index < 0 || index >= std::ssize(imgHeroes)) return;
    const auto career = careerOf(SDDataManager::getHeroIdByHashCode(hashcode));
    imgHeroes.at(index)->initCharacterModel(hashcode, animTypeOf(career), SDConstants::KNIGHTS_MODLE_RATIO);
}

void HLDispatchMission::setHeroImgEmpty(int index) {
    if (index >= 0 && index < std::ssize(imgHeroes)) imgHeroes.at(index)->setEmptyCharacterModel();
}

}  // namespace game
