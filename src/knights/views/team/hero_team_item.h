#pragma once

#include "frame/views/panel.h"

namespace game {

class KnightCard;
class SDHeroSelect;

/// One battle seat: its knight, an invitation to add one, or the price of unlocking it.
class HLSingleHeroTeamItem : public Component {
public:
    explicit HLSingleHeroTeamItem(int seat) : index(seat) {}

    int index;
    int heroHashcode = 0;
    bool isSeatUnlocked = true;
    Ref<KnightCard> card;
    Ref<Button> unlockBtn;
    Ref<Text> unlockPrice;

    void initHero(int hashcode);
    void initEmptyHero();
    void refreshUnlockBtn();
    [[nodiscard]] Number getUnlockPrice() const;

    void heroBtnTapped();
    void unlockBtnTapped();

    void build(Node& root) override;

private:
    Ref<Node> lock_;
};

}  // namespace game
