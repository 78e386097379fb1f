/*
 * Builds the widgets of the equip dialog and stores them in the fields that the dialog's other
 * methods fill later. build stacks the page from top to bottom: the worn item, the scrolling list,
 * then the detail pane with its comparison table. No item data is read here; the texts stay as
 * built until InitEquipSelectPanel and initEquipDetailPanel run. Taps are wired here to the
 * dialog's own methods.
 */
#include "forge/views/items/equip_up_times.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/views/lists/page_controller.h"

namespace game {
namespace {

constexpr float paneHeight = 452;

}  // namespace

void SDEquipSelect::build(Node& root) {
    const auto page =
        ui::window(root, "SlotArmor", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.gap(10);
    titleText = page.title;
    buildWornItem(page);

    const auto list = page.add<SDPageController>("list", SDPageController::Form::Equipment).into(pageController);
    // Must follow the line above, where into() fills pageController. The link back lets the list
    // reach this dialog.
    pageController->equipSelect = this;
    // Sits in the list's own box, centred, and is kept in emptyEquipPanel so that
    // refeshEmptyEquipPanel can switch it.
    const auto empty = list.box().column(8).at(Anchor::Centre).width(460).into(emptyEquipPanel);
    empty.icon("Icons/bag", 110).hug();
    empty.label("NothingToEquip");

    buildDetailPane(page);
}

void SDEquipSelect::buildWornItem(ui::Box page) {
    const auto row = page.row();
    const auto frame = row.itemFrame("equipedItemBtn", 96).into(equipedItem);
    equipedItemBtn = frame.box().tappable([this] { equipedItemBtnTapped(); });
    // showWornItem disables this button for an empty slot; without this setting the empty frame
    // would also turn grey.
    equipedItemBtn->greyWhenDisabled = false;
    equipedUpTimes = HLEquipUpTimes::addTo(frame.box());

    const auto words = row.column(0).grow();
    wornCaption_ = words.text("caption", Style::Note).fontSize(20).left();
    equipedItemName = words.text("wornName", Style::Value).fontSize(26).left();
    equipedItemLevel = words.text("wornLevel", Style::Note).left();
    // gotoForgeBtnTapped is static, so it is passed directly and needs no captured dialog.
    row.button("gotoForgeBtn", "GoToForge", Tone::Info, gotoForgeBtnTapped).icon("Icons/forge").small();
}

void SDEquipSelect::buildDetailPane(ui::Box page) {
    // The hint and the pane share one stack of fixed height, so the page keeps its size whether
    // equipDetailPanel is shown or hidden, and the hint is there when the pane is not.
    const auto place = page.stack().height(paneHeight);
    const auto hint = place.column().on(Surface::Strip).centred();
    hint.icon("Icons/search", 96).hug();
    hint.label("TapItemHint", Style::Note);
    const auto pane = place.group("equipDetailPanel").asColumn(8).on(Surface::Card).padding(16).into(equipDetailPanel);

    const auto heading = pane.row();
    const auto frame = heading.itemFrame("item", 96).into(equipItem);
    equipUpTimes = HLEquipUpTimes::addTo(frame.box());
    const auto words = heading.column(0).grow();
    equipName = words.text("name", Style::Heading).fontSize(28).wraps(false).left();
    levelText = words.text("level", Style::Value).fontSize(22).left();
    suitCareerText = words.text("suits", Style::Note).fontSize(21).wraps(false).left();

    const auto middle = pane.row(12).align(Align::Stretch).grow();
    buildComparison(middle);
    heroStatus = middle.text("effects").fontSize(20).left().top().width(204);
    heroStatusChanged = pane.text("effectChanges", Style::Note).fontSize(18).left().top().height(48);
    equipedOrRemoveBtn =
        pane.button("equipedOrRemoveBtn", "Equip", Tone::Go, [this] { equipOrRemoveBtnTapped(); }).small().width(300);
}

void SDEquipSelect::buildComparison(ui::Box pane) {
    // Follows the order of comparedStats: HP, strength, MP, magic damage. The loop runs over these
    // icons and writes to statRows by the same index, so both need the same length.
    constexpr std::array icons = {"Icons/hp", "Icons/str", "Icons/mp", "Icons/mgDamage"};
    const auto table = pane.column(4).grow();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto row = table.row(4).on(Surface::Strip).padding({8, 3}).grow();
        row.icon(icons.at(i), 30);
        statRows.at(i).item = row.text("item", Style::Value).fontSize(22).color(ui::colors::good).left().width(84);
        statRows.at(i).hero = row.text("hero", Style::Value).fontSize(22).right().grow();
        row.icon("Icons/arrowRight", 20);
        statRows.at(i).changed = row.text("changed", Style::Small).fontSize(22).left().width(86);
    }
}

}  // namespace game
