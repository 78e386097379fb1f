#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLPromote;
class HLSingleTrainItem;
class HLTrainPanel;
class SDHeroesSelect;

/// The knights that a training or a promotion will use up, in cells named "slot0", "slot1" and so on.
class HLTrainPageController : public Component {
public:
    explicit HLTrainPageController(HLTrainPanel& page);
    explicit HLTrainPageController(HLPromote& page);

    // One of the two is set.
    Ref<HLTrainPanel> trainPanel;
    Ref<HLPromote> promotePanel;
    std::vector<Ref<HLSingleTrainItem>> items;
    std::vector<int> knightHashcodeArr;
    Link<SDHeroesSelect> heroesSelectPanel;

    void ItemsInit();
    /// An empty list with as many cells as the promotion of a knight of that many stars needs.
    void PromoteItemsInit(int currStarNum);
    void initKnightItems();

    /// The caller refreshes its totals.
    void addTrainKnight(int heroHashcode);
    void removeTrainKnight(int heroHashcode);
    void removePromoteKnight(int heroHashcode) { removeTrainKnight(heroHashcode); }
    void addLowRarityKnights() { fillWithIdleKnights(1, "NoRank1Knights"); }
    void addLowRarityKnights3() { fillWithIdleKnights(3, "NoRank3Knights"); }

    void addTrainKnightBtnTapped();
    void showHeroesSelectPanel();
    void addPromoteBtnTapped();
    void showPromoteHeroesSelectPanel();

    bool checkConsumedKnightsInBattle() const;
    void consumeAllKnights();
    static void checkEquipsToAddBeforeFiredKnight(int hashcode);
    Number getAllTraiExp() const;
    int getAllTraiNum() const { return static_cast<int>(knightHashcodeArr.size()); }

    void build(Node& root) override;

private:
    void fillWithIdleKnights(int maxStars, std::string_view noneKey);
    void listChanged();
};

}  // namespace game
