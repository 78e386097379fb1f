#pragma once

#include "frame/views/panel.h"

namespace game {

class SDBattleUnit;
class SDGoldController;

/// Two doors between floors. Behind either waits a blessing or a curse, at even odds.
class SDRandomEvent : public Panel {
public:
    void InitEvent();
    void leftDoorBtnTapped() { openDoor(); }
    void rightDoorBtnTapped() { openDoor(); }
    /// Walks on past the doors, unless one has been opened.
    void contineBtnTapeed();

    // Each closes the layer when it is over.
    void recoverAllStatus() { startRoutine(IERecoverAllStatus()); }
    void getGoldBonus() { startRoutine(IEGetGoldBonus()); }
    void skipFiveLevels() { startRoutine(IESkipFiveLevels()); }
    void allHeroSleep() { startRoutine(IEAllHeroSleep()); }
    void allHeroPoison() { startRoutine(IEAllHeroPoison()); }

    void build(Node& root) override;

private:
    void openDoor();
    void getARandomEvent();
    void chooseAGoodEvent();
    void chooseABadEvent();
    void announce(std::string_view key, Sprite picture);
    Routine IERecoverAllStatus();
    Routine IEGetGoldBonus();
    Routine IESkipFiveLevels();
    Routine IEAllHeroSleep();
    Routine IEAllHeroPoison();
    void closeEventLayer();

    bool isProcessing = false;
    Ref<Node> eventSelectPanel;
    Ref<Node> outcome;
    Ref<Image> eventBg;
    Ref<Text> eventText;
    Ref<SDGoldController> goldController;
};

}  // namespace game
