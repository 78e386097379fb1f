/*
 * Plays the phone's side of the game on the desktop. The game calls a method by name with text
 * arguments, a table finds its handler, and the outcome goes back as a named message to one of the
 * game's receivers. Payment, sharing and partner login first open a sheet whose buttons decide the
 * message, while gift codes and partner orders ask a server. Purchases and the last partner
 * account are written to a memory that outlasts the launch, from which restores and later logins
 * are answered.
 */
#include "desktop/host/test_host.h"

#include "desktop/host/memory.h"
#include "desktop/host/test_screens.h"
#include "platform/reply.h"

namespace desktop {
namespace {

using namespace ui;
namespace Receiver = platform::HostReceiver;
namespace reply = platform::reply;
using Arguments = std::vector<std::string>;

/// The products that a restore brings back, and the word that it reports for each.
constexpr std::pair<std::string_view, std::string_view> lastingProducts[] = {{"gift4", "subscribe"}, {"fond", "fond"}};

// "com.game.gift4" gives "gift4". Without a dot, `rfind` gives npos, which wraps to 0 when 1 is
// added, so the whole id comes back.
std::string suffixOf(const std::string& productId) {
    return productId.substr(productId.rfind('.') + 1);
}

/// Runs an action whenever another scene has become the active one.
class SceneWatcher : public Component {
public:
    explicit SceneWatcher(Action onNewScene) : onNewScene_(std::move(onNewScene)) {}

    void update() override {
        Node& active = world().scenes().active();
        // Stores the active scene and compares the one before it in a single step. The reference
        // starts empty, so the first update runs the action too.
        if (std::exchange(scene_, active).get() != &active) onNewScene_();
    }

private:
    Action onNewScene_;
    Ref<Node> scene_;
};

// Sheet buttons, video callbacks and server answers capture `this` and run after the handler has
// returned, so the host has to outlive them.
class TestHost final : public platform::HostActivity {
public:
    explicit TestHost(platform::Device& device) : device_(device), memory_(openMemory(device, "host")) {
        // Each scene has a store of its own, which starts without prices.
        addHostLayer("TestHost").node().add<SceneWatcher>([this] { sendProducts({}); });
        // Readiness is reported at the start without being asked for; `CheckVideoAdsReady` repeats
        // the same message.
        reportVideoReady({});
        if (device.settings.edition.channelType == platform::Channel::GP) send(Receiver::login, "LoginSuccess");
    }

    void call(const std::string& method, const Arguments& arguments) override {
        using Handler = void (TestHost::*)(const Arguments&);
        // Every handler takes the argument list, even those that ignore it, so that all fit one
        // member pointer type. Several names may share a handler: `onPay` and `BuyProduct` differ
        // only in the arguments that come with them.
        static constexpr std::pair<std::string_view, Handler> handlers[] = {
            {"GetProducts", &TestHost::sendProducts},
            {"onPay", &TestHost::offerPayment},
            {"BuyProduct", &TestHost::offerPayment},
            {"GetPurchases", &TestHost::restorePurchases},
            {"CheckVideoAdsReady", &TestHost::reportVideoReady},
            {"ShowVideoAds", &TestHost::showVideo},
            {"ShowInsertAds", &TestHost::showInterstitial},
            {"checkPermission", &TestHost::grantPermission},
            {"GetPermission", &TestHost::grantPermission},
            {"checkRedeem", &TestHost::checkRedeem},
            {"ShareApp", &TestHost::offerShare},
            {"loginBtnTapped", &TestHost::offerPartnerLogin},
            {"changeVQAccount", &TestHost::switchPartnerAccount},
            {"exitVQ", &TestHost::exitPartner},
            {"QuitGame", &TestHost::quit},
        };
        // Reports and the rest are only logged, and without their arguments: one of those is a gift code.
        logDebug("host: " + method);
        // The names in the table are distinct, so at most one handler runs. An unknown name
        // matches none and leaves just the log line.
        for (const auto& [name, handler] : handlers) {
            if (name == method) (this->*handler)(arguments);
        }
    }

private:
    void send(const char* receiver, std::string method, std::string argument = {}) {
        device_.answers.send(receiver, std::move(method), std::move(argument));
    }

    /// Servers' answers are read by the game's own rule. `read` acts on one, and throws reply::Unreadable, before
    /// acting, for one that is not as the server's page gives it; `failed` runs for that and for every other failure.
    /// As the game's own forms, these follow no redirect: they carry an order or a gift code.
    void post(std::string url, std::string form, std::function<void(const reply::Json&)> read, Action failed) {
        device_.fetch(
            {.url = std::move(url), .method = "POST", .body = std::move(form), .timeout = std::chrono::seconds(5)},
            [read = std::move(read), failed = std::move(failed)](const platform::HttpResponse& response) {
                if (response.ok()) {
                    try {
                        // Returning here skips `failed`. An unreadable answer falls through to it
                        // instead, and as `read` throws before it acts, the game gets one outcome
                        // and not two.
                        return read(reply::parse(response.body));
                    } catch (const reply::Unreadable& unreadable) {
                        logError(cat("host: ", unreadable.what()));
                    }
                }
                failed();
            });
    }

    void sendProducts(const Arguments& /*none*/) {
        std::string list;
        for (const auto& [suffix, price] : device_.settings.standIns.prices) {
            // Each product adds its full id and its price, both followed by a comma: package "a.b"
            // with "gift4" at "5" adds "a.b.gift4,5,". An empty price table sends an empty list.
            list += cat(device_.settings.packageId, '.', suffix, ',', price, ',');
        }
        send(Receiver::shop, "Products", list);
    }

    /// The partner channel adds an order id and the player's role to the product id.
    void offerPayment(const Arguments& arguments) {
        const std::string& productId = arguments.at(0);
        const auto& prices = device_.settings.standIns.prices;
        // Prices are keyed by the suffix alone. A product without one still gets its sheet, with
        // the price left blank.
        const auto price = prices.find(suffixOf(productId));

        const Sheet sheet("TestPurchase", "TestPayTitle");
        const Box line = sheet.page().row().on(Surface::Card);
        line.icon("Icons/store", 72);
        line.text("product").says(productId).fontSize(22).left().grow();
        line.text("price", Style::Heading).says(price == prices.end() ? "" : price->second);
        sheet.page().label("TestPayNote");
        const Box buttons = sheet.page().buttonRow();
        // The buttons copy the product id and the arguments, since the references end with the
        // call while the sheet stays open.
        sheet.choice(buttons, "cancelBtn", "Cancel", Tone::Plain,
                     [=, this] { send(Receiver::shop, "PayFail", productId); });
        sheet.choice(buttons, "payBtn", "TestPay", Tone::Go, [=, this] {
            // A second argument is the partner's order id and sends the payment by way of the
            // server; without one the purchase completes at once.
            arguments.size() > 1 ? payPartnerOrder(productId, arguments[1]) : completePurchase(productId, "PaySuccess");
        });
    }

    // Completes the purchase only for the result code 200. Any other code, an unreadable answer
    // and a failed request all end in `PayFail`, so the game is not left waiting for an outcome.
    void payPartnerOrder(const std::string& productId, const std::string& orderId) {
        static constexpr int paid = 200;
        post(
            device_.settings.addresses.paymentServer + "/partner/pay", cat("{orderID:", orderId, ";}"),
            [this, productId](const reply::Json& answer) {
                reply::whole(answer, "resultCode") == paid ? completePurchase(productId, "VeskarPaySuccess")
                                                           : send(Receiver::shop, "PayFail", productId);
            },
            [this, productId] { send(Receiver::shop, "PayFail", productId); });
    }

    // The caller names the success message, as the two ways of paying report different ones. Every
    // product is remembered, though a restore looks only for the lasting ones.
    void completePurchase(const std::string& productId, const char* message) {
        send(Receiver::shop, message, productId);
        memory_.setInt("bought " + suffixOf(productId), 1);
        keep(memory_);
    }

    void restorePurchases(const Arguments& /*none*/) {
        std::string list;
        for (const auto& [suffix, word] : lastingProducts) {
            // Only the key's presence counts, not its value. With both products bought the list is
            // "subscribe,fond,".
            if (memory_.hasKey(cat("bought ", suffix))) list += cat(word, ',');
        }
        // With nothing to bring back, the restore is reported as failed, with an empty list.
        send(Receiver::shop, list.empty() ? "RestoreFailed" : "RestoreSuccess", list);
    }

    void reportVideoReady(const Arguments& /*none*/) { send(Receiver::ads, "ALI_SetVideoAdsReady"); }

    void showVideo(const Arguments& /*unit*/) {
        showTestVideo([this](bool finished) { send(Receiver::ads, finished ? "ALI_AdsComplete" : "ALI_AdsFail"); });
    }

    void showInterstitial(const Arguments& /*none*/) {
        // The outcome is ignored: the game gets no message about an interstitial, whether it was
        // finished or not.
        showTestVideo([](bool) {});
    }

    void grantPermission(const Arguments& /*language*/) { send(Receiver::login, "CheckPermissionSuccess"); }

    /// The list of codes is the parameter server's, so that games which share a server share it too.
    void checkRedeem(const Arguments& arguments) {
        // `at` throws `std::out_of_range` before anything is posted when the app name or the code
        // is not passed.
        post(
            device_.settings.addresses.parameterServer + "/tamberluxstudio/tamberlux/verify",
            cat("{appName:", arguments.at(0), ";redeemCode:", arguments.at(1), ";}"),
            [this](const reply::Json& answer) {
                const std::int64_t code = reply::whole(answer, "resultCode");
                // A good code names its gift; the answer for another may name one too, as a text all the same.
                const auto type =
                    code == 0 ? std::optional(reply::text(answer, "type")) : reply::optionalText(answer, "type");
                // Both fields have been read by now, so an answer with an unreadable one has
                // already thrown and ends in `CheckRedeemFail` alone. A code other than 0 is
                // passed on as text; for 0 `type` always holds a value, so it can be dereferenced
                // below.
                if (code != 0) return send(Receiver::redeem, "CheckRedeemFailWithResultCode", cat(code));
                send(Receiver::redeem, "CheckRedeemSuccess", *type);
            },
            [this] { send(Receiver::redeem, "CheckRedeemFail"); });
    }

    void offerShare(const Arguments& arguments) {
        const Sheet sheet("TestShare", "TestShareTitle");
        sheet.page().stack().on(Surface::Card).text("message").says(arguments.at(0)).left();
        sheet.page().label("TestShareNote", Style::Note);
        const Box buttons = sheet.page().buttonRow();
        // Cancelling answers as well, with an empty argument; "Finished" is what marks a completed
        // share.
        sheet.choice(buttons, "cancelBtn", "Cancel", Tone::Plain, [this] { send(Receiver::share, "ShareResult"); });
        sheet.choice(buttons, "shareBtn", "TestShare", Tone::Go,
                     [this] { send(Receiver::share, "ShareResult", "Finished"); });
    }

    void offerPartnerLogin(const Arguments& /*none*/) {
        constexpr int longestAccount = 24;
        const Sheet sheet("TestPartnerLogin", "TestPartnerTitle");
        sheet.page().label("TestPartnerNote");
        const auto account = sheet.page().input("accountInput", "", longestAccount);
        // "player1" stands in until a first login has been remembered.
        const std::string last = memory_.getString("partner account", "player1");
        // The last account stands in the empty field, so that one tap logs it in again.
        account.node().getInChildren<Text>()->setText(last);
        const Box buttons = sheet.page().buttonRow();
        sheet.choice(buttons, "cancelBtn", "Cancel", Tone::Plain, [this] { send(Receiver::login, "VQLoginFail"); });
        // The field is read when the button is pressed, not when the sheet opens. `last` is copied
        // into the action because it is a local of this call.
        sheet.choice(buttons, "loginBtn", "TestLogIn", Tone::Go,
                     [=, this] { logPartnerIn(account->text().empty() ? last : account->text()); });
    }

    void logPartnerIn(const std::string& account) {
        send(Receiver::login, "VQLoginSuccess", account);
        // The button is made at the first login and kept, so logging in again after a switch does
        // not add a second one.
        if (!partnerButton_) {
            partnerButton_ = addHostLayer("TestPartner")
                                 .iconButton("partnerBtn", "Icons/key", [this] { showPartnerMenu(); })
                                 .size(56)
                                 .at(Anchor::Left, {-12, 0});
        }
        // The menu shows this name, and the next login sheet offers it, also after a restart.
        memory_.setString("partner account", account);
        keep(memory_);
    }

    void showPartnerMenu() {
        const Sheet sheet("TestPartnerMenu", "TestPartnerTitle");
        sheet.page().stat("account", "TestPartnerAccount", "Icons/king")->setText(memory_.getString("partner account"));
        const Box buttons = sheet.page().buttonRow();
        // No action is given, so cancelling sends the game nothing and the account stays logged
        // in.
        sheet.choice(buttons, "cancelBtn", "Cancel", Tone::Plain);
        sheet.choice(buttons, "switchBtn", "切换账号", Tone::Info, [this] { switchPartnerAccount({}); });
    }

    // Reports the login as failed before asking for the opening scene. The remembered account
    // stays, so the next login sheet offers it again.
    void switchPartnerAccount(const Arguments& /*none*/) {
        send(Receiver::login, "VQLoginFail");
        send(Receiver::login, "SwitchToOpenScene");
    }

    void exitPartner(const Arguments& /*none*/) {
        send(Receiver::shop, "ExitSummit");
        // The quit is posted to the same answers as the message before it, rather than run at
        // once, so that `ExitSummit` goes ahead of it.
        device_.answers.post([this] { quit({}); });
    }

    void quit(const Arguments& /*none*/) { device_.quit(); }

    // Held by reference and not owned: the device has to outlive the host.
    platform::Device& device_;
    // Holds "bought <suffix>" for each purchase and "partner account" for the last login. Changes
    // are handed to `keep` right after they are made, so that they reach the disk.
    platform::Preferences memory_;
    Ref<Node> partnerButton_;
};

}  // namespace

std::unique_ptr<platform::HostActivity> makeTestHost(platform::Device& device) {
    return std::make_unique<TestHost>(device);
}

}  // namespace desktop
