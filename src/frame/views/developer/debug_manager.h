#pragma once

#include "frame/views/panel.h"

namespace game {

/// The developer panel. Offer it only while `settings().IsDebug` is set.
/// The numbers in the handlers' names are not the amounts that they grant.
class HLDebugManager : public Panel {
public:
    static void addCoin10();
    static void addCoin100();
    static void addCoin1000();
    static void addCoin1000000();
    static void addTicket100();
    static void addGem10();
    static void addDimension();
    static void addElfStone();
    static void addCrystal();
    static void add1minDispatchResource();
    static void add1hourDispatchResource();
    static void clearDataBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
