/*
 * Sells one-time tools for elf stones, from a fixed table of names, prices and descriptions. Both
 * taps on the card open the detail panel, and initTool reads ownership again after a purchase to
 * turn the price into a sold mark.
 */
#include "home/views/reborn_store/special_tool.h"

#include <array>

#include "frame/views/popouts/popout_controller.h"
#include "home/views/reborn_store/elf_item_detail.h"

namespace game {
namespace {

struct Tool {
    std::string_view nameKey;
    int price;
    std::string_view descriptionKey;
    /// Fills the description's placeholder.
    std::string_view subjectKey = {};
};

// Indexed by the value of ToolType, so a row has to keep the place of its enumerator; the same
// number names the sprite and the saved flag.
constexpr std::array<Tool, HLSingleSpecialTool::toolCount> tools{{
    {"C7Knight8", 1'000, "C7ElfStore6", "Jobs"},
    {"C7Knight9", 5'000, "C7ElfStore6", "Blacksmith"},
    {"C7Knight10", 7'000, "C7ElfStore6", "Deco"},
    {"C7Knight11", 10'000, "购买后转生保留所有骑士等级"},
    {"C7Knight12", 15'000, "购买后转生金币不清零"},
    {"C7Knight13", 1'000, "购买后开启骑士升阶功能"},
    {"C7Knight14", 20'000, "购买后骑士位置上限+3"},
}};

}  // namespace

void HLSingleSpecialTool::build(Node& root) {
    card.build(root, [this] { BtnTapped(); }, [this] { BtnTapped(); });
}

void HLSingleSpecialTool::initTool() {
    const int index = static_cast<int>(type);
    buyPrice = tools.at(index).price;
    isSold = SDDataManager::isSpecialToolOwned(index);
    card.img->show(cat("Reborn/tool/", index), 1);
    card.nameText->setText(T(tools.at(index).nameKey));
    isSold ? card.showUnavailable("Sold") : card.showPrice(buyPrice);
}

std::string HLSingleSpecialTool::description() const {
    const Tool& tool = tools.at(static_cast<int>(type));
    // The first three tools share one sentence and differ only in the subject put into it; the
    // others have a full text and no subject.
    return tool.subjectKey.empty() ? T(tool.descriptionKey) : T(tool.descriptionKey, T(tool.subjectKey));
}

void HLSingleSpecialTool::BtnTapped() {
    panel<HLElfItemDetail>().initToolDetail(*this);
}

void HLSingleSpecialTool::buyBtnTapped() {
    if (!spendElfStones(buyPrice)) return;
    SDDataManager::setSpecialToolOwned(static_cast<int>(type));
    showMessage(T("PurchaseSuccess"));
    initTool();
}

}  // namespace game
