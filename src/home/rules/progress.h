#pragma once

#include "data/rules/data_manager.h"

// Long-term progress, and the bonuses of the whole party.
namespace game::SDDataManager {

/// Only the normal climb raises the best floor, and nothing lowers it.
void SetNewBestLevel(int val);

/// The best floor passed in the kind of run being played. The dimension boss reads the normal climb's and stores none.
int GetMaxPassLevel();
void SetMaxPassLevel(int val);

/// A party bonus in percent, with the statues' amplifier applied.
int amplifiedPerc(int origin);

/// 2 while bought double gold lasts, otherwise 1. The first call after the period ends the offer.
int getDoubleCoinRatio();

// clang-format off
inline int GetNewBestLevel() { return player().newBestLevel; }
inline int GetLastPassLevel() { return player().lastPassLevel; }
inline void SetLastPassLevel(int val) { player().lastPassLevel = val; }
inline int GetDimension() { return player().dimension; }
inline void SetDimension(int val) { player().dimension = val; }
inline int getUnlockedChapter() { return player().unlockedChapter; }
inline RecordListField<QVRRelicData>& getRelics() { return player().relics; }

inline int getAllBuffPerc() { return player().allBuffPerc; }
inline void addAllBuffPerc(int val) { player().allBuffPerc += val; }

// The bonuses as stored, before the amplifier
inline int getHpPercOrigin() { return player().addHpPerc; }
inline int getStrPercOrigin() { return player().addStrPerc; }
inline int getMpPercOrigin() { return player().addMpPerc; }
inline int getMgDmgPercOrigin() { return player().addMgDmgPerc; }
inline int getGoldPercOrigin() { return player().addGoldPerc; }

inline void addHpPerc(int val) { player().addHpPerc += val; }
inline void addStrPerc(int val) { player().addStrPerc += val; }
inline void addMpPerc(int val) { player().addMpPerc += val; }
inline void addMgDmgPerc(int val) { player().addMgDmgPerc += val; }
inline void addGoldPerc(int val) { player().addGoldPerc += val; }

// The bonuses in effect
inline int getHpPerc() { return amplifiedPerc(getHpPercOrigin()); }
inline int getStrPerc() { return amplifiedPerc(getStrPercOrigin()); }
inline int getMpPerc() { return amplifiedPerc(getMpPercOrigin()); }
inline int getMgDmgPerc() { return amplifiedPerc(getMgDmgPercOrigin()); }
inline int getGoldPerc() { return amplifiedPerc(getGoldPercOrigin()); }
// clang-format on

}  // namespace game::SDDataManager
