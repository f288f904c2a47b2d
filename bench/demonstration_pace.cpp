// The demonstration against its clock on the real window: the time between
// its moves, the longest the window's event loop waited while it played
// (glides and look-ahead included), and how long after a key it stops and
// whether a move still comes after. A plain program, as the figures wanted
// are the pace and the worst waits:
//   demonstration_pace [DEALS [MOVES]]   (deals from 1, moves watched in each)

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Commands.h"
#include "Engine.h"
#include "MainWindow.h"
#include "PictureLibrary.h"
#include "PlayerAids.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 5;
    const int watched = argc > 2 ? std::atoi(argv[2]) : 20;
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath("tarlen.ini"));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Settings]\nRules=1387\n");  // no question, no dialog
    }
    TForm1 form;
    form.SetSettingsPath(dir.filePath("tarlen.ini"));
    form.SetStatisticsPath(dir.filePath("tarlen.stat"));
    form.SetKeptGamePath(dir.filePath("tarlen-kept.SOL"));
    form.SetMessageHook([](const QString&) {});
    form.SetQuestionHook([](const QString&) { return true; });
    form.show();
    QTest::qWait(200);
    TDemonstration& demonstration = form.Aids().Demonstration();

    std::vector<double> paces;  // seconds between moves, over every deal
    double longestWait = 0;
    double slowestStop = 0;
    int movesAfterStop = 0;
    for (int deal = 1; deal <= deals; ++deal) {
        form.Engine().DealNumbered(static_cast<uint32_t>(deal));
        QTest::qWait(100);
        form.Commands().Demo1->trigger();
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0;
        qint64 lastMove = -1;
        int32_t moves = form.Engine().MoveCount();
        int seen = 0;
        // A tick every millisecond: its lateness is how long input would wait.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestWait = std::max(longestWait, (now - lastTick) / 1e9);
            lastTick = now;
            if (form.Engine().MoveCount() != moves) {
                moves = form.Engine().MoveCount();
                if (lastMove >= 0) paces.push_back((now - lastMove) / 1e9);
                lastMove = now;
                ++seen;
            }
        });
        lastTick = clock.nsecsElapsed();
        tick.start(1);
        while (demonstration.Running() && seen < watched && clock.elapsed() < 60'000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        tick.stop();
        if (!demonstration.Running()) {
            std::printf("deal %d: the demonstration stopped by itself after %d moves\n", deal,
                        seen);
            continue;
        }
        QElapsedTimer stop;
        stop.start();
        QTest::keyClick(&form, Qt::Key_Space);
        while (demonstration.Running() && stop.elapsed() < 1000) QApplication::processEvents();
        const double stopped = stop.nsecsElapsed() / 1e9;
        slowestStop = std::max(slowestStop, stopped);
        const int32_t at = form.Engine().MoveCount();
        QTest::qWait(1000);  // two paces: no move may follow
        movesAfterStop += form.Engine().MoveCount() - at;
        std::printf("deal %d: %d moves watched, stopped %.4f s after the key\n", deal, seen,
                    stopped);
    }
    if (paces.empty()) return 0;
    std::sort(paces.begin(), paces.end());
    double sum = 0;
    for (double p : paces) sum += p;
    std::printf(
        "%zu intervals: mean %.3f s, shortest %.3f s, longest %.3f s; the event loop waited at "
        "most %.3f s; the slowest stop %.4f s after its key; %d moves after a stop\n",
        paces.size(), sum / static_cast<double>(paces.size()), paces.front(), paces.back(),
        longestWait, slowestStop, movesAfterStop);
    return 0;
}
