/*
 * Shows the reminder setting as a button and flips it on a tap; the caption and colour are drawn
 * from the stored setting, on enabling and after each change.
 */
#include "online/views/account/push_toggle.h"

#include "data/rules/data_manager.h"

namespace game {

void HLAndroidPush::build(Node& root) {
    const auto row = ui::Box(root).asRow().on(Surface::Strip);
    row.icon("Icons/clock");
    row.label("Reminders").left().grow();
    pushBtn = row.button("pushBtn", "", Tone::Plain, [this] { pushBtnTapped(); }).small().width(120);
}

void HLAndroidPush::UpdatePushState() {
    const bool on = settings().enablePush;
    pushBtn->setText(T(on ? "ON" : "OFF"));
    pushBtn->setTone(on ? Tone::Go : Tone::Plain);
}

void HLAndroidPush::pushBtnTapped() {
    settings().enablePush = !settings().enablePush;
    // Has to follow the change, since it reads the setting back.
    UpdatePushState();
}

}  // namespace game
