// Paints a 1920 x 1080 table in each fill mode onto an image the size of the
// table, with the strip already built, as every ordinary repaint does. The
// picture mode re-tiles its strip at each paint, so that cost is included.
// Run from build/bench/: ./bench_panel

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "PaintedPanel.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

QImage TablePicture() {
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    return picture;
}

void PaintTable(benchmark::State& state, std::uint8_t mode) {
    TOrvPanel panel;
    panel.resize(kWidth, kHeight);
    if (mode == TOrvPanel::kFillPicture)
        panel.LoadPicture(TablePicture());
    else
        panel.SetFillMode(mode);
    QImage surface(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter canvas(&surface);
        panel.Paint(canvas);  // builds the strip
    }
    for (auto _ : state) {
        QPainter canvas(&surface);
        panel.Paint(canvas);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

void BM_PaintPlain(benchmark::State& state) { PaintTable(state, TOrvPanel::kFillPlain); }
void BM_PaintGradient(benchmark::State& state) { PaintTable(state, TOrvPanel::kFillGradient); }
void BM_PaintPicture(benchmark::State& state) { PaintTable(state, TOrvPanel::kFillPicture); }
void BM_PaintRainbow(benchmark::State& state) { PaintTable(state, TOrvPanel::kFillRainbow); }

// The cost of a rebuild, paid once after each change of size or colours.
void BM_RebuildRainbowAndPaint(benchmark::State& state) {
    TOrvPanel panel;
    panel.resize(kWidth, kHeight);
    panel.SetFillMode(TOrvPanel::kFillRainbow);
    QImage surface(kWidth, kHeight, QImage::Format_RGB32);
    int brightness = 0;
    for (auto _ : state) {
        panel.SetBrightness(brightness = brightness == 0 ? 1 : 0);
        QPainter canvas(&surface);
        panel.Paint(canvas);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

BENCHMARK(BM_PaintPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintRainbow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildRainbowAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
