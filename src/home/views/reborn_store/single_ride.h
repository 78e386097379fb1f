#pragma once

#include "home/rules/relics.h"
#include "home/views/reborn_store/boost_detail.h"

namespace game {

class HLCountDown;

/// One ride: as a card in the reborn store, or as a row of the ride panel, where it skips floors for gold.
class HLSingleRide : public Component {
public:
    enum class Form { Store, Use };

    static constexpr int rideCount = static_cast<int>(RideType::ride3) + 1;
    static constexpr int maxUpLevel = 9;
    /// Floors.
    static constexpr int itemAddPerLv = 10;

    HLSingleRide(RideType type, Form form);

    RideType type;
    /// In elf stones.
    Number buyPrice;
    /// The fee for a use.
    Number coinNum;
    /// The floors that it skips before any upgrade.
    int basicLv;
    bool isSold = false;
    int itemUpLv = 0;
    BoostCard card;

    int skip() const { return basicLv + itemUpLv * itemAddPerLv; }
    static Number getUpLvPrice(const Number& price, int Lv);
    Number nextPrice() const { return isSold ? getUpLvPrice(buyPrice, itemUpLv + 1) : buyPrice; }
    bool isComplete() const { return isSold && itemUpLv >= maxUpLevel; }

    void initRide();
    void BtnTapped();
    void buyBtnTapped();

    void initRideUse();
    void useBtnTapped();

    void build(Node& root) override;

private:
    int index() const { return static_cast<int>(type); }
    void buildUseRow(ui::Box row);
    void readRecord();
    void rideTo(int floor);

    Form form_;
    Ref<Text> passLvText;
    Ref<ui::PushButton> passBtn;
    Ref<Node> cdTrans;
    Ref<HLCountDown> countDown;
};

}  // namespace game
