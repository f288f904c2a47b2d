// Writes a kept game of MOVES moves for the start-up benchmark to put back:
//   make_kept_game MOVES FILE
// One card goes to and fro between two columns (tests/support/RandomGame.h),
// which costs a replay what any one-card move costs, and reaches any length.

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "KeptGame.h"
#include "RandomGame.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_kept_game MOVES FILE\n");
        return 2;
    }
    const auto moves = static_cast<size_t>(std::strtoull(argv[1], nullptr, 10));
    if (moves > tarlen::kMostSavedMoves) {
        std::fprintf(stderr, "make_kept_game: at most %zu moves\n", tarlen::kMostSavedMoves);
        return 2;
    }
    const std::vector<uint8_t> bytes = tarlen::EncodeKeptGame(tarlen::test::ToAndFroGame(moves));
    std::ofstream file(argv[2], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}
