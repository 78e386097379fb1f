#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

class HLPageController;
class HLPotionPanel;
class HLSingleBagItem;
class ItemSheet;
class SDBattleManager;

/// The potion chosen in the battle's list. It leaves the bag at Use; the battle then waits for its target.
class HLPotionDetail : public Component {
public:
    Ref<HLSingleBagItem> currPotion;

    void initEmptyPotionPanel();
    void initPotionDetail();
    void useBtnTapped();
    /// Gives the waiting potion back. It does nothing when none is waiting.
    void cancelUseBtnTapped();

    void build(Node& root) override;

private:
    void parseSpecialStr() const;

    std::string specialStr;
    std::string target;
    int usedId_ = 0;

    Link<HLPotionPanel> potionPanel;
    Ref<SDBattleManager> battleManager;
    Ref<ItemSheet> sheet;
    Ref<Node> prompt;
    Ref<Button> useBtn;
};

/// The potions that may be drunk in battle. The battle is paused while it is open.
class HLPotionPanel : public Panel {
public:
    void initPotionPanel();
    void resetScollViewPosition();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    Ref<HLPotionDetail> potionDetail;
    Ref<HLPageController> pageController;
    Ref<Text> potionEmptyHintText;
};

}  // namespace game
