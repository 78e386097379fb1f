#pragma once

#include "data/rules/data_manager.h"

// The merchant's shelf.
namespace game {

namespace SDDataManager {

// A slot counts from 0. One without a record is absent, and setting it does nothing.
Record<QVRGoodData> getGood(int goodIndex);
void setGood(int goodIndex, int id, SDConstants::ForgeType type, bool isSold);
void setGoodSold(int goodIndex);

}  // namespace SDDataManager

/// Fills every slot anew. It seeds the game's generator from the clock, so one second always gives the same goods.
void rollGoods();

}  // namespace game
