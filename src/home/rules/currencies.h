#pragma once

#include "data/rules/data_manager.h"
#include "frame/rules/number.h"

// The five balances. Nothing here refuses: whoever sells something checks the balance first.
// An int amount is a `Number` without its sign, so `SubCoin(-5)` takes 5. A big-number balance stops at zero.
namespace game::SDDataManager {

/// Both post "CoinsNumberChanged", even for zero. Additions below 10^9 count as earned.
void AddCoin(const Number& val);
void SubCoin(const Number& val);

int GetGem();
/// Negative to spend; gems have no floor. Saves the game at once, and posts "GemsNumberChanged" unless `val` is 0.
void ChangeGem(int val);

Number getElfStoneNum();
/// Both post "ElfStoneNumberChanged".
void addElfStoneNum(const Number& val);
void subElfStoneNum(const Number& val);

Number getCrystalNum();
/// Both post "CrystalNumberChanged".
void addCrystalNum(const Number& val);
void subCrystalNum(const Number& val);

Number getMedalNum();
void addMedalNum(const Number& val);
void subMedalNum(const Number& val);

}  // namespace game::SDDataManager
