#include "playtest/monkey.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>

#include "battle/views/select/level_select.h"
#include "engine/core/strings.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/panel.h"
#include "home/rules/currencies.h"
#include "home/rules/mines.h"
#include "online/views/partner/back_controller.h"
#include "playtest/campaign/hands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::size_t actionsRemembered = 15;
/// Longer than any stretch of story that cannot be skipped.
constexpr double longestWithNothingToTap = 300;
constexpr std::array sampleTexts{"Camelot", "13800138000", "0", "王国", "<color=red>{0}", " "};
/// How often a player who has had enough heads home.
constexpr int tapsBetweenWaysHome = 400;
/// Looks, half a second apart, that the way home may take. A battle or a scene that loads takes none.
constexpr int mostLooksHome = 60;
/// Bounds the waits that take no look: longer than any battle or ceremony.
constexpr double longestWayHome = 600;
constexpr double lookInterval = 0.5;
/// Of the ways out of the game, to the end, to another account or through a download of the cloud save, which quits
/// once it is in place, those that the monkey takes: each brings back the opening, where the run would spend its taps.
/// A download needs no login where the player signs in with the phone's game service, and there it came every few
/// hundred taps.
constexpr int exitsInTen = 1;
constexpr std::array waysToTheOpening{"TestPartnerMenu/switchBtn", "HLStartScene/changeVQAccountBtn",
                                      "HLSettingPanel/downloadBtn"};
/// Of ten taps on the partner's account button, those that the monkey takes. The button stands over every screen, and
/// its menu, which a player opens seldom, holds nothing but a switch of account and a way to close it: it took up to
/// half of a run's taps.
constexpr int partnerMenusInTen = 1;
/// Random taps on the title screen before the monkey goes in as a player would. Its buttons are few, and the login
/// and the phone's account menu over them held the partner edition's runs there for a hundred taps at each return.
constexpr int tapsOnTheTitle = 12;
/// Of a hundred taps on the battle's way home, those that the monkey takes: the battle is where its taps are wanted,
/// and its few controls bring that button up every ten taps or so.
constexpr int leavesInHundred = 3;

class Monkey {
public:
    // Its own generator, and a different sequence for each call in a script.
    explicit Monkey(Driver& driver)
        : driver_(driver), random_(driver.seed() * 7919 + static_cast<int>(driver.world().time().frame)) {}

    void run(int taps) {
        try {
            while (taps_ < taps) {
                act();
                if (titleTaps_ >= tapsOnTheTitle && !driver_.hasQuit() && inScene("Open") && !loading()) {
                    titleTaps_ = 0;
                    enterTheGame();
                }
                // Out of the kingdom, as after a restart, the way home waits for the monkey to get there.
                if (taps_ >= nextWayHome_ && !driver_.hasQuit() && inKingdom() && !loading()) {
                    nextWayHome_ = taps_ + tapsBetweenWaysHome;
                    goHome();
                    goFight();
                }
                if (!driver_.hasQuit()) {
                    checkBalances();
                    continue;
                }
                note("restart");
                ++restarts_;
                driver_.restart();
            }
            report();
        } catch (const std::runtime_error& error) {
            std::string report = cat(error.what(), "\nafter ", taps_, " taps, and last:");
            for (const std::string& action : history_) report += "\n  " + action;
            throw std::runtime_error(report);
        }
    }

private:
    void act() {
        if (partnerAsksToExit()) return answerExit();
        const int roll = random_.range(0, 100);
        if (driver_.world().input().focus() && roll < 50) return typeSomething();
        if (roll < 72) return tapSomething(1);
        if (roll < 80) return tapSomething(2);
        if (roll < 88) return dragAnywhere();
        if (roll < 92) return tapAnywhere();
        if (roll < 93) return back();
        pause(4);
    }

    /// Every price is checked before it is paid, and the big-number balances and the ad tickets stop at zero, but gems
    /// and the mines' stocks have no floor.
    static void checkBalances() {
        if (const int gems = game::SDDataManager::GetGem(); gems < 0)
            throw std::runtime_error(cat("gems fell to ", gems));
        for (const auto mine : game::SDDataManager::mineTypes) {
            if (const int stock = game::SDDataManager::getMineStock(mine); stock < 0)
                throw std::runtime_error(cat("the stock of mine ", static_cast<int>(mine), " fell to ", stock));
        }
    }

    void tapSomething(int times) {
        const Screen screen = driver_.screen();
        for (std::vector<Node*> nodes = candidates(screen); !nodes.empty();) {
            const auto chosen = nodes.begin() + random_.range(0, static_cast<int>(nodes.size()));
            if (isRarelyTaken(**chosen)) {
                nodes.erase(chosen);
                continue;
            }
            if (const Aim aim = screen.aimTapAt(**chosen); aim.point) {
                note(cat(times == 2 ? "double tap " : "tap ", pathOf(**chosen)));
                for (int i = 0; i < times && !driver_.hasQuit(); ++i) tapAt(*aim.point);
                idleSeconds_ = 0;
                return driver_.wait(random_.range(0.F, 0.4F));
            }
            nodes.erase(chosen);
        }
        if (++idleSeconds_ > longestWithNothingToTap) throw std::runtime_error("nothing can be tapped any more");
        driver_.wait(1);
    }

    /// In a battle, mostly its own controls, fighters and potions, or else the window over them: the bar above the
    /// battle opens the same windows as at home, and one of them would hold most of the taps.
    std::vector<Node*> candidates(const Screen& screen) {
        std::vector<Node*> nodes = screen.tappable();
        if (!inScene("GameScene") || random_.range(0, 4) == 0) return nodes;
        std::vector<Node*> battle;
        std::vector<Node*> windows;
        for (Node* node : nodes) {
            const std::string path = pathOf(*node);
            if (path.starts_with("GameScene/topBar/")) continue;
            (path.starts_with("GameScene/battle/") && screen.aimTapAt(*node).point ? battle : windows).push_back(node);
        }
        if (!battle.empty()) return battle;
        return windows.empty() ? nodes : windows;
    }

    void tapAnywhere() {
        const Vec2 point = anyPoint();
        note("tap at " + describe(point));
        tapAt(point);
    }

    void dragAnywhere() {
        const Vec2 from = anyPoint();
        const Vec2 by = anyPoint();
        note(cat("drag from ", describe(from), " by ", describe(by)));
        driver_.dragFrom(from, by, /*fling=*/true);
    }

    void typeSomething() {
        const std::string text = sampleTexts.at(random_.range(0, static_cast<int>(sampleTexts.size())));
        note("type " + text);
        driver_.type(text);
    }

    void back() {
        // There the partner edition's back key quits at once, which would only bring back the opening.
        if (isPartnerEdition() && (inScene("Logo") || inScene("begin"))) return pause(1);
        note("back");
        driver_.back();
    }

    /// Most of the time the monkey stays: a switch of account or a download brings back the opening, and leaving a
    /// battle ends it.
    bool isRarelyTaken(const Node& node) {
        const std::string path = pathOf(node);
        if (std::ranges::any_of(waysToTheOpening, [&](std::string_view ending) { return path.ends_with(ending); }))
            return random_.range(0, 10) >= exitsInTen;
        if (inScene("GameScene") && node.name == "homeBtn") return random_.range(0, 100) >= leavesInHundred;
        if (path.ends_with("TestPartner/partnerBtn")) return random_.range(0, 10) >= partnerMenusInTen;
        return false;
    }

    static bool isPartnerEdition() { return game::gameManager().isPartnerEdition(); }
    static bool inScene(std::string_view name) { return world().scenes().activeName() == name; }

    /// The question that the partner edition's back key asks, as opposed to the exit's other steps.
    static bool partnerAsksToExit() {
        return isPartnerEdition() && game::HLAndroidBackController::Instance().isExiting &&
               !game::gameManager().isUploadingVQData;
    }

    /// Mostly stays, since every end brings back the opening.
    void answerExit() {
        const bool leave = random_.range(0, 10) < exitsInTen;
        const Screen screen = driver_.screen();
        for (Node* button : screen.find({leave ? "confirmButton" : "cancelButton"})) {
            if (const Aim aim = screen.aimTapAt(*button); aim.point) {
                note(leave ? "leave the game" : "stay in the game");
                return tapAt(*aim.point);
            }
        }
        tapSomething(1);
    }

    /// Closes windows, answers questions and leaves battles until the home scene shows with nothing over it. Only in
    /// the kingdom: the opening and the title screens lead there by their own ways.
    void goHome() {
        note("head home");
        campaign::Hands hands(driver_);
        const double began = world().time().real;
        for (int looks = 0; looks < mostLooksHome && world().time().real - began < longestWayHome;) {
            if (driver_.hasQuit() || atHome() || (!inKingdom() && !loading())) return;
            // Closers and answers first, and last the way out of a battle.
            if (hands.tapAny(
                    {"closeBtn", "cancelBtn", "cancelButton", "okayButton", "okBtn", "TestVideo/skipBtn", "homeBtn"})) {
                ++looks;
                continue;
            }
            // A story or a tutorial holds the player for as long as it takes.
            if (hands.tapAny({"dialogButton", "SLPopoutIntro/continueButton", "maskObjectButton"})) continue;
            if (!isPartnerEdition()) driver_.back();
            driver_.wait(lookInterval);
            // A battle that runs, and a scene that loads, hold the player for as long as they take.
            if (!loading() && !inScene("GameScene")) ++looks;
        }
        throw std::runtime_error(cat("no way home from ", openWindows()));
    }

    /// From the title screen to the kingdom, as a player goes: logs in with the account that the login offers, closes
    /// the phone's account menu, names the kingdom and chooses the ruler when asked, stays when asked whether to leave,
    /// reads the notes and starts.
    void enterTheGame() {
        note("head into the game");
        campaign::Hands hands(driver_);
        const double began = world().time().real;
        for (int looks = 0; !driver_.hasQuit() && !inKingdom();) {
            if (looks == mostLooksHome || world().time().real - began > longestWayHome)
                throw std::runtime_error(cat("no way into the game from ", openWindows()));
            if (loading()) {
                driver_.wait(lookInterval);
                continue;
            }
            ++looks;
            if (hands.tapAny({"TestPartnerMenu/cancelBtn", "TestPartnerLogin/loginBtn", "cancelButton",
                              "PopoutConfirmConLong3/confirmButton", "okayButton"}))
                continue;
            if (hands.tapAny({"kingdomSexPanel/femaleBtn"})) {
                hands.tapAny({"kingdomSexPanel/confirmBtn"});
                continue;
            }
            // The queen is chosen already, by a random tap, while her card turns or after.
            if (hands.tapAny({"kingdomSexPanel/confirmBtn"})) continue;
            if (hands.tapAny({"kingdomNamePanel/getRandomNameBtn"})) {
                hands.tapAny({"kingdomNamePanel/confirmNameBtn"});
                continue;
            }
            if (!hands.tapAny({"HLStartScene/startBtn", "new/stage"})) driver_.wait(lookInterval);
        }
    }

    /// From home to the tower, by its start button and an open floor: random taps seldom find the way.
    void goFight() {
        if (driver_.hasQuit() || !atHome()) return;
        note("head for the tower");
        campaign::Hands hands(driver_);
        try {
            hands.tap("gameStartBtn");
            const auto* floors = game::shownPanel<game::SDLevelSelect>();
            if (!floors) return note("the tower did not open");
            std::vector<std::string> open;
            for (const auto& item : floors->levelItems) {
                if (!item->isLevelLocked) open.push_back(pathOf(item->node()));
            }
            if (open.empty()) return note("no floor to choose");
            hands.tap(open.at(random_.range(0, static_cast<int>(open.size()))));
            hands.awaitScene("GameScene");
        } catch (const campaign::Blocked& blocked) {
            // A tutorial, a message or a window in the way: the taps go on from there.
            note(cat("no way to the tower: ", blocked.what()));
        }
    }

    static bool inKingdom() { return inScene("HomeScene") || inScene("GameScene"); }
    static bool loading() { return inScene("SLLoadScene") || game::SLLoadingSceneController::isTransitingScene(); }

    bool atHome() {
        if (!inScene("HomeScene") || loading()) return false;
        const Screen screen = driver_.screen();
        const std::vector<Node*> found = screen.find({"gameStartBtn"});
        return !found.empty() && screen.aimTapAt(*found.back()).point.has_value();
    }

    /// The scene and the windows in it that are open, whether or not they can be seen.
    static std::string openWindows() {
        std::string names;
        for (const game::Panel* panel : world().root().getAllInChildren<game::Panel>()) {
            names += cat(names.empty() ? "" : ", ", panel->node().name);
        }
        return cat("the scene ", world().scenes().activeName(), names.empty() ? "" : ", under ", names);
    }

    void pause(int longestSeconds) {
        const int seconds = random_.range(1, longestSeconds + 1);
        note(cat("wait ", seconds));
        driver_.wait(seconds);
    }

    /// Where the taps went, which shows whether the run got past the opening.
    void report() const {
        std::string scenes;
        for (const auto& [scene, count] : tapsByScene_) scenes += cat(' ', scene, ' ', count);
        std::cout << cat("monkey: ", taps_, " taps, ", restarts_, " restarts; by scene:", scenes, '\n');
    }

    void tapAt(Vec2 point) {
        ++taps_;
        ++tapsByScene_[std::string(world().scenes().activeName())];
        if (inScene("Open")) ++titleTaps_;
        driver_.tapAt(point);
    }

    Vec2 anyPoint() { return driver_.world().root().rect().at({random_.value(), random_.value()}); }

    static std::string describe(Vec2 point) { return cat(std::lround(point.x), ' ', std::lround(point.y)); }

    void note(std::string action) {
        history_.push_back(std::move(action));
        if (history_.size() > actionsRemembered) history_.pop_front();
    }

    Driver& driver_;
    Random random_;
    std::deque<std::string> history_;
    int taps_ = 0;
    int idleSeconds_ = 0;
    int nextWayHome_ = tapsBetweenWaysHome;
    int restarts_ = 0;
    int titleTaps_ = 0;
    std::map<std::string, int> tapsByScene_;
};

}  // namespace

void runMonkey(Driver& driver, int taps) {
    Monkey(driver).run(taps);
}

}  // namespace playtest
