// The champions file codec, the Windows-1251 table and the table's sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChampionsFile.h"
#include "Cp1251.h"

using namespace tarlen;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    return std::vector<uint8_t>(values.begin(), values.end());
}

std::vector<uint8_t> Record(int nameLength, const std::string& name, int32_t result, int place) {
    std::vector<uint8_t> record = EncodeChampions({{name, result, static_cast<uint8_t>(place)}});
    record[0] = static_cast<uint8_t>(nameLength);
    // The name's bytes as they are, control characters too, which the game
    // itself never writes.
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kChampionNameSize),
                record.begin() + 1);
    return record;
}

std::vector<int32_t> Results(const std::vector<TChampion>& champions) {
    std::vector<int32_t> results;
    for (const TChampion& c : champions) results.push_back(c.Result);
    return results;
}

}  // namespace

TEST(ChampionsFile, RecordLayoutIsLittleEndianWithZeroPadding) {
    const std::vector<uint8_t> bytes = EncodeChampions({{"Ivan", -5, 3}});
    std::vector<uint8_t> expected(32, 0);
    expected[0] = 4;
    for (int i = 0; i < 4; ++i) expected[1 + i] = static_cast<uint8_t>("Ivan"[i]);
    for (int i = 24; i < 28; ++i) expected[i] = i == 24 ? 0xFB : 0xFF;
    expected[28] = 3;
    EXPECT_EQ(bytes, expected);

    const ChampionsRead read = DecodeChampions(bytes.data(), bytes.size());
    EXPECT_FALSE(read.Truncated);
    EXPECT_EQ(read.Champions, (std::vector<TChampion>{{"Ivan", -5, 3}}));
}

TEST(ChampionsFile, NamesAreCutToTwentyBytes) {
    const std::string longName(25, 'x');
    const std::vector<uint8_t> bytes = EncodeChampions({{longName, 1, 1}});
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[0], 20);
    EXPECT_EQ(bytes[21], 0);  // the padding after the name stays clear
    EXPECT_EQ(DecodeChampions(bytes.data(), bytes.size()).Champions[0].Name, std::string(20, 'x'));
}

TEST(ChampionsFile, DamagedFilesAreReadWithoutHarm) {
    const std::vector<uint8_t> one = Record(3, "Ann", 2900, 1);
    std::vector<uint8_t> oneAndAHalf = one;
    oneAndAHalf.resize(48, 0x7F);
    std::vector<uint8_t> thirteen;
    for (int i = 0; i < 13; ++i) {
        const std::vector<uint8_t> r = Record(1, "a", 100 - i, i + 1);
        thirteen.insert(thirteen.end(), r.begin(), r.end());
    }
    std::vector<uint8_t> lengthByte255 = Record(255, std::string(20, 'z'), 7, 1);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::size_t records;
        bool truncated;
        std::string firstName;
    };
    const Case cases[] = {
        {"empty file", {}, 0, false, ""},
        {"shorter than a record", std::vector<uint8_t>(31, 0xFF), 0, true, ""},
        {"half a record after a whole one", oneAndAHalf, 1, true, "Ann"},
        {"length byte 255, which no game writes", lengthByte255, 0, false, ""},
        {"more than twelve records", thirteen, 12, false, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChampionsRead read = DecodeChampions(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(read.Champions.size(), c.records);
        EXPECT_EQ(read.Truncated, c.truncated);
        if (!read.Champions.empty()) {
            EXPECT_EQ(read.Champions[0].Name, c.firstName);
        }
    }
}

// Rows no game could have written are left out, whatever else the file holds;
// the rows at the very edges of what a game can write are kept.
TEST(ChampionsFile, RowsNoGameCouldHaveWrittenAreLeftOut) {
    const struct {
        const char* name;
        std::vector<uint8_t> row;
        bool sound;
    } cases[] = {
        {"the best result a game can have", Record(3, "Ann", kHighestResult, 1), true},
        {"the lowest result taken", Record(3, "Ann", kLowestResult, 1), true},
        {"a Russian name of twenty letters", Record(20, std::string(20, '\xC0'), 2500, 1), true},
        {"a result above any game's", Record(3, "Ann", kHighestResult + 1, 1), false},
        {"a result in the millions", Record(3, "Ann", 742400, 1), false},
        {"a result in the negative billions", Record(3, "Ann", -1056964608, 1), false},
        {"a tab in the name", Record(3, "A\tn", 2500, 1), false},
        {"a zero byte in the name", Record(3, std::string("A\0n", 3), 2500, 1), false},
        {"a name of 21 bytes", Record(21, std::string(20, 'z'), 2500, 1), false},
    };
    const std::vector<uint8_t> good = Record(3, "Bob", 2000, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = c.row;
        bytes.insert(bytes.end(), good.begin(), good.end());
        const ChampionsRead read = DecodeChampions(bytes.data(), bytes.size());
        EXPECT_EQ(read.Unwritable, c.sound ? 0u : 1u);
        ASSERT_EQ(read.Champions.size(), c.sound ? 2u : 1u);
        EXPECT_EQ(read.Champions.back().Name, "Bob");
    }
}

// The game writes only what it would read back: control characters a name
// may have picked up are blanks, and a result out of reach is no champion.
TEST(ChampionsFile, TheGameWritesNoRowItWouldRefuse) {
    const std::vector<uint8_t> bytes = EncodeChampions({{"A\tb\x7F", 10, 1}});
    const ChampionsRead read = DecodeChampions(bytes.data(), bytes.size());
    ASSERT_EQ(read.Champions.size(), 1u);
    EXPECT_EQ(read.Champions[0].Name, "A b ");
    std::vector<TChampion> table;
    EXPECT_EQ(InsertChampion(table, {"x", kHighestResult + 1, 0}), -1);
    EXPECT_EQ(InsertChampion(table, {"x", kLowestResult - 1, 0}), -1);
    EXPECT_TRUE(table.empty());
}

TEST(Cp1251, ConvertsNamesBothWays) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"ASCII", u"Bob 7", Bytes({'B', 'o', 'b', ' ', '7'})},
        {"Cyrillic with Ё and ё", u"Иван Ёжик ё",
         Bytes({0xC8, 0xE2, 0xE0, 0xED, 0x20, 0xA8, 0xE6, 0xE8, 0xEA, 0x20, 0xB8})},
        {"а and я, the ends of the block", u"ая", Bytes({0xE0, 0xFF})},
        {"signs of the upper half", u"№€—«»", Bytes({0xB9, 0x88, 0x97, 0xAB, 0xBB})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(ToCp1251(c.text), bytes);
        EXPECT_EQ(FromCp1251(bytes), c.text);
    }
}

TEST(Cp1251, CharactersWithoutAFormBecomeOneQuestionMarkEach) {
    EXPECT_EQ(ToCp1251(u"Ли 日本"), "\xCB\xE8 ??");
    EXPECT_EQ(ToCp1251(u"a\U0001F600b"), "a?b");              // one character, two units
    EXPECT_EQ(ToCp1251(std::u16string(u"x\xD800y")), "x?y");  // a broken surrogate
}

TEST(Cp1251, EveryByteSurvivesTheTripThroughUnicode) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToCp1251(FromCp1251(all)), all);
}

TEST(SortArr, PutsTheLastRecordInPlaceBelowEqualResults) {
    struct Case {
        const char* name;
        std::vector<int32_t> before;  // the last one is the record followed
        std::vector<int32_t> after;
        int index;
    };
    const Case cases[] = {
        {"alone", {500}, {500}, 0},
        {"equal result goes below", {3000, 2500, 2500}, {3000, 2500, 2500}, 2},
        {"between two", {3000, 2000, 2500}, {3000, 2500, 2000}, 1},
        {"new best above equals", {2800, 2800, 2801}, {2801, 2800, 2800}, 0},
        {"negative at the bottom", {100, -250}, {100, -250}, 1},
        {"a hand-edited, unsorted table", {100, 300, 200, 250}, {300, 250, 200, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TChampion> champions;
        for (int32_t r : c.before) champions.push_back({"old", r, 0});
        champions.back().Name = "new";
        const int index = SortArr(champions);
        EXPECT_EQ(Results(champions), c.after);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(champions[index].Name, "new");
        for (std::size_t k = 0; k < champions.size(); ++k) EXPECT_EQ(champions[k].Place, k + 1);
    }
    std::vector<TChampion> none;
    EXPECT_EQ(SortArr(none), -1);
}
