/*
 * Joins two tables on their "Key" column into one comma-separated text, built wholly in memory.
 * `SaveCSV` writes the file only after both tables are read and joined, so a failure before that
 * leaves an earlier file as it was.
 */
#include "frame/rules/merge_tool.h"

#include <algorithm>
#include <array>

#include "data/rules/tables.h"
#include "engine/core/log.h"
#include "frame/rules/csv.h"
#include "frame/rules/device.h"

namespace game::DovrelMerge {
namespace {

constexpr std::array termColumns = {"Key", "Type", "Desc", "English", "Chinese (Simplified)", "Chinese (Traditional)"};

std::string mergedLine(const Row& term, const std::string& russian) {
    std::string line;
    for (const char* column : termColumns) line += quoteCsvCell(term[column]) + ",";
    const bool blank = russian == "\"";  // how the dialect reads an empty quoted cell
    logDebug(blank ? "Dovrel!!!" + russian + "!!!" : "Dovrel==" + russian + "==");
    // The loop has already ended the line with a comma, so a blank translation still leaves an
    // empty last cell.
    return blank ? line : line + quoteCsvCell(russian);
}

}  // namespace

std::string mergedText(const Table& terms, const Table& russian) {
    std::string text(byteOrderMark);
    for (const char* column : termColumns) text.append(column).append(",");
    text += "Russian\n";
    for (const Row& term : terms) {
        // If a key occurs twice in `russian`, the first row counts.
        const Row* partner = std::ranges::find_if(russian, [&](const Row& row) { return row["Key"] == term["Key"]; });
        if (partner != russian.end()) text += mergedLine(term, (*partner)["Russian"]);
        // Added with or without a partner, which keeps the lines in step with the rows of `terms`.
        text += '\n';
    }
    return text;
}

void SaveCSV() {
    const std::string text = mergedText(SDDataManager::ReadFromCSV("a"), SDDataManager::ReadFromCSV("b"));
    device().files.write("MergedFile.txt", text);
    logDebug("CSV文件保存成功！");
}

void merge() {
    SaveCSV();
}

}  // namespace game::DovrelMerge
