#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class KnightCard;

/// A special knight, owned or still locked.
class HLSingleIllustration : public Component {
public:
    /// 0 for an empty card.
    int itemId = 0;
    bool isRareKnightOwned = false;
    Ref<KnightCard> card;
    Ref<Text> hintText;
    Ref<Node> lockState;

    void InitHero();
    void initEmpty();
    /// Tells how to get a locked knight.
    void BtnTapped() const;

    void build(Node& root) override;
};

/// The collection of the special knights. `illustrationBtnTapped()` opens it.
class HLIllustarionPanel : public Panel {
public:
    std::vector<Ref<HLSingleIllustration>> items;
    int rareKnightCount = 5;
    Ref<ScrollView> scrollRect;

    void illustrationBtnTapped();
    void initIllustrationPanel();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
};

}  // namespace game
