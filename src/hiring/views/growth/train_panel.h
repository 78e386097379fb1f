/*
 * Holds the state of one training: the knight's experience, the price and two snapshots of its
 * stats. Picking a knight or a partner updates the experience and price, and starting takes the
 * first snapshot, while the second is taken only when gains are to be shown.
 */
#pragma once

#include "hiring/views/growth/knight_slot.h"
#include "knights/rules/basic_property.h"

namespace game {

class HLTrainPageController;

/// Training: for gold, up to six knights are used up and their experience goes to another.
class HLTrainPanel : public KnightSlotPage {
public:
    // Despite its name, this is the time of the single last fill to the final position. The sweeps
    // for each level gained have a shorter time of their own.
    static constexpr float EVERY_LEVEL_UP_TIME = 0.5F;

    int trainKnightStarNum = 0;
    int trainKnightLevel = 0;
    Number itemExp;
    // As last worked out by refreshTrainNumAndExp; startTrain charges this number without
    // recalculating it.
    int trainPrice = 0;
    StatBlock originTrainHero;
    StatBlock afterTrainHero;
    Number originPower;
    Number afterTrainPower;

    Ref<HLTrainPageController> pageController;
    Ref<Text> expText;
    Ref<Image> expForeImg;
    Ref<Text> trainExpText;

    void initTrainPanel();
    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void addKnightToTrain(int hashcode);
    void refreshTrainNumAndExp();
    void initTrainPriceAndExp();
    void startTrainBtnTapped();
    bool checkConsumedKnightsInBattle() const;
    void startTrain();
    static void createMaxLvInfoPopout();
    /// For developers; no button is bound to it.
    void DEBUG_AddExp(int num);

    void build(Node& root) override;

private:
    void refreshProgressBar(const Number& exp, const Number& nextLvExp) const;
    void showExperience() const;
    void readHeroData(int heroHashcode, bool isOrigin);
    bool checkIfKnightUpToMaxLv(const Number& exp) const;
    void gainExperience(const Number& expAdd);
    Routine IEAddExpAnim(Number expAdd, int lastLv, int newLv);
    void celebrateLevel(int level) const;
    void showGains();
    void showResult(const Number& expAdd, int lastLv, int newLv);
};

}  // namespace game
