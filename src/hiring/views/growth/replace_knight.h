#pragma once

#include <vector>

#include "frame/views/panel.h"
#include "hiring/rules/recruits.h"

namespace game {

class HLHeroInfo;
class HLSingleCareer;
class KnightSlot;
class SummonEffect;

/// Trades a knight of five or more stars for a new one that keeps its progress.
/// `replaceBtnTapped` checks the gate and shows the panel.
class HLReplaceKnight : public Panel {
public:
    /// 0 while no knight is chosen.
    int traiKnightHashcode = 0;
    /// The chosen knight's stars beyond five.
    int starUpNum = 0;
    bool isRandomKnight = true;
    SDConstants::CareerType careerType = SDConstants::CareerType::NONE;

    Ref<KnightSlot> slot;
    Ref<ui::Tabs> tabs;
    Ref<Text> hintText;
    Ref<Node> careerSelectPanel;
    std::vector<Ref<HLSingleCareer>> careerItems;
    Ref<Text> priceText;
    Ref<HLHeroInfo> rareHeroInfoPanel;
    Ref<SummonEffect> getKnightAnim;

    void replaceBtnTapped();
    void initKnightPanel();
    void chooseKnightToReplaceBtnTapped();
    void chooseKnightToReplace(int heroHashcode);
    void ReplaceRandomBtnTapped();
    void ReplaceCareerBtnTapped();
    /// -1 unmarks every career.
    void selectCareer(int type);
    void startReplaceBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    int price() const;
    void showMode(bool random);
    /// Pays, dismisses the knight and grants its successor.
    void fireHero(bool bagOverflows);
    void checkEquipsToAddBeforeFiredKnight() { fireHero(true); }
    Recruit getRandomRareKnight(const Number& exp) const;
    Routine IEShowNewKnight();

    Ref<Node> randomPanel_;
};

}  // namespace game
