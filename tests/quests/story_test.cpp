/*
 * Checks the story layer: dialogs and their script parser, the boss chapter scripts, timed
 * narration and contact triggers. Callbacks append short names to one shared list, and the tests
 * compare that list to see what fired and in which order. Much of this depends on time, so the
 * tests move the clock by small waits or single steps between actions.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "playtest/tutorials.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "quests/views/story/speech_scene.h"
#include "quests/views/story/zones.h"

namespace game {
namespace {

using testing::ElementsAre;

class StoryTest : public testing::Test {
protected:
    StoryTest() { game.jumpToScene("Backdrop"); }

    SLDialogManager& showLayer() {
        HLHomeUIController::Instance().ShowDialogLayer();
        return *HLHomeUIController::Instance().dialogLayer;
    }
    // Makes a callback that records a name in the fixture's list when it runs.
    Action note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    playtest::Driver game{{.options = {.language = "en"}}};
    std::vector<std::string> events;
};

TEST_F(StoryTest, ALineTakesTapsOnceItHasAppearedAndAnEndLineEndsTheDialog) {
    SLDialogManager& box = showLayer();
    box.ShowDialogs(
        {{.title = "xx4", .content = "OK", .isDirectionInTheLeft = false},
         {.content = "OK", .showHeadImage = false, .isEndDialog = true, .endingTriggerEvent = note("event")},
         {.content = "Cancel"}},
        "test", [&](SLDialogManager&, int line) { events.push_back(cat("start", line)); },
        [&](SLDialogManager&, int line) { events.push_back(cat("end", line)); },
        [&](SLDialogManager&) { events.emplace_back("over"); });
    game.wait(0.65);
    // At 0.65 seconds the line is still appearing and the tap is ignored. The same tap at 0.8
    // seconds ends it.
    game.tap({"dialogButton"});
    EXPECT_THAT(events, ElementsAre("start0"));
    // The portrait index is one less than the number in the title: xx4 uses image 3.
    EXPECT_EQ(box.headImageRight->sprite(), box.characterImage[3]);
    game.wait(0.15);
    game.tap({"dialogButton"});
    game.wait(0.7);
    EXPECT_FALSE(box.headImageRight->activeSelf());
    EXPECT_EQ(box.backgroundImg->scale.x, -1);
    game.play("tap dialogButton\n wait 1\n tap dialogButton");
    EXPECT_THAT(events, ElementsAre("start0", "end0", "start1", "end1", "event", "over"));
}

TEST_F(StoryTest, TheLayerLetsTapsThroughAsSoonAsItIsHidden) {
    ui::Box(world().scenes().active()).group("below").fill().tappable(note("below"));
    // While the dialog is open it covers the tappable box and swallows the tap. Right after it has
    // been read, with no wait, the same tap must reach the box.
    playDialog({{.content = "OK"}}, "test", hideDialogLayer);
    game.tapAt({});
    EXPECT_TRUE(events.empty());
    playtest::readDialog(game);
    game.tapAt({});
    EXPECT_THAT(events, ElementsAre("below"));
}

TEST_F(StoryTest, ScriptsAreBuiltFromText) {
    std::vector<std::string> lines;
    // Bars separate the lines and a colon separates title from content; NULL gives an empty title,
    // and a piece without a colon is all content. In the third piece the second colon ends the
    // content, and what stands before it, "cd with its opening quote, loses its first and last
    // characters and leaves c.
    for (const auto& line : SLDialogsManager::createADialog(R"(NULL:"a"|xx2:"b"|xx1:"cd: e"|plain|x:)", true)) {
        lines.push_back(cat(line.title, '/', line.content));
    }
    EXPECT_THAT(lines, ElementsAre("/a", "xx2/b", "xx1/c", "/plain", "x/"));
    EXPECT_EQ(SLDialogsManager::createADialog("", false).size(), 1);
}

TEST_F(StoryTest, EveryBossChapterHasItsScriptsAndTheLastThreeComeRoundAgain) {
    const SLDialogsManager& story = SLDialogsManager::Instance();
    for (int chapter = 0; chapter < 7; ++chapter) {
        for (const bool closing : {false, true}) {
            playDialog(story.getDimensionBossDia(closing, chapter), "boss", hideDialogLayer);
            playtest::readDialog(game);
        }
    }
    // Comparing addresses requires the stored scripts themselves, not copies. Past chapter 6 the
    // opening scripts come round three lower, 8 to 5 and 9 to 6. The closing ones are spelled out
    // case by case: 7 gives end_4 and 8 gives end_6.
    EXPECT_EQ(&story.getDimensionBossDia(true, -1), &story.dialogs_dboss_0);
    EXPECT_EQ(&story.getDimensionBossDia(true, 7), &story.dialogs_dboss_end_4);
    EXPECT_EQ(&story.getDimensionBossDia(false, 8), &story.dialogs_dboss_5);
    EXPECT_EQ(&story.getDimensionBossDia(true, 8), &story.dialogs_dboss_end_6);
    EXPECT_EQ(&story.getDimensionBossDia(false, 9), &story.dialogs_dboss_6);
}

TEST_F(StoryTest, ANarrationOfThreeLinesEndsAfterElevenSeconds) {
    auto& narration = panel<SLSpeechScene>();
    narration.ShowSpeechScene({"one", "two", "three"}, note("over"));
    // 4 + 6.9 = 10.9 seconds is just short of the end, and the further 0.4 brings it to 11.3.
    game.play("wait 4\n expect \"two\"\n wait 6.9");
    EXPECT_TRUE(events.empty());
    game.wait(0.4);
    EXPECT_THAT(events, ElementsAre("over"));
    game.wait(2);
    EXPECT_FALSE(narration.activeSelf());
}

TEST_F(StoryTest, ATriggerFiresForItsTagByTheSideOfEachNewContact) {
    const ui::Box scene(world().scenes().active());
    const auto area = scene.add<SLTriggerManager>("area").size(100);
    area->triggerOnce = false;
    area->isTriggerDirectionAffectEvent = true;
    area->endingTriggerEvent_Left = note("left");
    area->endingTriggerEvent_Right = note("right");
    Node& visitor = scene.group().size(20).node();
    const auto walk = [&](std::initializer_list<float> places) {
        for (const float x : places) {
            visitor.position.x = x;
            // Contacts are noticed frame by frame, so each place needs a step of its own.
            game.step();
        }
    };
    walk({0, 200});
    EXPECT_FALSE(area->hasTrigged);
    visitor.tag = "Player";
    // 40 is a new contact on the right, 30 continues it and fires nothing, 200 leaves, and 0 is a
    // new contact that counts as left. After triggerOnce is set, coming back adds nothing, because
    // the area has already fired.
    walk({40, 30, 200, 0});
    area->triggerOnce = true;
    walk({200, 0});
    EXPECT_THAT(events, ElementsAre("right", "left"));
}

}  // namespace
}  // namespace game
