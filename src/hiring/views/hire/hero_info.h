#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"
#include "hiring/rules/recruits.h"

namespace game {

class EmployerBoard;
class KnightCard;
class Radiance;
class SDSkillPanelController;
class StatList;

/// The card of a knight that is about to join, and the operations that make it join. Each giver of knights owns one:
///
///     card = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
///     card->show();
///     card->showRecruit({.id = id, .rarity = 5});
///     card->getRareKnigts();
///
/// Room in the roster and payment are the giver's to check.
class HLHeroInfo : public Panel, public StatBlock {
public:
    /// The card of a reward or of a finished hire: it celebrates, and its button closes it.
    HLHeroInfo() = default;
    /// The card of a candidate: its button hires for gold.
    explicit HLHeroInfo(EmployerBoard& board);

    int currentSelectHeroId = 0;
    /// The rarity.
    int currentSelectHeroLv = 1;
    Number currentSelectHeroExp;
    int currentSelectHeroStarUpNum = 0;

    // Of the last fill
    std::vector<std::string> skills;
    Number fightForceVal;
    Number buyprice_gold;
    int buyprice_gem = 0;
    StatBlock _hero;

    Ref<EmployerBoard> rtHirePanel;
    Ref<KnightCard> card;
    Ref<StatList> statList;
    Ref<SDSkillPanelController> skillPanelController;
    Ref<Text> heroName;
    Ref<Text> heroLevel;
    Ref<Text> heroCareerText;
    Ref<Text> heroStatus;
    Ref<Text> fightForce;
    /// Absent on a reward's card.
    Ref<Text> goldText;

    /// Sets the four `currentSelect` fields and fills the card.
    void showRecruit(const Recruit& recruit, int wakeNum = 0, const PotionBoosts& boosts = {});
    /// Fills the card from the `currentSelect` fields.
    void initHeroInfoPanel(int wakeNum = 0, const PotionBoosts& boosts = {});

    // Each grants the knight of the last fill.
    void getRareKnigts() { getDiaKnigts(0); }
    void getDiaKnigts(int upStarNum);
    /// In place of an old knight, whose wakings and boosts it takes over. It counts for no quest.
    void getRareReplaceKnigts(int wakeNum, const PotionBoosts& boosts);

    void hireBtnTapped();
    void closeBtnTapped() { setActive(false); }

    void build(Node& root) override;
    void onEnable() override;

private:
    void buildSummary(ui::Box page);
    Recruit recruit(int extraStars) const;
    void setHero(int wakeNum, const PotionBoosts& boosts);
    void addSkillByCareerType(int careerType, int level);
    void InitHeroBasicProperties();
    void setStatus();
    bool mayHire() const;
    int enlist(int extraStars) const;

    Ref<Radiance> radiance_;
};

}  // namespace game
