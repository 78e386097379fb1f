#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

/// One relic of the collection.
class SDRelic : public Component {
public:
    explicit SDRelic(int index) : index(index) {}

    int index;
    /// 0 while it is not owned.
    int currentLv = 0;
    int maxLv = 0;
    int valPerLv = 0;

    void initRelic();

    void build(Node& root) override;

private:
    Ref<ui::ItemFrame> relicImg;
    Ref<Text> relicName;
};

/// Shows the relics and their levels. They are bought and upgraded in the reborn store.
class SDRelicUpgrade : public Panel {
public:
    void closeRelicUpgrade() { setActive(false); }

    void build(Node& root) override;
    void onEnable() override;

private:
    std::vector<Ref<SDRelic>> relics;
};

/// An early form of reincarnation: one of three relics in exchange for all gold, equipment and floors. Nothing may open
/// it, because it destroys the player's equipment.
class SDRelicSelect : public Panel {
public:
    int relicIndex1 = 0;
    int relicIndex2 = 0;
    int relicIndex3 = 0;

    void relic1BtnTapped() { choose(relicIndex1); }
    void relic2BtnTapped() { choose(relicIndex2); }
    void relic3BtnTapped() { choose(relicIndex3); }
    void clearData();
    void closeBtnTapped() { setActive(false); }

private:
    void choose(int relicId);
};

}  // namespace game
