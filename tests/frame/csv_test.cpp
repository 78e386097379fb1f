/*
 * Fixes how csv text is split into rows, keyed by its header and quoted for writing, and how
 * Russian texts are merged into a table of terms. Tables are made by tableOf, which reads the rows
 * and then keys them by the first one.
 */
#include "frame/rules/csv.h"

#include <gtest/gtest.h>

#include "frame/rules/merge_tool.h"

namespace game {
namespace {

Table tableOf(std::string_view text) {
    return ROHelper::ConvertCsvListToDictWithAttributes(ReadCsvRows(text));
}

TEST(CsvTest, SplitsTheDialect) {
    // Two oddities belong to the dialect: an empty last cell is kept before a line break but
    // dropped at the end of the text, and a quote inside a cell hides the commas and breaks after
    // it.
    const std::pair<const char*, std::vector<CsvRow>> cases[] = {
        {"", {}},
        {"id,name\r\n1, Axe\r\n", {{"id", "name"}, {"1", " Axe"}}},
        {"1,\"Sharp, light\",\"two\nlines\"\n", {{"1", "Sharp, light", "two\nlines"}}},
        {R"("say ""hi""","","""","ab"cd)", {{R"(say "hi")", "\"", "", R"("ab"cd)"}}},
        {"1,\n2,", {{"1", ""}, {"2"}}},
        {"a\n\n", {{"a"}, {""}}},
        {"1,x\"y,z\n2,w\n", {{"1", "x\"y,z\n2,w"}}},
        {"\xEF\xBB\xBFid", {{"id"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ReadCsvRows(text), rows) << text;
}

TEST(CsvTest, KeysRowsByTheHeader) {
    const Table table = tableOf("id,a,a\n7,first,second,extra\n7,x,1.5\n");
    // Of two columns with the same name the later one wins.
    EXPECT_EQ(table.findById(7)["a"], "second");
    EXPECT_EQ(table[1].integer("a"), 0);
    EXPECT_FALSE(table.findById(8));
    EXPECT_THROW(table[0]["b"], std::out_of_range);
    EXPECT_TRUE(tableOf("id,a\n").empty());
    // The blank line is a row with one cell, too short for two columns.
    EXPECT_THROW(tableOf("a,b\n\n1,2\n"), std::out_of_range);
}

TEST(CsvTest, QuotedCellsReadBackUnchanged) {
    for (const std::string cell : {"plain", "a,b", "two\nlines\n", "\"", "\"\"", "\"a", "a\"", "\"a\"", "a\"\"b"}) {
        // The second cell shows that the quoted one ends where it should.
        EXPECT_EQ(ReadCsvRows(quoteCsvCell(cell) + ",end"), (std::vector<CsvRow>{{cell, "end"}}));
    }
}

TEST(MergeToolTest, AddsTheFirstRussianTextOfEachKey) {
    const std::string header = "Key,Type,Desc,English,Chinese (Simplified),Chinese (Traditional)";
    const Table terms = tableOf(header + "\nk1,t,d,e,s,c\nk2,t,d,\"yes, sir\",s,c\nk3,t,d,e,s,c\n");
    // k1 has no Russian row and its line is left out, k2 takes the first of two, and k3 stays with
    // an empty cell.
    const Table russian = tableOf("Key,Russian\nk2,да\nk2,нет\nk3,\"\"\n");
    EXPECT_EQ(DovrelMerge::mergedText(terms, russian),
              "\xEF\xBB\xBF" + header + ",Russian\n\nk2,t,d,\"yes, sir\",s,c,да\nk3,t,d,e,s,c,\n");
}

}  // namespace
}  // namespace game
