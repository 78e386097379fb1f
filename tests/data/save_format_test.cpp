/*
 * Checks the save codec in both directions against recorded streams. Fixtures are decoded into
 * items of named, typed fields, encoded again, and compared either as values or byte for byte.
 * Damaged and hand-built streams must end in SaveFormatError, whatever their lengths and ids
 * claim. The last test covers the hex text that carries such bytes.
 */
#include "data/rules/store/save_format.h"

#include <gtest/gtest.h>

#include "support/saves.h"

namespace game {
namespace {

using namespace std::string_literals;

// Lists sit behind a pointer, so this copies one out for comparison by value. A missing field or
// one of another kind throws, which fails the test.
template <class T>
std::vector<T> listIn(const QVRItem& item, const std::string& field) {
    return *std::get<SharedList<T>>(item.at(field));
}

void expectEveryKind(const QVRItems& items) {
    const QVRItem& item = items.at("stranger");
    EXPECT_TRUE(std::get<bool>(item.at("flag")));
    EXPECT_EQ(std::get<int>(item.at("number")), -7);
    EXPECT_EQ(std::get<std::string>(item.at("again")), "羽笔征途");
    // At seven bits a byte, a length of 20,000 needs three bytes, since two reach only 16,383.
    EXPECT_EQ(std::get<std::string>(item.at("long")), std::string(20'000, 'x'));
    EXPECT_EQ(std::get<std::string>(item.at("blank")), "");
    EXPECT_EQ(listIn<bool>(item, "flags"), (std::vector{true, false, true}));
    EXPECT_EQ(listIn<int>(item, "numbers"), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(listIn<int>(item, "none").empty());
    EXPECT_EQ(listIn<std::string>(item, "texts"), std::vector(520, "name"s));
    EXPECT_EQ(listIn<std::string>(item, "few"), std::vector{"a"s});
    EXPECT_TRUE(items.at("bare").empty());
}

TEST(SaveFormatTest, ReadsTheClassLibrarysStreamsAndItsOwn) {
    const QVRItems items = decodeSave(saveFixture("every_kind"));
    expectEveryKind(items);
    expectEveryKind(decodeSave(encodeSave(items)));
    EXPECT_TRUE(decodeSave(saveFixture("empty")).empty());
    EXPECT_TRUE(decodeSave(encodeSave({})).empty());
}

TEST(SaveFormatTest, WritesTheStreamThatTheClassLibraryWasSeenToAccept) {
    // The expected bytes are a fixture of their own, so the writer is not bound to repeat the
    // stream it read.
    EXPECT_EQ(encodeSave(decodeSave(saveFixture("small"))), saveFixture("small_as_written"));
}

TEST(SaveFormatTest, RefusesEveryTruncationAndSurvivesEveryFlippedByte) {
    std::string bytes = saveFixture("small");
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(decodeSave(std::string_view(bytes).substr(0, at)), SaveFormatError);
        // One bit is flipped per byte, moving along with the position: at 10, 1 << 2 flips the bit
        // worth 4.
        const char flip = static_cast<char>(1 << (at % 8));
        bytes[at] ^= flip;
        try {
            decodeSave(bytes);
        } catch (const SaveFormatError&) {  // NOLINT(bugprone-empty-catch): either outcome is sound
        }
        // The same XOR undoes the flip, so the next turn cuts and damages an otherwise intact
        // stream.
        bytes[at] ^= flip;
    }
}

TEST(SaveFormatTest, RefusesHostileStreams) {
    const std::string header = saveFixture("empty").substr(0, 17);
    std::string nested;
    // Each nine-byte piece opens an array of one element, which is the next piece. The s suffix
    // keeps the zero bytes.
    for (int depth = 0; depth < 10'000; ++depth) nested += "\x11\1\0\0\0\1\0\0\0"s;
    const std::string streams[] = {
        "\x11\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f"s,  // two billion nulls
        "\x06\1\0\0\0\xff\xff\xff\xff\x07"s,                  // a text of two gigabytes
        "\x11\1\0\0\0\1\0\0\0\x09\1\0\0\0"s,                  // an array that holds itself
        "\x04\1\0\0\0\x0bSystem.Evil\0\0\0\0"s,
        "\x06\1\0\0\0\2hi"s,  // well formed, but no save
        nested,
    };
    for (const std::string& stream : streams) EXPECT_THROW(decodeSave(header + stream + "\x0b"), SaveFormatError);
}

TEST(SaveFormatTest, RefusesAnIdUsedTwiceWhetherTheIdsAreCloseOrFarApart) {
    const std::string header = saveFixture("empty").substr(0, 17);
    // The first stream repeats id 1; the second has id 1, then 0x40000000 twice, stored low byte
    // first.
    for (const std::string& stream :
         {"\x06\1\0\0\0\2hi\x06\1\0\0\0\2hi"s, "\x06\1\0\0\0\2hi\x06\0\0\0\x40\2hi\x06\0\0\0\x40\2hi"s}) {
        // The message is compared too, so a refusal for some other damage does not pass.
        try {
            decodeSave(header + stream + "\x0b");
            ADD_FAILURE() << "accepted";
        } catch (const SaveFormatError& error) {
            EXPECT_STREQ(error.what(), "damaged save: an id used twice");
        }
    }
}

TEST(SaveFormatTest, HexTextIsStrictButTheCloudMayDropALeadingZero) {
    EXPECT_EQ(bytesToHexString("\x0a\xff\0"s), "0A-FF-00");
    EXPECT_EQ(HexStringToBytes("0a-fF"), "\x0a\xff");
    EXPECT_EQ(HexStringToBytes(""), "");
    for (const char* text : {"0A-F", "0AF", "0A-", "0G", "0A:FF", "-1"}) {
        EXPECT_THROW(HexStringToBytes(text), SaveFormatError) << text;
    }
    // The lone leading digit is read as 0A.
    EXPECT_EQ(cloudTextToBytes("A-ff"), "\x0a\xff");
    EXPECT_THROW(cloudTextToBytes(""), SaveFormatError);
}

}  // namespace
}  // namespace game
