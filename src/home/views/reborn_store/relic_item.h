#pragma once

#include <string>

#include "home/views/reborn_store/boost_detail.h"

namespace game {

/// One relic in the reborn store.
class HLSingleElfStoneItem : public Component {
public:
    static constexpr int maxUpLevel = 29;

    // The store sets these three from the record, then calls `InitElfStoneItem`.
    int itemId = 0;
    int itemUpLv = 0;
    /// Owned.
    bool isSold = false;

    int itemRarity = 1;
    int itemLevel = 1;
    Number buyPrice;
    std::string specialStr;
    BoostCard card;

    void InitElfStoneItem();
    static Number getUpLvPrice(const Number& price, int Lv, int r);
    static int getMaxUpLevel() { return maxUpLevel; }
    static int gainPerUpgrade(int value) { return value / 10; }
    /// Of the purchase or, once owned, of the next upgrade.
    Number nextPrice() const { return isSold ? getUpLvPrice(buyPrice, itemUpLv + 1, itemRarity) : buyPrice; }
    bool isComplete() const { return isSold && itemUpLv >= getMaxUpLevel(); }

    void BtnTapped();
    void buyBtnTapped();

    void build(Node& root) override;

private:
    void addRelicEffects() const;
};

}  // namespace game
