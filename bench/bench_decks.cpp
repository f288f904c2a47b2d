// A desktop deck on the worker: opening it (reading and parsing its SVG)
// with the first drawing of its 53 pictures at the table's first size, and
// each further drawing at the card sizes of 1x, 2x and the zoom of a
// 2560 x 1440 screen. The decks are those Debian installs (skipped when
// missing) and the small one the tests use.
// Run from build/bench/: ./bench_decks

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include "DeckFaces.h"

namespace {

const char* const kDecks[] = {
    TARLEN_BUILD_DIR "/tests/decks/carddecks/svg-whole",
    "/usr/share/carddecks/svg-oxygen-white",
    "/usr/share/carddecks/svg-dondorf",
    "/usr/share/aisleriot/cards/anglo.svgz",
    "/usr/share/aisleriot/cards/ornamental.svgz",
};

// Runs the event loop until `faces` sends `signal` once: at once, unlike a
// polling wait.
bool Wait(DeckFaces& faces, void (DeckFaces::*signal)()) {
    QEventLoop loop;
    bool sent = false;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    const auto connection = QObject::connect(&faces, signal, &loop, [&] {
        sent = true;
        loop.quit();
    });
    loop.exec();
    QObject::disconnect(connection);
    return sent;
}

void OpenDeck(benchmark::State& state) {
    const QString path = kDecks[state.range(0)];
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    if (!QFileInfo::exists(path)) return state.SkipWithError("not installed");
    DeckFaces faces({TARLEN_BUILD_DIR});
    for (auto _ : state) {
        faces.Open(path, {59, 80}, 1);
        if (!Wait(faces, &DeckFaces::Opened)) return state.SkipWithError("not opened");
    }
}

void DrawDeck(benchmark::State& state) {
    const QString path = kDecks[state.range(0)];
    const QSize pixels(int(state.range(1)), int(state.range(2)));
    state.SetLabel(QFileInfo(path).fileName().toStdString());
    if (!QFileInfo::exists(path)) return state.SkipWithError("not installed");
    DeckFaces faces({TARLEN_BUILD_DIR});
    faces.Open(path, {}, 1);
    if (!Wait(faces, &DeckFaces::Opened)) return state.SkipWithError("not opened");
    qreal ratio = 1;
    for (auto _ : state) {
        ratio += 1e-6;  // a size not drawn yet, every time
        faces.Want(pixels, ratio);
        if (!Wait(faces, &DeckFaces::Drawn)) return state.SkipWithError("not drawn");
    }
}

}  // namespace

BENCHMARK(OpenDeck)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawDeck)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {59}, {80}})
    ->Args({1, 118, 160})
    ->Args({1, 225, 305})
    ->Args({2, 225, 305})
    ->Args({3, 225, 305})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
