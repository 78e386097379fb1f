#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

class HLSingleTemple;
class HLSkillTemple;

/// The box under the tree, which describes the selected temple and sells its next level.
class HLTempleDetail : public Component {
public:
    static constexpr int maxlevel = 10;

    explicit HLTempleDetail(HLSkillTemple& owner);

    Ref<HLSingleTemple> templeItem;
    /// The tree's marker of the selected temple.
    Ref<Node> selectedAnim;
    int currlevel = 0;
    /// In elf stones for the first five levels, then in crystals.
    int buyPrice = 0;
    /// The price of the next level, with its currency. It stays when the button goes.
    Ref<Text> buyPriceText;
    Ref<Image> coinTypeImg;

    void showTempleDetail(bool enableBuy);
    static std::string getSkilltypeDes(int skill);
    void upgradeBtnTapped();

    void build(Node& root) override;

private:
    bool costsCrystals() const;
    void describeStat(int type);
    void describeSkill(int skill);

    Ref<HLSkillTemple> skillTemple;
    Ref<Text> itemName;
    Ref<Text> levelText;
    Ref<Text> itemDes;
    Ref<Text> itemNextDes;
    Ref<ui::PushButton> buyBtn;
};

}  // namespace game
