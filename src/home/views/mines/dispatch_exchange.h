#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLDispatchExchange;

/// One offer: a mine's resource for a forge material.
class HLSingleExchangeItem : public Component {
public:
    /// Materials for one exchange.
    static constexpr int exchangeNum = 1;

    explicit HLSingleExchangeItem(HLDispatchExchange& owner);

    /// The `MineType` that pays, and how much of it.
    int type = 0;
    int materialNum = 100;
    int exchangeId = 0;

    void initExchangeItem(int id);
    void refreshNumOwned();
    void exchangeBtnTapped();
    static void showMaterialNotEnought();

    void build(Node& root) override;

private:
    bool paysWithResource() const;
    void setMaterialImg();

    Ref<HLDispatchExchange> dispatchExchange;
    Ref<ui::ItemFrame> exchangeImg;
    Ref<Text> echangeNameText;
    Ref<Text> echangeOwnNumText;
    Ref<Image> materialImg;
    Ref<Text> materialNameText;
    Ref<Text> materialNumText;
};

/// Turns wood, stone and copper into forge materials, singly or by tens.
class HLDispatchExchange : public Panel {
public:
    /// 1 or 10.
    int ratio = 1;
    int currentTypeIndex = 0;
    std::vector<Ref<HLSingleExchangeItem>> exchangeItems;

    void initDispatchExchange();
    void initMaterialByType(int index);
    /// A tab's word in the material table.
    static std::string_view getMaterialTypeByIndex(int index);
    void refreshMaterialNum();

    void materialTypeSelectBtnTapped(int index);
    void ratioBtnTapped();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
    void update() override;

private:
    void setTypeBtnActived(int index) { typeBtns->select(index); }

    /// Seconds to the next refresh of the stocks.
    float t = 0;
    std::array<Ref<Text>, 3> numTexts;
    Ref<ui::Tabs> typeBtns;
    Ref<ScrollView> list;
    Ref<Text> ratioText;
};

}  // namespace game
