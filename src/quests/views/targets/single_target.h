#pragma once

#include "quests/rules/quest_sheet.h"
#include "quests/views/rewards/prizes.h"

namespace game {

class HLTargetPanel;

/// A row of the accepted quests. Its button claims the quest, or abandons it.
class HLSingleTarget : public Component, public QuestSheet {
public:
    HLSingleTarget(int questId, int slot) : id(questId), npcId(slot) {}

    /// Of a row of "target".
    int id;
    int npcId;

    Ref<Text> targetContent;
    Ref<ui::Bar> targetProgress;
    Ref<ui::PushButton> targetStateBtn;
    Ref<Node> guideTag;
    Link<HLTargetPanel> targetPanel;

    /// Also settles the state of the quest's slot.
    void initTarget();
    void TargetStateBtnTapped();
    /// For developers; no button is bound to it.
    void DEBUG_FinishTargetBtnTapped();

    void build(Node& root) override;

private:
    void ask(std::string_view questionKey, void (HLSingleTarget::*confirmed)());
    void claim();
    void abandon();
    void finishForFree();

    Ref<Image> scroll_;
    RewardLine reward_;
};

}  // namespace game
