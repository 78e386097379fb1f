#pragma once

#include <string>
#include <vector>

#include "hiring/views/hire/employer_board.h"

namespace game {

class HLHireTenPanel;
class SummonEffect;

/// The hire board, and behind its "rareHireBtn" the hires that draw a knight at random.
/// Open it with `show()` and `initHirePanel()`.
class HLHirePanel : public EmployerBoard {
public:
    // The board
    Ref<Node> freeRefreshBtn;
    Ref<Node> adsRefreshBtn;
    Ref<Node> nextRefreshTime;
    int knightRefreshDuration = SDConstants::knightsRefreshSeconds;
    /// Seconds until the free roll; the countdown stops below zero.
    float remainT = -1;

    void initHirePanel();
    void refreshEmployers();
    /// The reward of the video. It leaves the countdown alone.
    void refreshKnights() { refreshEmployers(); }
    void freeRefreshKnightsBtnTapped();
    void refreshByGemBtnTapped();
    void saveCurrentRefreshTime();
    void showEmployers();
    void refreshBtnState(bool showFreeRefreshBtn);
    void initMainCastleText();
    // For developers; no button is bound to them.
    void autoHireBtnTapped();
    void Debug_FireAllKnight();

    // The direct hires
    enum class Hire { Daily, Rare, Star5, TenRare, TenStar5 };

    /// It and what follows are built when it is first opened.
    Ref<Node> getKnightPanel;
    Ref<SummonEffect> getKnightAnim;
    Ref<HLHeroInfo> rareHeroInfoPanel;
    Link<HLHireTenPanel> hireTenPanel;
    std::vector<int> hireTenIds;
    Ref<Text> dailyHirePrice;
    Ref<Text> availableKnightText;

    void showRareKnightHirePanel();
    void closeRareKnightHirePanel();
    void refreshDailyHireBtn();
    static std::string getUnlockedCareerText();
    void hireBtnTapped(Hire hire);
    void getRandomRareKnight(int rarity);
    void getTenRandomRareKnight();
    void getTenAllstar5Knight();
    void goToStoreBuyStar5Knight();

    void build(Node& root) override;
    void update() override;

private:
    void buildRerolls(ui::Box page);
    void buildDirectHires();
    bool mayHire(Hire hire) const;
    Routine IEHire(Hire hire);

    Ref<Node> dailyHireBtn_;
};

}  // namespace game
