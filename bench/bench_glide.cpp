// One frame of a glide in a 1920 x 1080 window: the glides stepped 16 ms on
// and the table repainted where they passed, as the animation clock does at
// 60 Hz. A 13-card run crossing the table (and back, by undo), and the 54
// cards of a new deal flying from the stock. With --dpr=2 the window stands
// on a screen of twice the density (3840 x 2160 pixels), where the cards
// paint their 2x pictures. Each runs with the cards at their first size (/0)
// and grown with the window (/1), where they are about 2.8 times as large.
// A step of resizing the window is timed the same two ways.
// Run from build/bench/: ./bench_glide and ./bench_glide --dpr=2

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "CardGlides.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "PlayerOptions.h"
#include "TableText.h"
#include "TableView.h"
#include "TableZoom.h"

namespace {

constexpr int kFrameMs = 16;

QTemporaryDir& SettingsFolder() {
    static QTemporaryDir dir;
    return dir;
}

// The game window at 1920 x 1080, dealing without questions or dialogs.
std::unique_ptr<TForm1> MakeWindow(bool fitCards) {
    auto form = std::make_unique<TForm1>();
    form->SetSettingsPath(SettingsFolder().filePath("tarlen.ini"));
    form->SetStatisticsPath(SettingsFolder().filePath("tarlen.stat"));
    form->SetKeptGamePath(SettingsFolder().filePath("tarlen-kept.SOL"));
    form->SetMessageHook([](const QString&) {});
    form->SetQuestionHook([](const QString&) { return true; });
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    // After showing: the window opens at its stored bounds.
    form->resize(1920, 1080);
    QApplication::processEvents();
    form->Engine().SetRules(1391);  // no settings dialog before a deal
    // The options as asked, whatever an earlier case left in the settings.
    form->Options().AnimationClick(true);
    form->Options().FitCardsClick(fitCards);
    return form;
}

// Steps the glides one frame and paints what changed, now.
void PaintFrame(TForm1& form, qint64 ms) {
    form.Table().Glides().Frame(ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Frames of the glides `start` begins, started again whenever they land.
void Frames(benchmark::State& state, TForm1& form, const std::function<void()>& start) {
    qint64 ms = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!form.Table().Glides().Busy()) {
            state.PauseTiming();
            start();
            ms = 0;
            PaintFrame(form, ms);
            state.ResumeTiming();
        }
        ms += kFrameMs;
        PaintFrame(form, ms);
        ++frames;
    }
    state.counters["frames"] = double(frames);
    state.counters["zoom"] = TableZoom::Of(form.Panel3).Factor();
    state.counters["table_w"] = form.Panel3->width();
    state.counters["table_h"] = form.Panel3->height();
}

void BM_GlideFrameRun13(benchmark::State& state) {
    auto form = MakeWindow(state.range(0) != 0);
    tarlen::test::PrepareTable(form->Engine(),
                               {"[3C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", "9H", "8D", "7C",
                                "6H", "5D", "4C", "3H", "2D"},
                               20);
    bool there = false;
    Frames(state, *form, [&] {
        if (there)
            form->Engine().UndoMov();
        else
            form->Engine().MoveColumn(tarlen::kColumnMove, 10, 1, 1, tarlen::MoveMode::Play);
        there = !there;
    });
    form->close();
}

void BM_GlideFrameDeal(benchmark::State& state) {
    auto form = MakeWindow(state.range(0) != 0);
    uint32_t deal = 1;
    Frames(state, *form, [&] { form->Engine().DealNumbered(deal++); });
    form->close();
}

// A step of dragging the window's edge with a deal on the table: every card
// laid out again and, with the cards fitting the window, each picture of the
// new size made, then the table painted.
void BM_ResizeStep(benchmark::State& state) {
    auto form = MakeWindow(state.range(0) != 0);
    form->Options().AnimationClick(false);
    form->Engine().DealNumbered(1);
    int step = 0;
    for (auto _ : state) {
        form->resize(1920, 1060 + 2 * (step++ % 10));
        QApplication::processEvents();
        form->Panel3->repaint();
    }
    state.counters["zoom"] = TableZoom::Of(form->Panel3).Factor();
    form->close();
}

BENCHMARK(BM_ResizeStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlideFrameRun13)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlideFrameDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strncmp(argv[1], "--dpr=", 6) == 0) {
        qputenv("QT_SCALE_FACTOR", argv[1] + 6);
        argv[1] = argv[0];  // what Google Benchmark reads starts after it
        ++argv;
        --argc;
    }
    // The player's own files (the game kept, the statistics) stay untouched.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QApplication app(argc, argv);
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
    benchmark::AddCustomContext(
        "device_pixel_ratio",
        qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
