#pragma once

#include <string>

#include "frame/rules/table.h"

/// A translator's tool: joins the game's term list with a second list that adds Russian.
namespace game::DovrelMerge {

/// One line for each row of `terms`; the line is empty where `russian` lacks the key.
std::string mergedText(const Table& terms, const Table& russian);

/// Merges the data tables "a" and "b" into "MergedFile.txt" in the private folder. Throws on any failure.
void SaveCSV();
void merge();

}  // namespace game::DovrelMerge
