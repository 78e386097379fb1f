#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace game {

/// The reward for having invited `reqNum` players.
class HLSingleInvite : public Component {
public:
    int reqNum = 1;
    bool isRewardGot = false;

    Ref<Text> gemText;
    Ref<Text> progressText;
    Ref<ui::PushButton> claimBtn;

    void initInvite();
    void getRewardBtnTapped() const;

    void build(Node& root) override;
};

/// The player's own code with its six rewards, and the entry of an inviter's. `HLSaveManager` opens it.
class HLInvitePanel : public Panel {
public:
    int inviteNum = 0;
    int inviteRewardGetNum = 0;
    std::string myInviteCode;
    std::string inviterCode;
    /// Of the cell that is being filled.
    int rewardGemNum = 100;
    /// The tier that is being claimed, from 0.
    int currRewarIndex = 0;
    bool showInputPanel = false;

    std::vector<Ref<HLSingleInvite>> invites;

    void initInvitePanel();
    void inputCode();
    void getRewardGem() const;
    static void getGem(int num);

    void copyBtnTapped() const;
    void inviteNowBtnTapped() const;
    void rewardBtnTapped() { showTab(false); }
    void inputBtnTapped() { showTab(true); }
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void buildRewards(ui::Box column);
    void buildEntry(ui::Box column);
    void showTab(bool entry);

    Ref<ui::Tabs> tabs;
    Ref<Node> rewardPanel;
    Ref<Node> inputPanel;
    Ref<Text> rewardHintText;
    Ref<Text> myCodeText;
    Ref<Text> inputHintText;
    Ref<Text> refusalText;
    Ref<InputField> codeInput;
};

}  // namespace game
