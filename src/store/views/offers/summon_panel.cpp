/*
 * Sells a summon of six items and plays a short animation before showing them. Both the gem button
 * and a paid purchase end in summonSuccess, which has the result panel roll, grant and draw the
 * items while the animation has yet to start. The animation then opens that panel, so its cells
 * must be filled first. Checks for gems and bag room belong to the callers, as summonSuccess makes
 * none.
 */
#include "store/views/offers/summon_panel.h"

#include "frame/rules/date_time.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/rules/currencies.h"
#include "home/views/field/single_drop.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int firstSummonStone = 10068;
constexpr int summonStoneKinds = 5;
constexpr int mostSummonStones = 3;
constexpr int battlePotionId = 10041;
constexpr RarityOdds equipmentOdds{0, 0, 0.5F, 0.3F, 0.1F};

/// The crystal ball that swells over its magic circle before the result opens.
class SummonAnimation : public Panel {
public:
    void build(Node& root) override {
        ui::backdrop(root);
        const ui::Box screen(root);
        circle_ = screen.icon("Fx/magicCircle", 600).at(Anchor::Centre).color(ui::colors::rarity(4)).additive();
        addMotes(screen, {520, 520}).at(Anchor::Centre);
        ball_ = screen.icon("Store/summon", 300).at(Anchor::Centre);
    }

    void play() {
        show();
        // Ends a run still in progress, whose delayed hide would otherwise close the new one.
        stopAllRoutines();
        startRoutine(IESummon());
    }

private:
    Routine IESummon() {
        sound().PlayButtonSound(Sound::Magic);
        // Rotation and scale are reset because the same nodes are used for each run.
        circle_->rotation = 0;
        rotateTo(*circle_, 270, 2).ease(Ease::InQuad);
        ball_->setScale(0.6F);
        scaleTo(*ball_, 1.25F, 1).ease(Ease::InBack);
        co_await seconds(1);
        sound().PlayButtonSound(Sound::GameResult);
        // Opens when the ball has finished swelling, at one second. The animation stays one second
        // more, until the circle's two-second turn is done.
        panel<HLSummonResult>().show();
        co_await seconds(1);
        hide();
    }

    Ref<Node> circle_;
    Ref<Node> ball_;
};

}  // namespace

void HLSummonPanel::build(Node& root) {
    const auto card = ui::Box(root).asColumn(8).on(Surface::Card);
    logoImg = card.image("logo").height(150);
    card.iconButton("infoBtn", "Icons/help", summonInfoBtnTapped).size(56).at(Anchor::TopRight, {-12, -12});
    card.label("SummonNote", Style::Note);
    const auto buttons = card.buttonRow();
    // The price is written into the label here, so a later change to price would not show.
    buttons.button("gemBtn", "", Tone::Magic, [this] { summonBtnTapped(); }).small().priced("Icons/gem", cat(price));
    buyBtn = buttons.button("buyBtn", "", Tone::Go, {}).small();
    summonTimesText = card.text("times", Style::Note).fontSize(20).right();
}

void HLSummonPanel::refreshLogo() {
    // Traditional Chinese is tested first, so it gets its own logo even if isChinese is true for
    // it as well.
    logoImg->setSprite(cat("Store/summonLogo/", isTraditionalChinese() ? 2 : isChinese() ? 0 : 1));
}

void HLSummonPanel::summonBtnTapped() const {
    // Both checks come before the roll, since the items are added to the bags at once.
    if (SDDataManager::GetGem() < price) return showMessage(T("DiamondNotEnough"));
    if (!requireRoom(roomNeeded)) return;
    // The items come first, since spending gems saves the game.
    summonSuccess();
    SDDataManager::ChangeGem(-price);
}

void HLSummonPanel::summonInfoBtnTapped() {
    gameManager().createHintPopout(T("SpecialOfferInfo"));
}

void HLSummonPanel::summonSuccess() {
    panel<HLSummonResult>().initSummonStone();
    panel<SummonAnimation>().play();
}

void HLSummonResult::build(Node& root) {
    const auto page = ui::window(root, "YouGot", {.width = 620});
    const auto grid = page.grid(3).on(Surface::Well).padding(18);
    for (std::size_t cell = 0; cell < drops.size(); ++cell) drops[cell] = grid.add<HLSingleDrop>(cat("drop", cell));
    page.button("closeBtn", "OK", Tone::Go, [this] { closeBtnTapped(); }).hug().minWidth(260);
}

void HLSummonResult::initSummonStone() {
    // The stone and its count come from the same seed.
    const int millisecond = DateTime::now().millisecond();
    // The upper bounds are passed one past the largest value: 4 for up to 3 stones, and 10073 for
    // ids 10068 to 10072.
    const int stones = SDDataManager::Rand(1, mostSummonStones + 1, millisecond, 1);
    drops[0]->itemId = SDDataManager::Rand(firstSummonStone, firstSummonStone + summonStoneKinds, millisecond, 1);
    drops[0]->InitDropMaterial();
    drops[0]->itemImg->count->setText(cat("X", stones));
    SDDataManager::addMaterial(drops[0]->itemId, stones);

    drops[1]->itemId = getRandomPermanentStoneId();
    drops[2]->itemId = battlePotionId;
    for (const Ref<HLSingleDrop>& potion : {drops[1], drops[2]}) {
        potion->InitDropPotion();
        // The second argument is true for the battle potion and false for the permanent one.
        SDDataManager::addPotion(potion->itemId, potion->itemId == battlePotionId, 1);
    }

    // Cells 3 to 5 take the equipment in the order of this list, which must match the order given
    // for drops.
    auto* cell = &drops[3];
    for (const EquipType kind : {EquipType::Handheld, EquipType::Armor, EquipType::Stone}) {
        const Row row = drawEquipment(kind, drawRarity(equipmentOdds));
        giveEquipment(kind, row);
        HLSingleDrop& drop = **cell++;
        // An empty row, when nothing was drawn, leaves the id at 0.
        drop.itemId = row ? row.integer("id") : 0;
        drop.InitDropEquip(tableNameOf(kind));
    }
}

int HLSummonResult::getRandomPermanentStoneId() {
    return drawPermanentPotion({5, 3, 1});
}

}  // namespace game
