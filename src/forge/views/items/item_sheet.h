#pragma once

#include <array>

#include "forge/rules/items.h"
#include "frame/views/panel.h"

namespace game {

class HLEquipUpTimes;

/// One item in full: picture, name, kind and level over its main stats and its description.
class ItemSheet : public Component {
public:
    /// One of the four stats that equipment gives.
    struct MainStat {
        const char* column;
        const char* key;
        int (*relicPercent)();
    };
    static const std::array<MainStat, 4> mainStats;

    Ref<ui::ItemFrame> frame;
    Ref<HLEquipUpTimes> itemUpTimes;
    Ref<Text> itemName;
    Ref<Text> itemType;
    Ref<Text> levelText;
    Ref<Node> statusPanel;
    /// In the order of `mainStats`.
    std::array<Ref<Text>, 4> statTexts;
    Ref<Text> itemDes;
    Ref<Text> suitCareerText;

    /// Fills everything from the row as it stands: no refining, no relics. A potion's description is the caller's.
    void show(ForgeType kind, const Row& row);
    void setSuitCareerText(std::string text) const;

    void build(Node& root) override;

private:
    void setStatus(ForgeType kind, const Row& row) const;
};

}  // namespace game
