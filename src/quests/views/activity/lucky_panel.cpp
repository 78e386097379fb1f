/*
 * Runs a prize wheel whose result is drawn before it moves. `IESpin` picks the prize, sets the
 * speeds over time and pays at the end, while `update` turns the wheel each frame and stops it at
 * the drawn angle. The two share `RotationSpeed`, `endFlag` and `finalAngle`. A spin starts either
 * from gems or from a watched video.
 */
#include "quests/views/activity/lucky_panel.h"

#include <cmath>

#include "home/rules/currencies.h"
#include "quests/rules/reward_draws.h"
#include "quests/views/rewards/prizes.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int spinPrice = 10;
// Six prizes at 60 degrees fill the circle, so a change to the number of prizes needs a new angle
// and new wheel art.
constexpr int degreesPerPrize = 60;
constexpr float fadeTime = 0.2F;

struct Phase {
    float speed;
    float duration;
};
// Speeds are thirds of a degree per second, so -200 for 0.25 seconds turns the wheel 150 degrees.
// The four phases add up to 855 degrees in 1.15 seconds.
constexpr std::array<Phase, 4> runUp{{{-200, 0.25F}, {-400, 0.4F}, {-200, 0.25F}, {-100, 0.25F}}};
/// Long enough for one whole turn.
constexpr Phase slowDown{-80, 1.5F};

void addAmounts(ui::Box wheel) {
    constexpr float fromCentre = 205;
    for (int index = 0; index < std::ssize(wheelPrizes); ++index) {
        const ui::Box spoke = wheel.group().size(0);
        // The amount is turned back by its own stopping angle. Prize 2 sits at -120, and a wheel
        // stopped at 120 brings it upright under the pointer.
        spoke.node().rotation = static_cast<float>(-index * degreesPerPrize);
        spoke.text("amount", Style::Caption)
            .at(Anchor::Centre, {0, fromCentre})
            .says(cat(wheelPrizes.at(index).amount));
    }
}

}  // namespace

void HLLuckyPanel::build(Node& root) {
    const auto page = ui::window(root, "LuckyWheelTitle", {.onClose = [this] { closeBtnTapped(); }});
    const ui::Box stage = page.group().height(620).offset({0, -20});
    addAmounts(stage.image("wheel", "Quests/wheel").into(wheelPanel).box());
    selectedAnim = stage.image("highlight", "Quests/wheelHighlight").hidden();
    stage.image("rim", "Quests/wheelRim");
    stage.image("pointer", "Quests/wheelPointer").offset({0, 272});

    page.label("LuckyWheelHint", Style::Note);
    const ui::Box buttons = page.buttonRow().into(canvasGroup);
    buttons.button("adsSpinBtn", "LuckyWheelFreeSpin", Tone::Magic, [] { ads().watchAdsForLuckyWheel(); })
        .icon("Icons/video");
    buttons.button("gemSpinBtn", "LuckyWheelSpin", Tone::Go, [this] { getRewardByGem(); })
        .priced("Icons/gem", cat(spinPrice));
    blockImg = ui::Box(root).blocker();
}

int HLLuckyPanel::getRandomPrice() {
    return SDDataManager::getLuckyWheelProb(wheelOdds);
}

void HLLuckyPanel::getRewardByGem() {
    // A spin ends with its panel, so one that began during the fade-out would never pay.
    if (isProcesssing || closing() || !requireGemsOrOfferStore(spinPrice)) return;
    isProcesssing = true;
    SDDataManager::ChangeGem(-spinPrice);
    startRoutine(IESpin());
}

void HLLuckyPanel::getReward() {
    // The spin's routine ends with the panel, so a hidden or closing panel is shown again first.
    if (!activeSelf() || closing()) show();
    startRoutine(IESpin());
}

Routine HLLuckyPanel::IESpin() {
    endFlag = false;
    blockImg->setActive(true);
    selectedAnim->setActive(false);
    fadeTo(*canvasGroup, 0, fadeTime);
    const int won = getRandomPrice();
    // Prize 4 gives 240, the rotation at which `update` will halt the wheel.
    finalAngle = won * degreesPerPrize;
    for (const Phase phase : runUp) {
        RotationSpeed = phase.speed;
        co_await seconds(phase.duration);
    }
    RotationSpeed = slowDown.speed;
    // Set only now, so that the wheel passes its target during the fast phases without stopping.
    endFlag = true;
    co_await seconds(slowDown.duration);

    rewards::give(wheelPrizes.at(won));
    blockImg->setActive(false);
    fadeTo(*canvasGroup, 1, fadeTime);
    selectedAnim->setActive(false);
    wheelPanel->rotation = 0;
    isProcesssing = false;
}

void HLLuckyPanel::update() {
    constexpr float stoppingWindow = 5;
    constexpr float degreesPerSpeed = 3;
    if (std::abs(RotationSpeed) < 1) return;
    float& angle = wheelPanel->rotation;
    // The slow phase turns 240 degrees a second, or 4 a frame at 60 frames a second, which is less
    // than the window of 5. The angle then snaps to the exact target.
    if (endFlag && std::abs(angle - static_cast<float>(finalAngle)) <= stoppingWindow) {
        RotationSpeed = 0;
        angle = static_cast<float>(finalAngle);
        selectedAnim->setActive(true);
        return;
    }
    angle += RotationSpeed * degreesPerSpeed * world().time().delta;
    // Keeps the angle from 0 up to 360, so it can be compared with `finalAngle`: -10 has a floor
    // of -1 and becomes 350.
    angle -= 360 * std::floor(angle / 360);
}

}  // namespace game
