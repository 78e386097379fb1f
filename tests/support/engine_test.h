#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {

/// An empty world with no game in it. A problem that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_THAT(stage.problems(), testing::IsEmpty()); }

    static Assets& builtAssets() {
        static Assets assets("build/assets");
        return assets;
    }

    Node& scene() const { return stage.scenes().active(); }

    void step(int frames = 1) {
        for (; frames > 0; --frames) stage.step();
    }

    void tap(Vec2 point) const {
        stage.input().pointerDown(point);
        stage.input().pointerUp(point);
    }

    World stage{builtAssets()};
};

}  // namespace engine
