#pragma once

#include "frame/views/panel.h"

namespace game {

class HLCountDown;

/// The account tab of the settings. `HLSaveManager` answers its buttons.
class AccountPage : public Component {
public:
    Ref<Node> loginBtn;
    Ref<Node> accountBtn;
    Ref<Text> accountText;
    Ref<HLCountDown> uploadCD;
    Ref<HLCountDown> downloadCD;
    Ref<HLCountDown> inviteCD;

    void build(Node& root) override;

private:
    void buildAccount(ui::Box card);
    void buildExtras(ui::Box column);
};

struct CloudButtons {
    ui::Widget<ui::PushButton> upload;
    ui::Widget<ui::PushButton> download;
};

/// Fills a card with the cloud save's heading and its two buttons.
CloudButtons buildCloudCard(ui::Box card, Action upload, Action download);

/// Asks for a phone number and the code that was sent to it. `HLSaveManager` answers its buttons.
class PhoneLoginPanel : public Panel {
public:
    Ref<InputField> phoneInput;
    Ref<InputField> codeInput;
    Ref<Node> phoneHint;
    Ref<Node> codeHint;
    Ref<HLCountDown> codeCD;

    void build(Node& root) override;
};

}  // namespace game
