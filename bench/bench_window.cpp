// The main window's hot paths on the offscreen platform: one drag step (a
// mouse move handled and the table repainted) for a 1-card and a 13-card run,
// one card-saver frame, and the start-up to the first painted frame against
// an empty main window started the same way, on a 1x and a 2x screen.
// Run from build/bench/: ./bench_window

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Card.h"
#include "CardSaver.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "PicturePanel.h"
#include "TableText.h"

namespace {

// Makes the window, shows it and waits for the table's first paint.
template <class Window>
std::unique_ptr<Window> ShowAndWaitForPaint(std::function<std::unique_ptr<Window>()> make,
                                            std::function<QWidget*(Window&)> surface) {
    auto window = make();
    struct PaintSpy : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
    } spy;
    window->show();
    surface(*window)->installEventFilter(&spy);
    while (!spy.painted) QApplication::processEvents();
    surface(*window)->removeEventFilter(&spy);
    return window;
}

// In the process's own temporary home (main() makes it).
QString SettingsPath() {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    QDir().mkpath(folder);
    return folder + "/tarlen.ini";
}

std::unique_ptr<TForm1> MakeGameWindow() {
    auto form = std::make_unique<TForm1>();
    form->SetSettingsPath(SettingsPath());
    form->SetMessageHook([](const QString&) {});
    return form;
}

void BM_StartEmptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = ShowAndWaitForPaint<QMainWindow>(
            [] {
                auto w = std::make_unique<QMainWindow>();
                w->setCentralWidget(new QWidget);
                w->resize(640, 450);
                return w;
            },
            [](QMainWindow& w) { return w.centralWidget(); });
        benchmark::DoNotOptimize(window.get());
    }
}

void BM_StartGameWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window =
            ShowAndWaitForPaint<TForm1>(MakeGameWindow, [](TForm1& w) { return w.Panel3; });
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
}

// A run of `n` cards held over the table, moved back and forth.
void BM_DragStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto form = ShowAndWaitForPaint<TForm1>(MakeGameWindow, [](TForm1& w) { return w.Panel3; });
    const std::string run = n == 1 ? "[3C] 5D" : "[3C] KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS";
    tarlen::test::PrepareTable(form->Engine(), {run});
    const auto& column = form->Engine().Piles()[1];
    auto* card = form->findChild<TMCard*>(QString("Card%1").arg(column[1].Number));
    QWindow* window = form->windowHandle();
    const QPoint grab = form->Panel3->mapTo(form.get(), card->pos() + QPoint(10, 10));
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        QTest::mouseMove(window, grab + QPoint(200 + step * 3, 40 + step));
        form->Panel3->repaint();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab);
    form->close();
}

void BM_SaverFrame(benchmark::State& state) {
    auto form = ShowAndWaitForPaint<TForm1>(MakeGameWindow, [](TForm1& w) { return w.Panel3; });
    TPictPanel* panel = form->Panel1;
    panel->PaintKind = TPictPanel::Kind::Event;
    panel->setGeometry(0, 0, form->Panel3->width(), form->Panel3->height());
    QPainter(&panel->Canvas()).drawImage(0, 0, form->Panel3->grab().toImage());
    panel->show();
    panel->raise();
    form->Engine().StartSaver();
    panel->OnOrvPaint = [&](TPictPanel*, QPainter& canvas) { form->Saver().OrvPaint2(canvas); };
    for (auto _ : state) panel->repaint();
    form->Engine().StopSaver();
    panel->OnOrvPaint = nullptr;
    form->close();
}

// Whole processes, as a player meets them: from the start of a fresh process
// (this program run with --child=empty or --child=game) to the first painted
// frame of its main window, where the child ends at once. The 2x runs put
// the child on a screen of twice the density (QT_SCALE_FACTOR=2), where the
// game takes its 2x pictures. The counter is the largest resident size any
// child reached so far, in MiB.
void StartProcess(benchmark::State& state, const char* which, const char* scale = nullptr) {
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (scale) environment.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString("--child=") + which});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            state.SkipWithError("the child did not paint");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["child_max_rss_MiB"] = double(usage.ru_maxrss) / 1024;
}
void BM_ProcessToFirstFrameEmpty(benchmark::State& state) { StartProcess(state, "empty"); }
void BM_ProcessToFirstFrameGame(benchmark::State& state) { StartProcess(state, "game"); }
void BM_ProcessToFirstFrameEmpty2x(benchmark::State& state) { StartProcess(state, "empty", "2"); }
void BM_ProcessToFirstFrameGame2x(benchmark::State& state) { StartProcess(state, "game", "2"); }

int RunChild(const QString& which) {
    if (which == "game") {
        ShowAndWaitForPaint<TForm1>(MakeGameWindow, [](TForm1& w) { return w.Panel3; });
    } else {
        ShowAndWaitForPaint<QMainWindow>(
            [] {
                auto w = std::make_unique<QMainWindow>();
                w->setCentralWidget(new QWidget);
                w->resize(640, 450);
                return w;
            },
            [](QMainWindow& w) { return w.centralWidget(); });
    }
    std::fflush(nullptr);
    std::_Exit(0);  // the first frame is the end of the measurement
}

BENCHMARK(BM_ProcessToFirstFrameEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessToFirstFrameGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessToFirstFrameEmpty2x)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProcessToFirstFrameGame2x)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartEmptyWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartGameWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Arg(1)->Arg(13)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaverFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player's own files (the game kept, the statistics) stay untouched:
    // every process starts in a fresh home of its own. A child ends with
    // _Exit, so its home lies inside its parent's, which the parent removes.
    const QString child = argc > 1 ? QString(argv[1]) : QString();
    const bool isChild = child.startsWith("--child=");
    const QString parentHome = qEnvironmentVariable("TARLEN_BENCH_HOME");
    const QTemporaryDir home(isChild && !parentHome.isEmpty()
                                 ? parentHome + "/child-XXXXXX"
                                 : QDir::tempPath() + "/bench_window-XXXXXX");
    if (!home.isValid()) {
        std::fprintf(stderr, "bench_window: no temporary home: %s\n",
                     qPrintable(home.errorString()));
        return 1;
    }
    if (!isChild) qputenv("TARLEN_BENCH_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    QApplication app(argc, argv);
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
    if (isChild) return RunChild(child.mid(8));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
