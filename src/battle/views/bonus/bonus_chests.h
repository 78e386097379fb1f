#pragma once

#include "battle/rules/bonus.h"
#include "frame/views/panel.h"

namespace game {

/// The three chests after a boss. All hold the same; the player opens one.
class SDBonus : public Panel {
public:
    static constexpr int chestCount = 3;

    /// Draws the reward and shuts the chests.
    void InitAllBonus();
    void bonusBtnTapped(int chest);

    void build(Node& root) override;

private:
    struct Chest {
        Ref<Image> bonusImg;
        Ref<Node> light;
        Ref<Node> bonusTrans;
        Ref<Image> picture;
        Ref<Text> bonusLvText;
    };

    void autoOpenARandomBonus();
    void openAllBonus();
    Routine IEOpenBonus(int chest, bool hideOtherBox);
    Routine IECloseAfter(StepHandle opening);
    void showBonus(const Chest& chest);
    void closeBonusLayer();

    std::array<Chest, chestCount> chests;
    battle::Bonus bonus;
    bool isProcessing = false;
};

}  // namespace game
