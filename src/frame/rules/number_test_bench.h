#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// A developer's component that logs how a number scales. It takes no part in play.
class NumberTest : public Component {
public:
    std::string strNumber1 = "12345";
    /// A second number to try; none of the logs reads it.
    std::string strNumber2 = "654321";
    int strNumber3 = 10;

    void start() override { TestNumber(); }
    void BtnTapped() const { TestNumber(); }

    void TestNumber() const;
    void TestMuli() const;
    void TestMod() const;
};

}  // namespace game
