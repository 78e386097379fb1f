#pragma once

#include <string>

namespace game::battle {

/// Infinite chapters take turns among seven realms, each with its tale, its picture and its boss. Counts from 0.
int realmOf(int infiniteChapter);
/// The realm's title, with a grander prefix each time that it comes round.
std::string getChapterNameByIndex(int infiniteChapter);

/// Whether the player may pick this chapter of a hundred floors.
bool isChapterOpen(int chapter);
/// The floor to be won before the next dimension boss can be fought.
int dimensionBossFloor();
bool isDimensionBossDue();
bool isReincarnationDue();

}  // namespace game::battle
