#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLHeroInfo;
class HLKnightHireInfo;
class HLSingleHireItem;
class SDHeroesSelect;
class SDSingleItem;

/// What the two hire boards share: nine candidates, named "employer0" to "employer8", and the card that hires one.
class EmployerBoard : public Panel {
public:
    std::vector<Ref<HLSingleHireItem>> hireItems;
    /// Named "employerDetailPanel"; its button is "hireBtn".
    Ref<HLHeroInfo> heroInfo;
    Ref<Text> clickKnightHintText;
    Ref<Text> mainCastleText;
    Ref<Text> cdTimeText;
    Link<HLKnightHireInfo> knightInfoPanel;
    Link<SDHeroesSelect> heroesSelectPanel;

    void updateEmployersState();
    /// Marks the candidate's cell and opens its card. Nothing happens for an empty cell, or once the board is closed.
    void candidateTapped(const SDSingleItem& cell);
    void showHeroDetail();
    void celebrateHire(int slot) const;
    void showHeroesSelectPanel(int index);
    void knightInfoBtnTapped();
    virtual void closeBtnTapped();

protected:
    /// The window with the hints and the candidates. The board adds its own buttons below them.
    ui::Box buildBoard(Node& root);
    void beginHiring();
    void loadCandidate(const SDSingleItem& cell);
    /// After a roll. The card goes, for its candidate has left the board.
    void showNewCandidates();

private:
    /// -1 marks none.
    void markSlot(int slot) const;
};

}  // namespace game
