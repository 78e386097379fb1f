#pragma once

#include "frame/views/panel.h"

namespace game {

class CharacterModelController;
class HLKnightGemController;
class HLKnightStar;
class HLKnightWakeNum;
struct QVRHeroData;

/// A knight's portrait: the living figure on its star frame, with career, level, stars and badges.
///
///     card = box.add<KnightCard>("card", KnightCard::Options{.height = 300, .named = false}).width(240);
///
/// It takes the width that its parent gives it, 160 at least. `card.box().tappable(...)` makes it a button.
class KnightCard : public Component {
public:
    struct Options {
        float height = 240;
        /// A plate at the foot with the name, and under that the fight force.
        bool named = true;
        bool withFightForce = true;
        /// The icon of the team that an owned knight is in.
        bool withState = true;
        bool twinklingStars = false;
    };

    KnightCard() = default;
    explicit KnightCard(const Options& options) : options_(options) {}

    Ref<Image> frameImg;
    Ref<CharacterModelController> characterModel;
    Ref<Image> careerImg;
    Ref<Image> statusImg;
    /// The bare number.
    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Text> fightForceText;
    Ref<HLKnightStar> knightStar;
    Ref<HLKnightWakeNum> knightWakeNum;
    Ref<HLKnightGemController> knightPromoteNum;

    /// An owned knight, weapon in hand.
    void showKnight(const QVRHeroData& knight);
    /// A knight that need not be owned, with its fight force at that level. Level 0 shows no level.
    void showCandidate(int id, int level, int starNumUpgradeTimes = 0);
    /// An empty socket with a sign in it, such as "Sprites/add" or "Knights/unknownKnight".
    void showEmpty(Sprite sign = {});
    /// Changes the frame, the stars and the two badges only, as a preview of growth does.
    void showRank(int stars, int wakeNum);

    void build(Node& root) override;

private:
    void buildPlate(ui::Box card);
    void showFacts(int id, const std::string& nameKey, int level);

    Options options_;
    Ref<Node> occupied_;
    Ref<Node> level_;
    Ref<Image> sign_;
};

}  // namespace game
