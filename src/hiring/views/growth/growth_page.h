#pragma once

#include <string_view>

#include "hiring/views/growth/knight_slot.h"
#include "knights/rules/basic_property.h"

namespace game {

class HLPromoteResult;
class StatList;

/// What star-up, waking and promotion share: a knight, its stats before and after, a cost, and the celebration.
/// A growth is paid for and complete at the tap; the sequence only shows it.
class GrowthPage : public KnightSlotPage {
public:
    // Without equipment
    StatBlock originTrainHero;
    StatBlock afterTrainHero;
    // With equipment
    Number originPower;
    Number afterTrainPower;

    /// Takes the place of the cost while the knight cannot grow.
    Ref<Text> hintText;
    /// The cost and the preview.
    Ref<Node> knightStarUpPanel;
    Ref<StatList> statList;

    void chooseKnightToTrainBtnTapped();
    void chooseKnightToTrain(int heroHashcode);
    void readHeroData(int heroHashcode, bool isOrigin);
    virtual void startTrainBtnTapped() = 0;

protected:
    /// The text keys of a page, and the picture over its hint.
    struct Wording {
        std::string_view invitation;
        std::string_view hint;
        std::string_view start;
        std::string_view icon;
    };

    explicit GrowthPage(SDConstants::KnightSelectType mode) : mode_(mode) {}

    virtual void reset();
    /// The page's part of choosing a knight.
    virtual void showGrowth(const QVRHeroData& knight) = 0;
    /// The knight's stats after the growth, before relics.
    virtual StatBlock grownStats(const QVRHeroData& knight) const = 0;
    virtual void fillResult(HLPromoteResult& result) = 0;

    /// Gives the column of `knightStarUpPanel`, to which the page adds its cost.
    ui::Box buildFrame(Node& root, const Wording& wording, Action onInfo = {});
    /// A strip like those of the stats, for one more value before and after.
    static void addChangeRow(ui::Box page, std::string_view key, Sprite icon, Ref<Text>& before, Ref<Text>& after);
    void showCost(bool shown) const;
    void setupPropChange() const;
    /// The knight at its present level, with other base stats or wakings.
    static StatBlock statsAt(const QVRHeroData& knight, const ROHeroData& base, int wakeNum);
    /// Adds a star, and reports it to the analytics.
    void addStar() const;
    /// Call it once the knight has grown.
    void celebrate();

private:
    Routine IEStartTrain();

    SDConstants::KnightSelectType mode_;
    Ref<Node> hintPanel_;
};

}  // namespace game
