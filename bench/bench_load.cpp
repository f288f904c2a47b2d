// Loading saved games in the real main window: one of 1,000 moves replayed
// whole (reading and checking the file, the deal, and the replay with the
// progress bar, pending events handled and the table repainted before every
// move), and the largest one finished at once by a key. Offscreen unless a
// platform is named.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "Engine.h"
#include "Headless.h"
#include "KeptGame.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "RandomGame.h"
#include "SaveGame.h"

namespace {

using namespace tarlen;

// Counts the table's repaints, to show the replay really paints each move.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void BM_LoadInTheWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString game = dir.filePath("long.SOL");
    const std::vector<uint8_t> bytes = test::RandomSavedGame(1000, 1000, 11);
    QFile file(game);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    const QString ini = dir.filePath("tarlen.ini");
    QFile settings(ini);
    settings.open(QIODevice::WriteOnly);
    settings.write("[Settings]\nRules=1391\nDeskTop=9\n");  // a rainbow table to repaint
    settings.close();

    TForm1 form;
    form.SetSettingsPath(ini);
    QStringList messages;
    form.SetMessageHook([&](const QString& text) { messages << text; });
    form.SetFileDialogHook([&](bool) { return game; });
    form.show();
    QApplication::processEvents();
    PaintCount count;
    form.Panel3->installEventFilter(&count);
    for (auto _ : state) {
        form.TB6Click();
        if (form.Engine().MoveCount() != 1000 || !messages.isEmpty()) {
            state.SkipWithError("the game did not load whole");
            break;
        }
    }
    state.SetLabel(std::to_string(form.Engine().MoveCount()) + " moves");
    state.counters["table paints"] =
        benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest saved game the game takes (4 MiB, some 838,000 moves), loaded
// and finished at once by a key at the first turn of the replay: reading and
// checking the file, the deal, the rest of the moves and the end position.
void BM_FinishALongReplayAtOnce(benchmark::State& state) {
    QTemporaryDir dir;
    const QString game = dir.filePath("longest.SOL");
    const int moves = static_cast<int>((kLargestSavedGame - kSaveHeaderSize) / kSaveRecordSize);
    const std::vector<uint8_t> bytes = test::RandomSavedGame(moves, 1000, 11);
    QFile file(game);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    TForm1 form;
    form.SetSettingsPath(dir.filePath("tarlen.ini"));
    QStringList messages;
    form.SetMessageHook([&](const QString& text) { messages << text; });
    form.SetFileDialogHook([&](bool) { return game; });
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QTimer::singleShot(0, &form, [&form] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(&form, &key);
        });
        form.TB6Click();
        if (form.Engine().MoveCount() < moves / 2 || !messages.isEmpty()) {
            state.SkipWithError("the game did not load whole");
            break;
        }
    }
    state.SetLabel(std::to_string(form.Engine().MoveCount()) + " moves, " +
                   std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_FinishALongReplayAtOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

// A start with a kept game of N moves (none for 0) until that game is on the
// table: the window made and shown, its first frame, the cards, and the
// kept game read, checked and put back. What N adds is the resume's cost.
void BM_StartWithAKeptGame(benchmark::State& state) {
    const auto moves = static_cast<size_t>(state.range(0));
    QTemporaryDir dir;
    const QString kept = dir.filePath("tarlen-kept.SOL");
    std::vector<uint8_t> bytes;
    if (moves > 0) bytes = EncodeKeptGame(test::ToAndFroGame(moves));
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(kept);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        if (moves == 0) QFile::remove(kept);
        state.ResumeTiming();
        auto form = std::make_unique<TForm1>();
        form->SetSettingsPath(dir.filePath("tarlen.ini"));
        form->SetStatisticsPath(dir.filePath("tarlen.stat"));
        form->SetKeptGamePath(kept);
        form->show();
        while (form->findChild<QWidget*>("Card1") == nullptr ||
               static_cast<size_t>(form->Engine().MoveCount()) != moves)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_StartWithAKeptGame)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100'000)
    ->Arg(kMostSavedMoves)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player's own files (the game kept, the statistics) stay untouched.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QApplication app(argc, argv);
    // The picture libraries are drawn into the build folder, one above this program.
    PictureLibrary::SetSearchFoldersForTesting(
        {QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("..")});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
