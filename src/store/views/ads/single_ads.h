#pragma once

#include "frame/views/panel.h"

namespace game {

/// A milestone of the ads-only store: so many videos for so many gems, once a day.
class HLSingleAds : public Component {
public:
    static constexpr int rowCount = 4;

    int index = 0;
    /// The videos needed, and those counted.
    int sumTimes = 1;
    int adsTimes = 0;
    int gemNum = 0;

    Ref<Image> picture;
    Ref<Text> gemText;
    Ref<ui::Bar> progress;
    Ref<ui::PushButton> watchAdsBtn;

    void initAdsState();
    void setupProgress();
    void btnTapped();
    static void getGem(int num);

    void build(Node& root) override;
};

}  // namespace game
