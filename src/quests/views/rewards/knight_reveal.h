#pragma once

#include "frame/views/panel.h"
#include "hiring/rules/recruits.h"

namespace game {

class HLHeroInfo;
class SummonEffect;

/// Announces a knight that is given as a reward, then shows its card.
class KnightReveal : public Component {
public:
    Ref<SummonEffect> getKnightAnim;
    Ref<HLHeroInfo> rareHeroInfoPanel;

    /// The knight joins at once, room or not, so that nothing which cuts the show short can lose it.
    void reveal(const Recruit& recruit);

    void build(Node& root) override;

private:
    Routine IEShowKnight();
};

/// `revealKnight(rewards::getRandomRareKnight(3))`
void revealKnight(const Recruit& recruit);

}  // namespace game
