/*
 * Describes the pictures of the tutorial and the story. The tutorial entries start from a new game
 * and follow the guide step by step, each going a little further than the one before, while the
 * two story entries call up their dialog or speech directly.
 */
#include "gallery/entry.h"
#include "playtest/tutorials.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "quests/views/story/speech_scene.h"

namespace gallery {
namespace {

using namespace game;

Recipe opening(std::string steps) {
    return {.scene = "HomeScene", .open = [steps](Driver& game) { game.play(steps); }, .settle = 1.5};
}

// Must stay above the entry that uses it, since constants in a file are built from top to bottom.
// The closing line break lets more steps be appended.
const std::string toTheBoard = "read\n follow leagueBtn\n read\n follow hireBtn\n";

const Entry welcome("tutorial/welcome", opening(""));
const Entry guild("tutorial/spotlight-guild", opening("read"));
const Entry captain("tutorial/dialog-right", opening("read\n follow leagueBtn"));
const Entry hire("tutorial/spotlight-hire", opening(toTheBoard + "read\n follow employerBtn"));

const Entry villain("tutorial/dimension-boss",
                    {.prepare = playtest::skipTutorials, .scene = "HomeScene", .open = [](Driver&) {
                         playDialog(SLDialogsManager::Instance().getDimensionBossDia(false, 3), "boss", {});
                     }});

const Entry epilogue("tutorial/epilogue",
                     {.open = [](Driver&) { panel<SLSpeechScene>().ShowSpeechScene({T("StoryEpilogue_2")}, {}); },
                      .settle = 2.2});

}  // namespace
}  // namespace gallery
