#pragma once

#include "frame/views/panel.h"
#include "quests/rules/quest_sheet.h"

namespace game {

class MainTargetDetail;

/// The home scene's bar with the current main target. Its node is named "mainTargetBtn", and it shows and hides itself.
class HLMainTarget : public Component, public QuestSheet {
public:
    static constexpr int MaxTargetNum = 395;

    int targetId = 0;
    /// Which panel helps with the target.
    int sceneIndex = -1;
    /// Real seconds until the next refresh.
    float refreshTime = 0;

    Ref<Text> targetContent;
    Ref<Image> targetHintImg;
    Ref<Node> doneAnim;
    Link<MainTargetDetail> targetDetailPanel;

    /// Keeps the bar hidden until the opening tutorial is over, and after the last target.
    void initMainTarget(bool addNewTarget);
    void initTarget(bool addNewTarget);
    static void addNewMainTarget(int id, const std::string& targetType, int targetId, const std::string& missionType);

    void mainTargetBtnTapped();
    void mainTargetCloseBtnTapped();
    void TargetStateBtnTapped();
    void showDialogComplete();

    // For developers; no button is bound to them.
    void DEBUG_FinishTargetBtnTapped();
    void DEBUG_GotoXTarget(std::string_view debug_input_text);

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    void showTarget();
    void advance();

    Ref<Text> barProgress_;
};

}  // namespace game
