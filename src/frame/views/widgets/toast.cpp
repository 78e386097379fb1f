#include "frame/views/widgets/toast.h"

#include "ui/kit.h"

namespace game {
namespace {

constexpr float lifetime = 1;

}  // namespace

void Toast::build(Node& root) {
    anchor = ui::Box(root).group("toastAnchor").offset({0, -540});
    toast = [](Node& copy) {
        const ui::Box strip = ui::Box(copy).asStack().on(ui::Surface::Shade).maxWidth(640).order(ui::orders::blocker);
        strip.text("text", ui::Style::Light);
    };
}

void Toast::ShowToastUI(const std::string& str, Node& trans) {
    Node& copy = trans.addChild("toast");
    toast(copy);
    copy.anchorAt(Anchor::Centre, anchor->localPosition());
    Ref(copy.getInChildren<Text>())->setText(str);
    // A tween, because it goes with the copy and not with this component.
    tween(copy, lifetime, [](float /*progress*/) {}).realTime().onComplete([&copy] { copy.destroy(); });
}

}  // namespace game
