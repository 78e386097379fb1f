#pragma once

#include <string>
#include <string_view>

#include "home/views/reborn_store/boost_detail.h"

namespace game {

class HLSingleElfStoneItem;
class HLSingleRide;
class HLSingleSpecialTool;

/// Describes and sells a relic, a ride or a special tool. Each init also opens the window.
class HLElfItemDetail : public BoostDetail {
public:
    /// At most one is present.
    Ref<HLSingleElfStoneItem> equipItem;
    Ref<HLSingleRide> rideItem;
    Ref<HLSingleSpecialTool> toolItem;

    void initStoreItemDetail(HLSingleElfStoneItem& relic);
    void initRideDetail(HLSingleRide& ride);
    void initToolDetail(HLSingleSpecialTool& tool);
    /// Fills the relic's translated description.
    std::string GetDes(std::string_view des, std::string_view specialStr) const;

    void buyBtnTapped() override;
    void closeBtnTapped() override;

private:
    void showItem(const BoostCard& card, int rarity, int level);
    void refreshBtnStates(bool owned, bool complete, const Number& price) const;
};

}  // namespace game
