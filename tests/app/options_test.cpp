/*
 * Runs command lines and settings files through the real option parser and checks the resolved
 * settings or the complaint. Each test goes through `launch`, which writes the given TOML into a
 * temporary folder, parses the arguments and resolves them, so a mistake may surface as an
 * exception from either step.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace app {
namespace {

using platform::Channel;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct LaunchOptions : testing::Test {
    Launch launch(Arguments arguments, const std::string& settings = "") const {
        const platform::Files files(folder.path());
        files.write("settings.toml", settings);
        // The defaults go in front, so a test's own `--config` comes later and takes the place of
        // this one, as the `/nowhere.toml` case needs.
        arguments.insert(arguments.begin(), {"--config", files.path("settings.toml"), "--data-dir", folder.path()});
        Options options;
        CommandLine commandLine("game", "");
        options.declare(commandLine);
        commandLine.parse(arguments);
        return options.resolve();
    }

    platform::TemporaryFolder folder;
};

TEST_F(LaunchOptions, OptionsWinOverTheFileAndTheFileOverTheDefaults) {
    const auto settings = launch({"--channel", "VESKAR", "--language", "zh-Hant"}, R"(
        edition = { channelType = "GP", isDovIviVersion = false, DEBUG_TEST_TCN = true }
        codes.maker = ["one", "two"]
        keys.adUnits.wheel = "77")")
                              .settings;
    EXPECT_EQ(settings.edition.channelType, Channel::VESKAR);
    EXPECT_FALSE(settings.edition.isDovIviVersion);
    EXPECT_TRUE(settings.edition.useByteDance);
    // The file names no language, so this comes from `--language` alone.
    EXPECT_EQ(settings.systemLanguage, platform::SystemLanguage::ChineseTraditional);
    // The file turns `DEBUG_TEST_TCN` on, yet with this channel it must resolve to off.
    EXPECT_FALSE(settings.edition.DEBUG_CN_VERSION_ONLY || settings.edition.DEBUG_TEST_TCN);
    // The file's codes come first and the built-in ones follow: a list in the file extends the
    // defaults, whereas the channel above is replaced.
    EXPECT_THAT(settings.codes.maker, testing::ElementsAre("one", "two", "tower50", "castle50", "summer2019"));
    EXPECT_EQ(settings.keys.adUnits.at("wheel"), "77");
}

TEST_F(LaunchOptions, TheDocumentedSettingsAreAccepted) {
    EXPECT_NO_THROW(launch({"--config", "docs/settings.toml"}));
}

TEST_F(LaunchOptions, EveryMistakeGivesOneLineThatShowsNoSecret) {
    const struct {
        Arguments arguments;
        std::string settings, complaint;
    } mistakes[] = {
        {{"--language", "fr"}, "", "unknown language"},
        {{"--channel", "gp"}, "", "unknown channel"},
        {{"--colour"}, "", "--colour"},
        {{"--config", "/nowhere.toml"}, "", "no such settings file"},
        {{}, "[keys]\nbackendKey = 'secret'", "settings.toml:2: unknown setting \"backendKey\""},
        {{}, "keys.backendAppKey = secret", "settings.toml:1: this is not valid TOML"},
        {{}, "edition.isDebug = 1", "expected true or false"},
        {{}, "edition = 'secret'", "expected a table"},
        {{}, "codes.partner = ['a', 'b', 'c', 'd', 'secret']", "at most 4"},
        {{}, "standIns.inviteRewardGems = 99999999999", "expected a whole number"},
    };
    // The word "secret" stands wherever a message might quote the player's value, such as an
    // unquoted key or the fifth of at most four codes. The number 99999999999 is whole but exceeds
    // a 32-bit integer's 2147483647, and gets the same complaint as a value of the wrong type.
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { launch(mistake.arguments, mistake.settings); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(mistake.complaint), Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace app
