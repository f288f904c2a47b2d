// label_tables FIRST-LAST [--jobs J] [--playouts K] [--per-third T] [KNOB VALUE]...:
// tables of the fair player's own four-suit games, each labelled by how
// often the same player wins when it plays on from there on K tables dealt
// from the cards it has not seen: a Monte-Carlo estimate of its own chance,
// for tools/fit_learnt.py. From each game, T tables at random from each of
// its first, middle and last third. One table a line: the deal, the third,
// the games won, K, and the table's SeenFeatures. Not installed.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "DealRange.h"
#include "FairPlayer.h"
#include "GameCore.h"
#include "GameLink.h"
#include "Knobs.h"
#include "LearntValue.h"
#include "Shuffle.h"

namespace {

using namespace tarlen;
using namespace tarlen::solver;

// What a player sees of `world`, whose suits out were `suitsOut`.
TableView ViewOfWorld(const Position& world, const std::vector<int>& suitsOut) {
    TableView view;
    for (int c = 0; c < kColumns; ++c) {
        const Column& column = world.columns[static_cast<size_t>(c)];
        SeenColumn& seen = view.columns[static_cast<size_t>(c)];
        seen.down = column.down;
        seen.up.assign(column.cards.begin() + column.down, column.cards.begin() + column.size);
    }
    view.stockCards = world.stockSize;
    view.suitsOut = suitsOut;
    view.suits = kFourSuits;
    return view;
}

// Whether `player` wins `world` within `moves` moves, seeing what a player sees.
bool PlayOn(Position world, std::vector<int> suitsOut, FairPlayer& player, int moves) {
    SeenTables met;
    for (int made = 0; made < moves && !world.Won(); ++made) {
        const TableView view = ViewOfWorld(world, suitsOut);
        met.insert(SeenHash(view));
        const std::optional<Move> move = player.Choose(view, met);
        if (!move) return false;
        const Played played = Make(world, *move);
        if (move->kind == MoveKind::Suit) suitsOut.push_back(played.suit);
    }
    return world.Won();
}

struct Table {
    int third;
    int won;
    Features features;
};

std::vector<Table> LabelGame(uint32_t number, const FairSettings& settings, int playouts,
                             int perThird) {
    TGameCore game;
    game.Deal(ShuffledDeal(number), kFourSuits);
    std::vector<TableView> views{ViewOf(game)};
    FairPlayer player(number, settings);
    PlayFair(game, player, kMaxFairMoves,
             [&views](const TGameCore& now) { views.push_back(ViewOf(now)); });
    std::vector<Table> tables;
    std::mt19937 random(number * 7919u + 1);
    const size_t count = views.size();
    for (int third = 0; third < 3; ++third) {
        const size_t from = count * static_cast<size_t>(third) / 3;
        const size_t to = std::max(from + 1, count * static_cast<size_t>(third + 1) / 3);
        for (int t = 0; t < perThird; ++t) {
            const size_t at = from + random() % (to - from);
            const TableView& view = views[std::min(at, count - 1)];
            Table table{third, 0, {}};
            for (int k = 0; k < playouts; ++k) {
                FairPlayer on(static_cast<uint32_t>(random()), settings);
                const Position world = on.Sample(view);
                if (k == 0) table.features = SeenFeatures(world);
                table.won += PlayOn(world, view.suitsOut, on,
                                    kMaxFairMoves - static_cast<int>(std::min(at, count - 1)));
            }
            tables.push_back(table);
        }
    }
    return tables;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        std::string("usage: label_tables FIRST-LAST [--jobs J] [--playouts K] [--per-third T]\n") +
        tools::kKnobUsage;
    uint64_t first = 0;
    uint64_t last = 0;
    const std::string range = argc > 1 ? argv[1] : "";
    const size_t dash = range.find('-');
    if (dash == std::string::npos || !tools::ParseNumber(range.substr(0, dash), first) ||
        !tools::ParseNumber(range.substr(dash + 1), last) || first == 0 || first > last) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    uint64_t jobs = 1;
    uint64_t playouts = 8;
    uint64_t perThird = 1;
    FairSettings settings;
    for (int arg = 2; arg < argc; arg += 2) {
        uint64_t value = 0;
        const std::string name(argv[arg]);
        if (arg + 1 >= argc || !tools::ParseNumber(argv[arg + 1], value)) {
            std::fputs(usage.c_str(), stderr);
            return 2;
        }
        if (name == "--jobs")
            jobs = value;
        else if (name == "--playouts")
            playouts = value;
        else if (name == "--per-third")
            perThird = value;
        else if (!tools::SetKnob(settings, name, value)) {
            std::fputs(usage.c_str(), stderr);
            return 2;
        }
    }
    tools::ForEachDeal<std::vector<Table>>(
        static_cast<uint32_t>(first), static_cast<uint32_t>(last), static_cast<int>(jobs),
        [&](uint32_t number) {
            return LabelGame(number, settings, static_cast<int>(playouts),
                             static_cast<int>(perThird));
        },
        [&](uint32_t number, const std::vector<Table>& tables) {
            for (const Table& table : tables) {
                std::printf("%u %d %d %d", number, table.third, table.won,
                            static_cast<int>(playouts));
                for (double f : table.features) std::printf(" %.4f", f);
                std::printf("\n");
            }
            std::fflush(stdout);
        });
}
