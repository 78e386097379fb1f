#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLCongressNPC;
class HLTargetPanel;
class HLTutsController;

/// The council: three members, each with a quest to give. Its members are named "npc0" to "npc2".
class HLCongressPanel : public Panel {
public:
    std::vector<Ref<HLCongressNPC>> congressNPCs;
    Link<HLTargetPanel> targetPanel;
    Link<HLTutsController> tutsController;

    void initCongressPanel() { showNPCs(); }
    void showNPCs();
    void updateNpcs();
    /// Plays the council's welcome, once, in the second life.
    void checkFirstTimeReborn();
    void showDia();

    void refreshBtnTapped();
    void targetBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
