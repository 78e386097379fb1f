/*
 * Shows a full-screen dialog with a poster and a button that opens another game's store page.
 * instance() finds or makes the dialog, and confirming leaves it open until the player closes it.
 */
#include "store/views/offers/cross_promo_panel.h"

#include "frame/rules/device.h"
#include "frame/views/panel.h"
#include "online/rules/host.h"

namespace game {

TXCrossPromoPanel& TXCrossPromoPanel::instance() {
    TXCrossPromoPanel& dialog = panel<TXCrossPromoPanel>();
    // A dialog that is reused may be inactive or lie under newer nodes, so each call switches it
    // on and raises it.
    dialog.setActive(true);
    dialog.node().bringToFront();
    return dialog;
}

void TXCrossPromoPanel::build(Node& root) {
    showWithPause = true;
    ui::Box(root).order(ui::orders::fullScreenDialog);
    background = ui::Box(root).group("background");
    ui::backdrop(*background);
    window = ui::Box(root).group("window");
    const auto page = ui::window(*window, "MoreGames", {.onClose = [this] { OnClose(); }});
    // The base fades a backdrop of its own.
    window->find("backdrop")->setActive(false);
    page.image("poster", "Store/promotion").height(380);
    page.label("PromotionNote");
    page.button("confirmButton", "PromotionOpen", Tone::Go, OnConfirm).hug().minWidth(320);
}

void TXCrossPromoPanel::OnConfirm() {
    openLink(device().settings.links.otherGameStorePage);
}

}  // namespace game
