/*
 * Plays the parts of a phone's ads, share sheet and game services with screens drawn by the
 * program itself. A call that needs the player opens a placeholder video or a Sheet, and what the
 * player presses there decides the outcome. Outcomes that the game waits for go through the
 * device's answers queue, not straight from the button's handler. These pending answers hold the
 * kit and the kit holds the Device by reference, so the device must outlive the kit, and the kit
 * its open screens.
 */
#include "desktop/host/test_kits.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "desktop/host/memory.h"
#include "desktop/host/test_screens.h"

namespace desktop {
namespace {

using namespace ui;
using platform::SharePlatform;
using platform::ShareState;

class TestAds final : public platform::AdMediation {
public:
    explicit TestAds(platform::Device& device) : device_(device) {}

    void initialize(const std::string& /*appId*/) override { started_ = true; }
    bool couldShow(const std::string& /*unit*/) const override { return started_; }

    void show(const std::string& unit) override {
        // The unit is copied, since the video runs on after show() returns. Watched to the end, it
        // reports adComplete and then rewardSuccess; skipped, it reports rewardFailed alone.
        showTestVideo([this, unit](bool finished) {
            const auto tell = [&](const auto& callback) {
                // The callback is copied as the video ends, so replacing it before the posted
                // answer runs changes nothing for this video.
                if (callback) device_.answers.post([callback, unit] { callback(unit); });
            };
            if (finished) tell(callbacks.adComplete);
            tell(finished ? callbacks.rewardSuccess : callbacks.rewardFailed);
        });
    }

private:
    platform::Device& device_;
    bool started_ = false;
};

class TestShareKit final : public platform::ShareKit {
public:
    explicit TestShareKit(platform::Device& device) : device_(device) {}

    void showPlatformList(const platform::ShareContent& content, int /*x*/, int /*y*/) override {
        // A name for play scripts, and a text key: the phone's own sheet speaks the player's language.
        struct Choice {
            SharePlatform target;
            const char* name;
            const char* key;
        };
        static constexpr Choice platforms[] = {{SharePlatform::SinaWeibo, "Weibo", "TestShareWeibo"},
                                               {SharePlatform::QZone, "QZone", "TestShareQZone"},
                                               {SharePlatform::WeChat, "WeChat", "TestShareWeChat"},
                                               {SharePlatform::QQ, "QQ", "TestShareQQ"},
                                               {SharePlatform::WeChatMoments, "Moments", "TestShareMoments"},
                                               {SharePlatform::Facebook, "Facebook", "TestShareFacebook"},
                                               {SharePlatform::Twitter, "Twitter", "TestShareTwitter"},
                                               {SharePlatform::Instagram, "Instagram", "TestShareInstagram"},
                                               {SharePlatform::Mail, "Mail", "TestShareMail"}};

        const Sheet sheet("TestShare", "TestShareTitle");
        sheet.page().label("TestShareNote");
        const Box grid = sheet.page().grid(2);
        for (const auto& [target, name, key] : platforms) {
            // The list names platforms by the enum's number written as text: one whose number is 5
            // is left out when the list holds "5".
            if (std::ranges::count(content.hiddenPlatforms, cat(static_cast<int>(target))) > 0) continue;
            sheet.choice(grid, name, key, Tone::Info, [this, target] { answer(ShareState::Success, target); })
                .icon("Icons/share")
                .small();
        }
        // Cancelling is answered too. The platform passed with it is a value-initialised one and
        // stands for no choice.
        sheet.choice(sheet.page(), "cancelBtn", "Cancel", Tone::Plain, [this] { answer(ShareState::Cancel, {}); });
    }

private:
    void answer(ShareState state, SharePlatform target) {
        // The number is taken when the player chooses, not when the answer runs: the first answer
        // is request 1, and a cancelled one uses up a number as well. Unlike the ad callbacks,
        // shareHandler is looked up only when the answer runs, so whichever handler is set by then
        // gets it.
        device_.answers.post([this, state, target, request = ++requests_] {
            if (shareHandler) shareHandler(request, state, target, {});
        });
    }

    platform::Device& device_;
    int requests_ = 0;
};

class TestGameServices final : public platform::GameServices {
public:
    explicit TestGameServices(platform::Device& device)
        : device_(device),
          memory_(openMemory(device, "game-services")),
          signedIn_(device.settings.edition.channelType == platform::Channel::IOS) {}

    std::string playerId() const override { return signedIn_ ? device_.settings.standIns.playerId : ""; }

    void signIn(const std::function<void(bool)>& done) override {
        const auto answer = [this, done](bool accepted) {
            // Cancelling never signs a player out: on iOS, playerId() still gives the id although
            // done gets false. The change comes before the answer is posted, so that playerId() is
            // filled in by the time done hears true.
            signedIn_ = signedIn_ || accepted;
            device_.answers.post([done, accepted] { done(accepted); });
        };
        const Sheet sheet("TestSignIn", "TestServicesTitle");
        sheet.page().stat("player", "TestServicesPlayer", "Icons/king")->setText(device_.settings.standIns.playerId);
        const Box buttons = sheet.page().buttonRow();
        sheet.choice(buttons, "cancelBtn", "Cancel", Tone::Plain, [answer] { answer(false); });
        sheet.choice(buttons, "signInBtn", "TestLogIn", Tone::Go, [answer] { answer(true); });
    }

    void reportScore(std::int64_t score, const std::string& /*leaderboardId*/) override {
        // A score too large for an int is dropped, not cut down: 2,147,483,648 leaves the best
        // score as it was. This check must stay ahead of the cast below, which would change such a
        // value.
        if (score <= memory_.getInt(bestScore) || score > std::numeric_limits<int>::max()) return;
        memory_.setInt(bestScore, static_cast<int>(score));
        keep(memory_);
    }

    void reportProgress(const std::string& achievementId, double percent) override {
        constexpr double complete = 100;
        // Progress short of 100 is not kept, so 99.5 stores nothing, and an achievement reported
        // again is not listed twice.
        if (percent < complete || std::ranges::count(achievements(), achievementId) > 0) return;
        memory_.setString(unlocked, cat(memory_.getString(unlocked), achievementId, '\n'));
        keep(memory_);
    }

    void showLeaderboard() override {
        const Sheet sheet("TestLeaderboard", "TestLeaderboardTitle");
        const Box line = sheet.page().row().on(Surface::Card);
        line.icon("Icons/leaderboard", 64);
        line.text("player", Style::Value).says(device_.settings.standIns.playerId).left().grow();
        line.text("score", Style::Heading).says(cat(memory_.getInt(bestScore)));
        finish(sheet);
    }

    void showAchievements() override {
        const Sheet sheet("TestAchievements", "TestAchievementsTitle");
        const Box grid = sheet.page().grid(2, 8);
        for (const std::string& id : achievements()) {
            const Box line = grid.row(8).on(Surface::Strip);
            line.icon("Icons/achievements");
            line.text("achievement", Style::Note).says(id).wraps(false).left().grow();
        }
        if (grid.node().childCount() == 0) sheet.page().label("TestAchievementsNone");
        finish(sheet);
    }

private:
    static constexpr const char* bestScore = "best score";
    static constexpr const char* unlocked = "achievements";

    static void finish(const Sheet& sheet) {
        sheet.page().label("TestServicesNote", Style::Note);
        sheet.choice(sheet.page(), "closeBtn", "OK", Tone::Go);
    }

    std::vector<std::string> achievements() const {
        std::istringstream lines(memory_.getString(unlocked));
        std::vector<std::string> ids;
        // Each id was stored with a newline after it. Two stored ids give exactly two entries,
        // since getline yields no empty one after the last newline.
        for (std::string id; std::getline(lines, id);) ids.push_back(id);
        return ids;
    }

    platform::Device& device_;
    platform::Preferences memory_;
    // True from the start on iOS; nothing here sets it back to false.
    bool signedIn_;
};

}  // namespace

std::unique_ptr<platform::AdMediation> makeTestAds(platform::Device& device) {
    return std::make_unique<TestAds>(device);
}

std::unique_ptr<platform::ShareKit> makeTestShareKit(platform::Device& device) {
    return std::make_unique<TestShareKit>(device);
}

std::unique_ptr<platform::GameServices> makeTestGameServices(platform::Device& device) {
    return std::make_unique<TestGameServices>(device);
}

}  // namespace desktop
