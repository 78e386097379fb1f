/*
 * Checks services shared across the game: persistent managers, the notification bus, language and
 * text, sound, and random rolls. The tests change state through the same calls the game uses, step
 * the world where a load, a destruction or a delay has to take effect, and then count or read what
 * remains.
 */
#include <gtest/gtest.h>

#include "engine/output/audio.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/notification_center.h"
#include "frame/rules/random_ex.h"
#include "frame/rules/setup_language.h"
#include "frame/views/button_sound.h"
#include "home/rules/currencies.h"
#include "support/game_test.h"

namespace game {
namespace {

struct Counter : PersistentSingleton<Counter> {};

/// Asks for the manager while its own scene is still waking.
struct EarlyBird : Component {
    void awake() override { Counter::Instance(); }
};

// The child that asks comes before the manager, so the request arrives when the manager has not
// yet had its turn to wake.
const SceneRegistration sceneWithManager("SceneWithManager", [](Node& root) {
    root.addChild("early").add<EarlyBird>();
    root.addChild("manager").add<Counter>();
});

class ManagersTest : public GameTest {
protected:
    void switchScene() {
        world().scenes().load("SceneWithManager");
        // A few frames let the load finish and the new components wake.
        step(3);
    }

    static Node& newNode() { return world().scenes().active().addChild("node"); }
};

TEST_F(ManagersTest, TheFirstManagerSurvivesScenesAndLaterCopiesGo) {
    switchScene();
    const Ref<Counter> first = Counter::Instance();
    // The name shows that the early request found the manager of the scene and did not make one of
    // its own.
    EXPECT_EQ(first->node().name, "manager");
    switchScene();
    EXPECT_EQ(&Counter::Instance(), first.get());
    // The second load brought another copy, which must be gone while the first lives on.
    EXPECT_EQ(world().root().getAllInChildren<Counter>().size(), 1u);
}

TEST_F(ManagersTest, TheBusCallsEachLivingObserverOfItsSceneOnce) {
    int calls = 0;
    const auto observe = [&](Component& observer) {
        NotificationCenter::DefaultCenter().AddObserver(observer, notifications::CoinsNumberChanged, [&] { ++calls; });
    };
    auto& doomed = newNode().add<Component>();
    observe(doomed);
    observe(gameManager());
    // Registering the same observer twice must not make it hear twice, so the first notice adds 2:
    // one for the doomed component and one for the manager.
    observe(gameManager());
    // Adding 0 coins still sends the notice.
    SDDataManager::AddCoin(0);
    EXPECT_EQ(calls, 2);

    doomed.node().destroy();
    // The destruction takes effect with the frame, and from then on the manager alone is called,
    // which makes 3.
    step();
    SDDataManager::SubCoin(1);
    EXPECT_EQ(calls, 3);

    switchScene();
    SDDataManager::AddCoin(1);
    // An observer registered in the former scene is no longer called, so the count stays.
    EXPECT_EQ(calls, 3);
}

TEST_F(ManagersTest, TheLanguageFollowsTheEditionAndTheDevice) {
    using enum Language;
    using Device = platform::SystemLanguage;
    // The language is checked twice, right after the setup component is added and again 1.1
    // seconds later. The last case alone differs between the two: simplified at first, then
    // traditional.
    struct Case {
        bool followDevice, onlySimplified, testTraditional;
        Device device;
        Language first, second;
    };
    for (const Case& each :
         {Case{false, false, false, Device::Chinese, English, English},
          Case{true, false, false, Device::Other, English, English},
          Case{true, false, false, Device::ChineseTraditional, TraditionalChinese, TraditionalChinese},
          Case{true, true, false, Device::English, SimplifiedChinese, SimplifiedChinese},
          Case{true, true, true, Device::English, SimplifiedChinese, TraditionalChinese}}) {
        gameManager().DEBUG_CN_VERSION = each.followDevice;
        gameManager().DEBUG_CN_VERSION_ONLY = each.onlySimplified;
        gameManager().DEBUG_TEST_TCN = each.testTraditional;
        device().settings.systemLanguage = each.device;
        newNode().add<HLSetupLanguage>();
        EXPECT_EQ(currentLanguage(), each.first);
        runFor(1.1);
        EXPECT_EQ(currentLanguage(), each.second);
    }
}

TEST_F(ManagersTest, AnUnknownTextKeyStandsForItselfAndIsReportedUnlessChinese) {
    const std::string english = T("POTION_NAME_10078");
    setLanguage(Language::TraditionalChinese);
    EXPECT_NE(T("POTION_NAME_10078"), english);
    // Slot 0 receives the text "{1}" and slot 1 the 5. Inserted text is not searched again, so
    // that "{1}" stays, as does "{2}", which has no argument.
    EXPECT_EQ(T("第{1}层{0}{2}", "{1}", 5), "第5层{1}{2}");
    // A Chinese text used as its own key is no problem, whereas the unknown key below is reported
    // once.
    EXPECT_TRUE(world().problems().empty());
    EXPECT_EQ(T("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(world().takeProblems().size(), 1u);
}

TEST_F(ManagersTest, EverySoundExistsAndTheTwoSwitchesAreIndependent) {
    const Audio& audio = world().audio();
    sound().playBossCominEffect();
    sound().playStartButtonEffect();
    // The loop goes one index beyond the last sound, and the last effect heard must be "UI".
    for (int index = 0; index <= static_cast<int>(Sound::Boom) + 1; ++index) sound().PlayButtonSound(index);
    EXPECT_EQ(audio.recentEffects().back(), "UI");

    sound().ChangeMusicTo("musicHomeScene");
    // An unknown track leaves the current music playing.
    sound().ChangeMusicTo("noSuchTrack");
    EXPECT_EQ(audio.music(), "musicHomeScene");

    settings().isSoundEffectOn = false;
    // Applies the changed switch: effects fall silent while the music keeps its full volume.
    gameManager().UpdateMusicAndSoundState();
    EXPECT_EQ(audio.effectVolume(), 0);
    EXPECT_EQ(audio.musicVolume(), 1);
}

TEST_F(ManagersTest, TheRollAfterTwoSuccessesIsRefusedWithoutADraw) {
    constexpr int certain = 1000;
    EXPECT_TRUE(RandomEx::Range(0, 100, certain));
    // A failure between the two successes does not clear their count.
    EXPECT_FALSE(RandomEx::Range(0, 100, 0));
    EXPECT_TRUE(RandomEx::Range(0, 100, certain));
    const auto before = world().random().state();
    EXPECT_FALSE(RandomEx::Range(0, 100, certain));
    // An unchanged generator state proves that the refusal used up no random number. The refusal
    // also ends the streak, since the next roll can succeed.
    EXPECT_EQ(world().random().state(), before);
    EXPECT_TRUE(RandomEx::Range(10, 11, 21));
    EXPECT_FALSE(RandomEx::Range(10, 11, 40));
}

}  // namespace
}  // namespace game
