#pragma once

#include "frame/views/panel.h"
#include "quests/rules/quest_sheet.h"

namespace game {

class HLCongressPanel;

/// A member of the council, with a marker overhead while there is a quest to take or to hand in.
class HLCongressNPC : public Component, public QuestSheet {
public:
    explicit HLCongressNPC(int slot) : npcId(slot) {}

    int npcId;

    /// The markers of an offer and of a finished quest.
    Ref<Node> reddotImg;
    Ref<Node> greendotImg;
    Ref<Button> npcBtn;
    Link<HLCongressPanel> congressPanel;

    void initNPCState();
    /// Reads the slot's quest, and settles whether it is done.
    void checkNPCState();

    void npcBtnTapped();
    void showDialog();
    void showDialogComplete();
    void addTarget() const;

    void build(Node& root) override;

private:
    int questId() const;
    /// Plays the text, then asks. Either answer ends the dialog.
    void talk(const std::string& script, std::string name, std::string question, void (HLCongressNPC::*confirmed)());
    void accept();
    void claim();

    Ref<Text> note_;
    Ref<ui::Bar> progress_;
};

}  // namespace game
