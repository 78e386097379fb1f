#pragma once

#include <array>

#include "frame/views/panel.h"

namespace game {

class CharacterModelController;

/// The battle team idling on the castle square, where one of them chatters. Its node lies in the middle of the grounds.
class HLTalk : public Component {
public:
    /// The seat that speaks.
    int talkIndex = 0;

    void setupHeroes();
    /// Says a new line, and another every ten seconds.
    void autoTalk();

    void build(Node& root) override;
    void start() override { setupHeroes(); }

private:
    struct Seat {
        Ref<Node> character;
        Ref<Node> shadow;
        Ref<CharacterModelController> model;
    };

    std::array<Seat, SDConstants::maxKnightBattleNum> seats;
    Ref<Node> talk;
    Ref<Text> talkContent;
};

}  // namespace game
