#pragma once

#include "battle/views/results/result_panel.h"

namespace game {

/// The result of a fight with a dimension boss. Showing a win opens the next infinite chapter.
class HLBossGameSuccess : public ResultPanel {
public:
    void initGameSuccessPanel(const Number& goldGot, bool success);

    void build(Node& root) override;

private:
    void refreshLogo(bool success);

    Ref<Image> resImg;
    Ref<Text> currChapterText;
    Ref<Text> enableNextChapter;
};

}  // namespace game
