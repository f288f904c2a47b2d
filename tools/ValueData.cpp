// value_data GAME.SOL...: for every table of each saved game (the fair
// player's, from tarlen-solve --play --out-dir), whether that game was won,
// the table's FairValue in units and the rows left in its stock, one table
// a line, for tools/fit_value.py.

#include <QFile>
#include <cstdio>

#include "FairValue.h"
#include "GameLink.h"
#include "WholeFile.h"

int main(int argc, char** argv) {
    using namespace tarlen;
    if (argc < 2) {
        std::fprintf(stderr, "usage: value_data GAME.SOL...\n");
        return 2;
    }
    for (int arg = 1; arg < argc; ++arg) {
        const FileRead file = ReadWholeFile(QFile::decodeName(argv[arg]), kLargestSavedGame);
        std::optional<SavedGame> game;
        if (file.Status == FileRead::Read)
            game = ReadSavedGame(std::span(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                                           static_cast<size_t>(file.Bytes.size())));
        if (!game) {
            std::fprintf(stderr, "value_data: %s: %s\n", argv[arg], kSavedGameError.data());
            return 2;
        }
        TGameCore won;
        solver::LoadSaved(won, *game);
        const int label = won.CheckGame() ? 1 : 0;
        // The game again, table by table.
        TGameCore table;
        table.Load(*game);
        for (;;) {
            const solver::Position position = solver::PositionOf(table);
            std::printf("%d %d %.3f %d\n", arg, label,
                        solver::FairValue(position) / static_cast<double>(solver::kValueScale),
                        position.stockSize / kRowDealCards);
            if (!table.Redo().Done) break;
        }
    }
}
