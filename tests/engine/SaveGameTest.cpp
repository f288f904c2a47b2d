// Saved games: the bytes written, loading and replaying, damaged files refused.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "EngineFixture.h"
#include "SaveGame.h"

using namespace tarlen;
using namespace tarlen::test;

namespace {

using Bytes = std::vector<uint8_t>;

int Spade(int rank) { return 4 * ((rank == 1 ? 14 : rank) - 2) + 1; }
constexpr int kEightOfHearts = 4 * (8 - 2) + 4;

// A deal whose column tops run from the King of spades (column 1) down to the
// Four (column 10), with the Three, Two and Ace of spades under the tops of
// columns 2, 3 and 4 and the Eight of hearts under that of column 5: twelve
// column moves gather the whole suit in column 1.
std::array<uint8_t, kCardCount> SpadesDeal() {
    std::array<int, kCardCount> order{};
    auto top = [](int c) { return c <= 4 ? 99 + c : 89 + c; };
    auto under = [](int c) { return c <= 4 ? 89 + c : 79 + c; };
    for (int c = 1; c <= 10; ++c) order[static_cast<size_t>(top(c))] = Spade(14 - c);
    order[static_cast<size_t>(under(2))] = Spade(3);
    order[static_cast<size_t>(under(3))] = Spade(2);
    order[static_cast<size_t>(under(4))] = Spade(1);
    order[static_cast<size_t>(under(5))] = kEightOfHearts;
    std::vector<bool> used(kCardCount + 1, false);
    for (int number : order) used[static_cast<size_t>(number)] = true;
    int next = 1;
    std::array<uint8_t, kCardCount> deal{};
    for (size_t i = 0; i < deal.size(); ++i) {
        if (order[i] == 0) {
            while (used[static_cast<size_t>(next)]) ++next;
            order[i] = next++;
        }
        deal[i] = static_cast<uint8_t>(order[i]);
    }
    return deal;
}

void DealSpades(Game& game) {
    SavedGame spades;
    spades.DealOrder = SpadesDeal();
    ASSERT_TRUE(game.engine.LoadGame(spades));
}

bool PlayAnyColumnMove(Game& game) {
    for (int c = kFirstColumn; c <= kLastColumn; ++c) {
        const int top = static_cast<int>(game.engine.Piles()[static_cast<size_t>(c)].size()) - 1;
        for (const TDropTarget& target : game.engine.FindTargets(c, top))
            if (target.Pile <= kLastColumn) return game.Play(c, top, target.Pile);
    }
    return false;
}

// Column moves, a suit removal, row deals, undos and a redo; one undo left
// pending at the end.
void PlayScriptedGame(Game& game) {
    DealSpades(game);
    for (int c = 2; c <= 10; ++c) ASSERT_TRUE(game.PlayTop(c, 1, 1)) << c;
    for (int c = 2; c <= 4; ++c) ASSERT_TRUE(game.PlayTop(c, 1, 1)) << c;
    ASSERT_TRUE(game.PlayTop(1, 13, 11));
    game.ClickStock();
    game.engine.UndoMov();
    game.engine.RedoMov();
    ASSERT_TRUE(PlayAnyColumnMove(game));
    game.ClickStock();
    game.engine.UndoMov();
    ASSERT_EQ(game.engine.MoveCount(), 15);
    ASSERT_EQ(game.engine.UndoCount(), 2);
}

Bytes Save(const Game& game) { return EncodeSavedGame(SavedGameOf(game.engine)); }

void PutInt32(Bytes& bytes, size_t at, int32_t value) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

void PutRecords(Bytes& bytes, const std::vector<TMoveItem>& moves) {
    bytes.resize(kSaveHeaderSize);
    PutInt32(bytes, 152, static_cast<int32_t>(moves.size()));
    for (const TMoveItem& m : moves)
        bytes.insert(bytes.end(), {m.MoveType, m.FromPile, m.ToPile, m.Count, m.WasFaceUp});
}

// Loads `bytes` into `game` as the load command does; false when refused.
bool Load(Game& game, const Bytes& bytes, int* progressCalls = nullptr) {
    const std::optional<SavedGame> saved = ReadSavedGame(bytes);
    if (!saved || !game.engine.LoadGame(*saved)) return false;
    ReplaySavedGame(game.engine, [&](int) {
        if (progressCalls != nullptr) ++*progressCalls;
    });
    return true;
}

}  // namespace

TEST(SaveGame, RightAfterTheDealTheFileIsTheHeaderAlone) {
    Game game;
    game.Deal(12);
    SavedGame counted = SavedGameOf(game.engine);
    counted.UndoCount = 258;
    counted.SuitRun = 7;
    ASSERT_TRUE(game.engine.LoadGame(counted));
    EXPECT_EQ(game.window.shownUndos, 258);
    const Bytes bytes = Save(game);
    ASSERT_EQ(bytes.size(), 164u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 44),
              "Tarlen Solitare. Recording 2000 Orv Company.");
    EXPECT_EQ(bytes[44], 0);
    EXPECT_TRUE(
        std::equal(bytes.begin() + 45, bytes.begin() + 149, game.engine.DealOrder().begin()));
    EXPECT_EQ(Bytes(bytes.begin() + 152, bytes.end()), (Bytes{0, 0, 0, 0, 2, 1, 0, 0, 7, 0, 0, 0}));

    Game loaded;
    loaded.Deal(99);
    loaded.ClickStock();
    int progress = 0;
    ASSERT_TRUE(Load(loaded, bytes, &progress));
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(loaded.View(), game.View());
    EXPECT_EQ(loaded.engine.MoveCount(), 0);
    EXPECT_EQ(loaded.engine.UndoCount(), 258);
    EXPECT_EQ(loaded.engine.SuitRun(), 7);
    EXPECT_EQ(loaded.window.speech, 0);
}

TEST(SaveGame, SaveLoadAndSaveAgainGiveTheSameBytes) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(game));
    const Bytes bytes = Save(game);
    EXPECT_EQ(bytes.size(), 164u + 5u * 15u);

    Game loaded;
    loaded.Deal(3);
    int progress = 0;
    ASSERT_TRUE(Load(loaded, bytes, &progress));
    EXPECT_EQ(progress, 15);
    EXPECT_EQ(loaded.engine.MoveCount(), 15);  // the undone move is not kept
    EXPECT_EQ(loaded.engine.UndoCount(), 2);
    EXPECT_TRUE(loaded.engine.RedoList().empty());
    EXPECT_EQ(loaded.engine.History(), game.engine.History());
    EXPECT_EQ(loaded.engine.Piles()[11].size(), 13u);
    EXPECT_EQ(loaded.View(), game.View()) << Diff(loaded.View(), game.View());
    EXPECT_TRUE(loaded.window.IsEnabled(Command::Undo));
    EXPECT_FALSE(loaded.window.IsEnabled(Command::Redo));
    EXPECT_EQ(Save(loaded), bytes);
}

TEST(SaveGame, ClosingStopsTheReplay) {
    Game game;
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(game));
    const std::optional<SavedGame> saved = ReadSavedGame(Save(game));
    ASSERT_TRUE(saved);
    Game loaded;
    ASSERT_TRUE(loaded.engine.LoadGame(*saved));
    ReplaySavedGame(loaded.engine, [&](int i) {
        if (i == 5) loaded.engine.Close();
    });
    EXPECT_EQ(loaded.engine.MoveCount(), 5);

    Game other;
    other.Deal(6);
    other.engine.StartSaver();  // the card saver runs: nothing is dealt
    const TableView before = other.View();
    EXPECT_FALSE(other.engine.LoadGame(*saved));
    EXPECT_EQ(other.View(), before);

    SavedGame twice = *saved;  // a deal that is no permutation is never dealt
    twice.DealOrder[1] = twice.DealOrder[0];
    other.engine.StopSaver();
    EXPECT_FALSE(other.engine.LoadGame(twice));
    EXPECT_EQ(other.View(), before);
}

TEST(SaveGame, DamagedFilesAreRefusedAndTheGameGoesOn) {
    Game scripted;
    ASSERT_NO_FATAL_FAILURE(PlayScriptedGame(scripted));
    const Bytes good = Save(scripted);
    const TMoveItem nineOnTen{1, 5, 4, 1, 0};  // then the Eight of hearts comes up
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        bool accepted = false;
    };
    const Case cases[] = {
        {"the file as written", [](Bytes&) {}, true},
        {"bytes after the records", [](Bytes& b) { b.push_back(9); }, true},
        {"a mixed run's first moves",
         [&](Bytes& b) {
             PutRecords(b, {nineOnTen, nineOnTen});
         },
         true},
        {"signature's first letter", [](Bytes& b) { b[0] = 't'; }},
        {"signature's last letter", [](Bytes& b) { b[43] = ','; }},
        {"a zero inside the signature", [](Bytes& b) { b[20] = 0; }},
        {"byte 44 not 0", [](Bytes& b) { b[44] = ' '; }},
        {"a header of 163 bytes", [](Bytes& b) { b.resize(163); }},
        {"N negative", [](Bytes& b) { PutInt32(b, 152, -1); }},
        {"N the most negative",
         [](Bytes& b) { PutInt32(b, 152, std::numeric_limits<int32_t>::min()); }},
        {"N larger than the records", [](Bytes& b) { PutInt32(b, 152, 16); }},
        // Undos only ever add to the count: a negative one would score more than a win can.
        {"an undo count of -1", [](Bytes& b) { PutInt32(b, 156, -1); }},
        {"the most negative undo count",
         [](Bytes& b) { PutInt32(b, 156, std::numeric_limits<int32_t>::min()); }},
        {"the largest undo count", [](Bytes& b) { PutInt32(b, 156, 0x7FFFFFFF); }, true},
        {"the file ends inside a record", [](Bytes& b) { b.pop_back(); }},
        {"a deal with a repeated card", [](Bytes& b) { b[46] = b[45]; }},
        {"a deal with card 0", [](Bytes& b) { b[45] = 0; }},
        {"a deal with card 105", [](Bytes& b) { b[148] = 105; }},
        {"a record naming pile 19", [](Bytes& b) { b[164 + 2] = 19; }},
        {"a record of move type 4", [](Bytes& b) { b[164] = 4; }},
        {"a record before its time",
         [](Bytes& b) { std::swap_ranges(b.begin() + 164, b.begin() + 169, b.begin() + 224); }},
        {"a record that moves a mixed run",
         [&](Bytes& b) {
             PutRecords(b, {nineOnTen, nineOnTen, {1, 4, 3, 3, 0}});
         }},
        {"a sixth row deal",
         [](Bytes& b) {
             PutRecords(b, std::vector<TMoveItem>(6, TMoveItem{3, 0, 0, 50, 0}));
         }},
    };
    Game game;
    game.Deal(21);
    game.ClickStock();
    const TableView before = game.View();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_EQ(ReadSavedGame(bytes).has_value(), c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(Load(game, bytes));
            EXPECT_EQ(game.View(), before);
            EXPECT_EQ(game.engine.MoveCount(), 1);
        }
    }
}
