/*
 * Takes a picture of every registered screen whose name begins with the given prefix, and can join
 * them into one sheet. Each screen gets a new game: its records are prepared, its scene is loaded,
 * the screen is opened and left to settle, and the picture is written. Faults are printed and
 * counted along the way, and the count decides the exit code.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "gallery/entry.h"
#include "gallery/sheet.h"

namespace {

using namespace gallery;

constexpr double sceneSettle = 1;

class Gallery {
public:
    Gallery(playtest::Setup setup, std::string folder) : setup_(std::move(setup)), folder_(std::move(folder)) {}

    /// A screen that fails does not stop the others.
    void photograph(const std::string& name, const Recipe& recipe) {
        try {
            // Both would be written to the same file, so neither is taken. The loop in run visits
            // each of the two, which makes two faults.
            if (entries().count(name) > 1) throw std::runtime_error("two entries have this name");
            Driver game(setup_);
            arrange(game, name, recipe);
            // Written before the texts are checked, so a screen with overflowing text still has
            // its picture and its place in the sheet.
            game.writeScreenshot(fmt::format("{}/{}.png", folder_, name));
            written_.push_back(name);
            // The sheet uses the size of the last picture for all of them.
            pictureSize_ = game.world().screenSize();
            for (const std::string& overflow : game.screen().overflowingTexts()) complain(name, overflow);
        } catch (const std::exception& error) {
            complain(name, error.what());
        }
    }

    int finish(const std::string& sheetFile) const {
        if (!sheetFile.empty() && !written_.empty()) writeSheet(sheetFile, folder_, written_, pictureSize_);
        fmt::print("{} pictures in {}, {} faults\n", written_.size(), folder_, faults_);
        // A run that wrote no picture at all counts as a failure, even without faults.
        return faults_ == 0 && !written_.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    /// A screen that fails is still photographed: the picture shows how far it came.
    void arrange(Driver& game, const std::string& name, const Recipe& recipe) {
        try {
            if (recipe.prepare) recipe.prepare(game);
            game.jumpToScene(recipe.scene);
            game.wait(sceneSettle);
            if (recipe.open) recipe.open(game);
        } catch (const std::exception& error) {
            complain(name, error.what());
        }
        // Lies outside the try block, so that a screen that failed halfway also settles before its
        // picture. An error thrown here reaches photograph, and that picture is not written.
        game.wait(recipe.settle);
    }

    void complain(const std::string& name, const std::string& fault) {
        fmt::print(stderr, "{}: {}\n", name, fault);
        ++faults_;
    }

    playtest::Setup setup_;
    std::string folder_;
    std::vector<std::string> written_;
    engine::Vec2 pictureSize_;
    int faults_ = 0;
};

int run(const app::Arguments& arguments) {
    playtest::Setup setup;
    std::string folder;
    std::string prefix;
    std::string sheetFile;
    app::CommandLine commandLine("gallery",
                                 "Writes a picture of every screen, and fails on text that overflows its box.");
    setup.declare(commandLine);
    commandLine.option("--only", "PREFIX", prefix, "Only the screens whose names begin so");
    commandLine.option("--sheet", "FILE.png", sheetFile, "Also write all the pictures side by side");
    commandLine.positional("DIR", folder, "Where the pictures go");
    if (!commandLine.parse(arguments)) return EXIT_SUCCESS;
    if (!setup.options.dataDir.empty()) throw std::runtime_error("--data-dir: every picture is taken in a new game");
    // A mistyped option would spoil every picture alike: say so once.
    setup.check();
    // Every name begins with an empty prefix, so without --only this fails only when nothing is
    // registered.
    if (std::ranges::none_of(entries(), [&](const auto& entry) { return entry.first.starts_with(prefix); })) {
        throw std::runtime_error("--only: no screen's name begins with \"" + prefix + '"');
    }

    setup.options.setUpLog();
    Gallery gallery(setup, folder);
    // The map is sorted by name, which also sets the order of the pictures in the sheet.
    for (const auto& [name, recipe] : entries()) {
        if (name.starts_with(prefix)) gallery.photograph(name, recipe);
    }
    return gallery.finish(sheetFile);
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, run);
}
