#include "frame/views/panel.h"

namespace game {

Panel::Panel() {
    world().state<PanelsMade>().all.emplace_back(*this);
}

void Panel::show() const {
    // A panel inside another one's flow keeps its place there.
    if (node().layout().floating) node().bringToFront();
    node().setScale(1);
    uiEffects().showAnimFadeIn(node());
}

void Panel::hide() const {
    uiEffects().hideAnimFadeOut(node());
}

bool Panel::closing() const {
    return uiEffects().isHiding(node());
}

Node& addPanelNode(const std::type_info& type) {
    return ui::Box(world().scenes().active()).group(typeName(type)).hidden().fill().order(ui::orders::panel).node();
}

}  // namespace game
