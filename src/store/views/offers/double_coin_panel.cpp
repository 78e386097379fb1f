/*
 * Sells or lends a period of double gold, with an entry button that carries the countdown and a
 * window that carries the price. The saved start time is the source for both:
 * initDoubleCoinPanel() works out the time left from it, and update() counts that down between
 * readings. The ads-only edition pays with a video for a short period, the others with a purchase
 * for a day.
 */
#include "store/views/offers/double_coin_panel.h"

#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/rules/progress.h"
#include "online/rules/host.h"
#include "store/rules/products.h"
#include "store/rules/store_gate.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/purchase/purchase_panel.h"

namespace game {
namespace {

using SDConstants::ChannelType;

constexpr int boughtSeconds = 86400;
constexpr int watchedSeconds = 600;
constexpr int floorOfLateOffer = 15;

bool isAdsOnly() {
    return isChannel(ChannelType::ADSONLY);
}

// Three channels have the offer from the start. Elsewhere it appears once the player has passed
// level 15 or reached a dimension above 0.
bool isOffered() {
    const bool fromTheStart =
        isChannel(ChannelType::OFFICIAL) || isChannel(ChannelType::DOVIVI) || isChannel(ChannelType::VESKAR);
    return fromTheStart || SDDataManager::GetDimension() > 0 || SDDataManager::GetMaxPassLevel() >= floorOfLateOffer;
}

std::string priceLabel(bool running) {
    // The ads-only edition comes first because its wording is about watching, even while a period
    // runs.
    if (isAdsOnly()) return T(running ? "已观看" : "观看广告");
    if (running) return T("Purchased");
    if (isChannel(ChannelType::GP)) return "USD 0.99";
    return T(isChannel(ChannelType::IOS) ? "RMBDoubleCoin" : "3 元");
}

}  // namespace

// The window only lays itself out. Its button's words and state and its countdown are filled in by
// HLDoubleCoinPanel.
class DoubleCoinWindow : public Panel {
public:
    Ref<ui::PushButton> buyBtn;
    Ref<Text> cdBtnText2;

    void build(Node& root) override {
        const auto page = ui::window(root, "DoubleCoinTitle", {.onClose = [this] { hide(); }, .width = 580});
        addShowpiece(page, "Store/doubleGold", 240);
        page.label(isAdsOnly() ? "DoubleCoinMinutes" : "DoubleCoinDay");
        cdBtnText2 = page.text("timeLeft", Style::Value).height(34);
        buyBtn = page.button("buyBtn", "", Tone::Go,
                             [] { isAdsOnly() ? ads().watchAdsFor500Coin() : HLPurchasePanel::buyDoubleCoin(); });
        if (isAdsOnly()) buyBtn->setIcon("Icons/video");
    }
};

void HLDoubleCoinPanel::build(Node& root) {
    duration = isAdsOnly() ? watchedSeconds : boughtSeconds;
    const auto button =
        ui::Box(root).asStack().iconButton("doubleCoinBtn", "Store/doubleGold", [this] { doubleCoinBtnTapped(); });
    doubleCoinBtn = button;
    cdBtnText =
        button.box().text("caption", Style::Small).fontSize(20).maxWidth(124).centredOn(Anchor::Bottom, {0, -2});
}

void HLDoubleCoinPanel::start() {
    initDoubleCoinPanel();
}

void HLDoubleCoinPanel::initDoubleCoinPanel() {
    doubleCoinBtn->setActive(isOffered());
    const double elapsed = (DateTime::now() - DateTime::parseMoment(settings().doubleCoinStartTime)).totalSeconds();
    // A period that started 3600 seconds ago with a duration of 86400 has 82800 left. At exactly
    // the duration it is over, and remainT becomes -1, which stops update().
    const bool running = elapsed < duration;
    remainT = running ? static_cast<float>(duration - elapsed) : -1;
    showCountdown("");
    // The window is touched only while it is shown; doubleCoinBtnTapped() fills it in when it
    // opens.
    if (const auto* window = doubleCoinStore.ifShown()) {
        window->buyBtn->setInteractable(!running);
        window->buyBtn->setText(priceLabel(running));
    }
}

void HLDoubleCoinPanel::update() {
    if (remainT < 0) return;
    remainT -= world().time().delta;
    showCountdown(countdownText(remainT));
    // The end is checked against the clock again, since frame time can drift from it. If 2 seconds
    // are really left, the countdown resumes from 2.
    if (remainT <= 0) initDoubleCoinPanel();
}

void HLDoubleCoinPanel::showCountdown(const std::string& time) {
    cdBtnText->setText(time.empty() ? T("DoubleCoinShort") : time);
    if (const auto* window = doubleCoinStore.ifShown())
        window->cdBtnText2->setText(time.empty() ? "" : T("TimeLeft") + time);
}

void HLDoubleCoinPanel::doubleCoinBtnTapped() {
    if (!passStoreGate()) return;
    // The window must be shown first, because initDoubleCoinPanel() skips one that isn't.
    doubleCoinStore->show();
    initDoubleCoinPanel();
}

void HLDoubleCoinPanel::closeBtnTapped() {
    doubleCoinStore->hide();
}

void HLDoubleCoinPanel::buyDoubleCoinSuccess() {
    showMessage(T("PurchaseSuccess"));
    startDoubleCoin();
    // The offer is refreshed after the period starts, so that it reads the new start time; a scene
    // without the offer skips this.
    if (auto* offer = findPanel<HLDoubleCoinPanel>()) offer->initDoubleCoinPanel();
}

}  // namespace game
