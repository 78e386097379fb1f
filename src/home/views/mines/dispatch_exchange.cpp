/*
 * Shows the exchange of mine resources for forge materials and carries out the trades. The panel
 * reads the material table, keeps the rows of the open tab and gives each to a cell, which holds
 * the price and the resource that pays. Cells read `ratio` from the panel both when they draw
 * prices and when they trade, so a change of ratio has to redraw them. After a trade the cell
 * updates its own count and asks the panel to update the stocks. `ratio` and `currentTypeIndex`
 * must be set before `initDispatchExchange`, which draws from them.
 */
#include "home/views/mines/dispatch_exchange.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/mines.h"
#include "home/views/mines/dispatch_mission.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"

namespace game {

using SDConstants::MineType;
using SDDataManager::mineTypes;

HLSingleExchangeItem::HLSingleExchangeItem(HLDispatchExchange& owner) : dispatchExchange(owner) {}

void HLSingleExchangeItem::build(Node& root) {
    const ui::Box card = ui::Box(root).asRow(10).on(Surface::Card);
    exchangeImg = card.itemFrame("material", 100);
    const ui::Box lines = card.column(2).grow();
    echangeNameText = lines.text("name", Style::Value).left();
    echangeOwnNumText = lines.text("owned", Style::Note).wraps(false).left();
    const ui::Box price = lines.row(6);
    materialImg = price.icon({}, 34);
    materialNameText = price.text("resource", Style::Note).wraps(false);
    materialNumText = price.text("price", Style::Value).fontSize(24);
    card.button("exchangeBtn", "MinesTrade", Tone::Go, [this] { exchangeBtnTapped(); }).small().width(136);
}

// Fills the cell from one row of the table; an unknown id leaves it as it was. The id and the type
// are stored first because `refreshNumOwned` and `setMaterialImg` read them.
void HLSingleExchangeItem::initExchangeItem(int id) {
    const Row row = SDDataManager::ReadFromCSV("material").findById(id);
    if (!row) return;
    exchangeId = id;
    type = row.integer("exchangeType");
    // The column `exchangeNum` is the price in resource units, while the constant `exchangeNum` is
    // the number of materials received. With 20 in the column and a ratio of 10, the cell shows
    // X200 to pay and X10 to get.
    materialNum = row.integer("exchangeNum");
    refreshNumOwned();
    setMaterialImg();
    materialNumText->setText(cat('X', materialNum * dispatchExchange->ratio));
    exchangeImg->show(materialSprite(id), row.integer("rarity"), cat('X', exchangeNum * dispatchExchange->ratio));
    echangeNameText->setText(T(row["name"]));
}

void HLSingleExchangeItem::refreshNumOwned() {
    echangeOwnNumText->setText(T("MaterialNumOwned", SDDataManager::getMaterialNum(exchangeId)));
}

// `type` comes from the table and is used as an index into `mineTypes`, so both ends are checked
// before `at` could throw.
bool HLSingleExchangeItem::paysWithResource() const {
    return type >= 0 && type < std::ssize(mineTypes);
}

void HLSingleExchangeItem::setMaterialImg() {
    if (!paysWithResource()) return;
    materialImg->setSprite(resourceIcon(mineTypes.at(type)));
    materialNameText->setText(resourceName(mineTypes.at(type)));
}

void HLSingleExchangeItem::exchangeBtnTapped() {
    if (!paysWithResource()) return;
    const MineType mine = mineTypes.at(type);
    // Worked out at the tap with the current ratio, by the same formula as the price on the card.
    // A stock equal to the cost is enough: 200 in stock pays for 200.
    const int cost = materialNum * dispatchExchange->ratio;
    if (SDDataManager::getMineStock(mine) < cost) return showMaterialNotEnought();

    SDDataManager::changeMineStock(mine, -cost);
    SDDataManager::addMaterial(exchangeId, exchangeNum * dispatchExchange->ratio);
    settings().ExchangeMaterialState = 1;
    showMessage(T("PurchaseSuccess"));
    // Only this cell's count has changed, but the stock is shown by the panel, so each is
    // refreshed where it lives.
    refreshNumOwned();
    dispatchExchange->refreshMaterialNum();
}

void HLSingleExchangeItem::showMaterialNotEnought() {
    showMessage(T("ResourcesNotEnough"));
}

void HLDispatchExchange::build(Node& root) {
    const auto page = ui::window(root, "MinesExchange", {.onClose = [this] { closeBtnTapped(); }, .height = 1020});
    const ui::Box stocks = page.grid(3, 8);
    for (std::size_t index = 0; index < mineTypes.size(); ++index) {
        numTexts.at(index) =
            stocks.stack().on(Surface::Pill).amount("stock", resourceIcon(mineTypes.at(index)), Style::Caption);
    }
    // The tab's position is the index handed to `getMaterialTypeByIndex`, so the order here must
    // match the words there.
    typeBtns = page.tabs("tabs",
                         {{"woodTab", "ExchangeTabWood"},
                          {"steelTab", "ExchangeTabSteel"},
                          {"stoneTab", "ExchangeTabStone"},
                          {"magicTab", "ExchangeTabMagic"}},
                         [this](int index) { materialTypeSelectBtnTapped(index); });
    list = page.scrollList("offers");
    const ui::Box footer = page.row().centred();
    footer.label("ExchangeRatio");
    // The caption of the button is itself the display of the ratio, so the text is kept and not
    // the button.
    ratioText = footer.button("ratioBtn", "", Tone::Info, [this] { ratioBtnTapped(); }).small().width(140)->caption;
}

void HLDispatchExchange::initDispatchExchange() {
    ratioText->setText(cat('X', ratio));
    refreshMaterialNum();
    initMaterialByType(currentTypeIndex);
}

// Cells are reused and never removed. All are hidden first, then one is shown per matching row,
// and new ones are made only when the list runs out. Going from five offers to three refills cells
// 0 to 2 and leaves 3 and 4 hidden; seven offers after that add two cells.
void HLDispatchExchange::initMaterialByType(int index) {
    currentTypeIndex = index;
    setTypeBtnActived(index);
    for (const Ref<HLSingleExchangeItem>& cell : exchangeItems) cell->setActive(false);
    std::size_t used = 0;
    for (const Row& row : SDDataManager::ReadFromCSV("material")) {
        if (row["materialType"] != getMaterialTypeByIndex(index)) continue;
        if (used == exchangeItems.size()) {
            exchangeItems.push_back(ui::Box(list->content()).add<HLSingleExchangeItem>(cat("offer", used), *this));
        }
        exchangeItems.at(used)->setActive(true);
        exchangeItems.at(used++)->initExchangeItem(row.integer("id"));
    }
}

std::string_view HLDispatchExchange::getMaterialTypeByIndex(int index) {
    constexpr std::array<std::string_view, 4> words{"wood", "steel", "stone", "magicFragment"};
    // An index outside the four tabs gives an empty word, not an exception.
    return index >= 0 && index < std::ssize(words) ? words.at(index) : "";
}

void HLDispatchExchange::refreshMaterialNum() {
    for (std::size_t index = 0; index < mineTypes.size(); ++index) {
        numTexts.at(index)->setText(resourceStockText(mineTypes.at(index)));
    }
}

void HLDispatchExchange::materialTypeSelectBtnTapped(int index) {
    if (index != currentTypeIndex) initMaterialByType(index);
}

void HLDispatchExchange::ratioBtnTapped() {
    constexpr int bulk = 10;
    // Flips between 1 and 10. The full redraw that follows is needed because every visible price
    // and amount is multiplied by the ratio.
    ratio = ratio == 1 ? bulk : 1;
    initDispatchExchange();
}

void HLDispatchExchange::update() {
    // Counts down to a refresh about once a second, since stocks may change without a trade here.
    // `t` starts at 0, so the first update refreshes at once.
    t -= world().time().delta;
    if (t > 0) return;
    t = 1;
    refreshMaterialNum();
}

}  // namespace game
