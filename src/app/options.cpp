/*
 * Turns the typed options and the environment into the launch that a game starts with. The values
 * go on in layers, each over the last: the locale's language, the partner channel's edition, the
 * settings file, then the language and channel options. The save's folder and the asset folder are
 * also found here, and a search that comes to nothing throws an error that says what to do.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "app/settings_file.h"
#include "engine/core/log.h"
#include "platform/log.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::SystemLanguage;

// The position of a name is cast to platform::Channel, so the order must match that enum: "GP" is
// at 3 and gives the channel of value 3.
constexpr std::array<std::string_view, 6> channelNames{"IOS", "OFFICIAL", "DOVIVI", "GP", "ADSONLY", "VESKAR"};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty decides, even when its language is none of ours:
// LC_ALL=fr_FR gives Other although LANG is zh_CN. The two traditional locales must be tested
// before the plain "zh", which would match them too.
SystemLanguage languageOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty()) continue;
        if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
        if (locale.starts_with("zh")) return SystemLanguage::ChineseSimplified;
        return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Other;
    }
    return SystemLanguage::Other;
}

SystemLanguage languageTagged(const std::string& tag) {
    if (tag == "en") return SystemLanguage::English;
    if (tag == "zh-Hans") return SystemLanguage::ChineseSimplified;
    if (tag == "zh-Hant") return SystemLanguage::ChineseTraditional;
    throw std::runtime_error(fmt::format("unknown language \"{}\": choose en, zh-Hans or zh-Hant", tag));
}

/// Makes an edition that follows the device's language, on a device that speaks `language`.
void speak(platform::Settings& settings, SystemLanguage language) {
    settings.systemLanguage = language;
    settings.edition.DEBUG_CN_VERSION = true;
    settings.edition.DEBUG_CN_VERSION_ONLY = false;
    settings.edition.DEBUG_TEST_TCN = false;
}

fs::path defaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so both that and a relative
    // path fall through to HOME.
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute()) return data / "quillmarch";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local/share/quillmarch";
    throw std::runtime_error("HOME is not set: name a folder for the save with --data-dir");
}

}  // namespace

// An installed game has its assets in ../share/quillmarch; a build tree has them in a folder above the program.
std::string findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/quillmarch";
    const auto holdsAssets = [](const fs::path& folder) { return fs::exists(folder / "sprites.json"); };
    if (holdsAssets(installed)) return installed;
    // For a program in /a/build/bin this tries /a/build/bin/assets, /a/build/assets and /a/assets.
    // The root has no relative path, which ends the climb.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (holdsAssets(folder / "assets")) return folder / "assets";
    }
    throw std::runtime_error(
        fmt::format("no assets in {} or beside the program: ./run assets builds them", installed.string()));
}

platform::Channel channelNamed(const std::string& name) {
    const auto* found = std::ranges::find(channelNames, name);
    if (found != channelNames.end()) return static_cast<platform::Channel>(found - channelNames.begin());
    throw std::runtime_error(
        fmt::format("unknown channel \"{}\": choose one of {}", name, fmt::join(channelNames, ", ")));
}

void Options::declare(CommandLine& commandLine) {
    commandLine.option("--language", "TAG", language, "en, zh-Hans (the default) or zh-Hant");
    commandLine.option("--channel", "NAME", channel, fmt::format("The edition: {}", fmt::join(channelNames, ", ")));
    commandLine.option("--data-dir", "DIR", dataDir, "The folder of the save");
    commandLine.option("--config", "FILE", config, "A TOML file of edition flags, addresses, keys and codes");
    commandLine.flag("--verbose", verbose, "Print the debug log");
}

void Options::setUpLog() const {
    if (verbose) engine::setLogLevel(engine::LogLevel::Debug);
    platform::setLogSink(engine::logDebug);
}

Launch Options::resolve() const {
    Launch launch;
    launch.settings.systemLanguage = languageOfLocale();
    // The partner channel alone means the partner edition; a settings file can still ask for its DovIvi build.
    if (channel == "VESKAR") launch.settings.edition.isDovIviVersion = false;
    if (!config.empty()) readSettingsFile(config, launch.settings);
    // Comes after the file because speak overwrites three of its edition flags. Without --language
    // those flags stay as they are, and only the device's language follows the locale.
    if (!language.empty()) speak(launch.settings, languageTagged(language));
    if (!channel.empty()) launch.settings.edition.channelType = channelNamed(channel);
    // Made absolute at once, so that a later change of the working directory cannot move the save.
    launch.dataFolder = dataDir.empty() ? defaultDataFolder() : fs::absolute(dataDir);
    return launch;
}

}  // namespace app
