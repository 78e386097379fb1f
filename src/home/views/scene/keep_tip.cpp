/*
 * Lays out a pill-shaped line with an icon, a text and a help button, then switches its wording
 * and colour by whether progress is kept.
 */
#include "home/views/scene/keep_tip.h"

#include "home/rules/progress.h"

namespace game {
namespace {

constexpr Color keptColor{0.4F, 0.76F, 0.42F};
constexpr Color lostColor{0.78F, 0.78F, 0.78F};

}  // namespace

void KeepTip::build(Node& root) {
    const ui::Box line = ui::Box(root).asRow(8).centred().on(Surface::Pill).minHeight(48);
    line.icon("Icons/reborn", 34);
    CrossInfo = line.text("CrossInfo", Style::Small);
    CrossInfoButton =
        line.imageButton("CrossInfoButton", "Icons/help", [] { gameManager().createHintPopout(T("cross_tip")); })
            .size(40);
}

void KeepTip::show(bool kept) const {
    setActive(SDDataManager::GetDimension() >= 1);
    CrossInfo->setText(T(kept ? "cross_keep" : "cross_not_keep"));
    CrossInfo->color = kept ? keptColor : lostColor;
    // The help button explains how progress is lost, so it shows only beside the "not kept" text.
    CrossInfoButton->setActive(!kept);
}

}  // namespace game
