#pragma once

#include <array>
#include <string>

#include "hiring/views/hire/employer_board.h"

namespace game {

class HLLeague;

/// A second form of the hire board, which rolls at every full and half hour. No screen of the game leads to it.
class HLHireHalfHour : public EmployerBoard {
public:
    /// The minute of the next roll: 30 or 0.
    int nextRefreshTime = 0;
    /// The weights of one to five stars.
    std::array<float, 5> hireKnightLvProb{60, 25, 10, 4, 1};
    Ref<HLLeague> leaguePanel;

    void initHirePanel();
    void showEmployers();
    static int getNextRefreshTime();
    static void saveCurrentRefreshTime();
    void refreshEmployers();
    void refreshKnights();
    void refreshByGemBtnTapped();
    /// The countdown's text. At the minute of the roll it also rolls.
    std::string getTimeDiff();
    void initMainCastleText();
    void closeBtnTapped() override;

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
