/*
 * Shows one milestone row and lets its single button do two jobs: start a video while the count is
 * short, then claim the gems once it is reached. The owner sets index before it calls
 * initAdsState(), which loads the saved count and claim for that index and redraws the row. A
 * claim is saved with its day, and that day decides when the row starts over.
 */
#include "store/views/ads/single_ads.h"

#include <array>

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/rewards.h"

namespace game {
namespace {

struct Milestone {
    int videos;
    int gems;
};
constexpr std::array<Milestone, HLSingleAds::rowCount> milestones{{{5, 15}, {10, 40}, {25, 100}, {50, 250}}};

}  // namespace

void HLSingleAds::build(Node& root) {
    const auto row = ui::Box(root).asRow(12).on(Surface::Card);
    picture = row.icon({}, 112);
    const auto words = row.column(8).grow();
    gemText = words.amount("gems", "Icons/gem", Style::Heading).justify(Justify::Start);
    progress = words.bar("progress", Tone::Info);
    watchAdsBtn = row.button("watchAdsBtn", "", Tone::Magic, [this] { btnTapped(); }).small().width(156);
}

void HLSingleAds::initAdsState() {
    sumTimes = milestones.at(index).videos;
    gemNum = milestones.at(index).gems;
    QVRSettingData& stored = settings();
    // Only a claimed row starts over, on the first redraw on another day. An unclaimed count
    // carries on: 3 of 5 videos yesterday is still 3 of 5 today.
    if (stored.AndroidAdsGetState[index] == 1 && stored.AndroidAdsGetTime[index] != todayText()) {
        stored.AndroidAdsSum[index] = 0;
        stored.AndroidAdsGetState[index] = 0;
    }
    adsTimes = stored.AndroidAdsSum[index];

    const bool claimed = stored.AndroidAdsGetState[index] == 1;
    // The row has three looks: collecting shows the video icon without words, ready shows the
    // claim text, and claimed shows its own text on a button that takes no taps.
    const bool collecting = !claimed && adsTimes < sumTimes;
    picture->setSprite(cat("Store/gemPack/", index));
    gemText->setText(cat(gemNum));
    setupProgress();
    watchAdsBtn->setInteractable(!claimed);
    watchAdsBtn->setTone(collecting ? Tone::Gold : Tone::Go);
    watchAdsBtn->setIcon(collecting ? Sprite("Icons/video") : Sprite());
    watchAdsBtn->setText(collecting ? "" : T(claimed ? "C5_Got" : "GotRewards"));
}

void HLSingleAds::setupProgress() {
    progress->set(static_cast<float>(adsTimes) / static_cast<float>(sumTimes), cat(adsTimes, "/", sumTimes));
}

void HLSingleAds::btnTapped() {
    if (adsTimes < sumTimes) return ads().watchAdsForGems(index);
    settings().AndroidAdsGetState[index] = 1;
    settings().AndroidAdsGetTime[index] = todayText();
    getGem(gemNum);
    // Redrawing after the claim is stored is what turns the button off, so the same milestone
    // can't be tapped again.
    initAdsState();
}

void HLSingleAds::getGem(int num) {
    rewardGems(num);
}

}  // namespace game
