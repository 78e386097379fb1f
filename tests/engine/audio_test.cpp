#include <cstdlib>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SpeakerTest : public EngineTest {
protected:
    // SDL's silent driver plays on no sound card.
    SpeakerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// The sound library is loaded when a speaker opens, not linked with the game.
TEST_F(SpeakerTest, LoadsTheSoundLibraryAndPlaysWhatWasAskedForBeforeItOpened) {
    stage.audio().playMusic("musicGameScene1");
    Speaker speaker;
    ASSERT_TRUE(speaker.available());
    EXPECT_FALSE(speaker.playingMusic());
    stage.audio().connect(&speaker);
    EXPECT_TRUE(speaker.playingMusic());
    stage.audio().playEffect("UI");
    stage.audio().stopMusic();
    EXPECT_FALSE(speaker.playingMusic());
    EXPECT_THAT(stage.audio().recentEffects(), ElementsAre("UI"));
    stage.audio().connect(nullptr);
}

}  // namespace
}  // namespace engine
