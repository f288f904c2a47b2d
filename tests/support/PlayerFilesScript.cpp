// Plays one fixed script through the real main window, offscreen, and leaves
// every file the game writes in OUT: the settings, the statistics, the kept
// game, a saved game and the champions tables. Run it on two builds and
// compare the folders byte by byte (cmp) to show that a change of the code
// leaves the player's files as they were:
//   player_files_script OUT
// Not a test: it judges nothing.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>

#include "CardSaver.h"
#include "ChampionsDialog.h"
#include "EngineLink.h"
#include "MainWindow.h"
#include "PictureLibrary.h"
#include "PlayerOptions.h"
#include "RandomGame.h"
#include "Solver.h"

namespace {

using namespace tarlen;

// Random legal moves, row deals, undos and redos, the same on every run.
void PlayAbout(TEngine& engine, uint32_t seed, int steps) {
    std::mt19937 random(seed);
    for (int step = 0; step < steps; ++step) {
        const std::vector<test::Drop> drops = test::LegalDrops(engine);
        if (!drops.empty() && random() % 8 != 0) {
            const test::Drop& drop = drops[random() % drops.size()];
            const int pile = drop.target.Pile;
            engine.MoveColumn(pile > kLastColumn ? kSuitRemoval : kColumnMove, pile, drop.column,
                              drop.index, MoveMode::Play);
        } else if (!engine.Piles()[kStock].empty()) {
            engine.Card1Click();
        }
        if (step % 9 == 4) engine.UndoMov();
        if (step % 13 == 6) engine.RedoMov();
    }
}

void Trigger(TForm1& form, const char* name) {
    if (auto* action = form.findChild<QAction*>(name))
        action->trigger();
    else
        std::fprintf(stderr, "no action %s\n", name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: player_files_script OUT\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString out = QDir(argv[1]).absolutePath();
    QDir().mkpath(out + "/xdg");
    qputenv("XDG_CONFIG_HOME", (out + "/xdg").toUtf8());
    qputenv("XDG_DATA_HOME", (out + "/xdg").toUtf8());
    QApplication app(argc, argv);
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});

    // No settings dialog before each deal, as the window tests play.
    QFile ini(out + "/tarlen.ini");
    if (ini.open(QIODevice::WriteOnly)) ini.write("[Settings]\nRules=1391\n");
    ini.close();
    TForm1 form;
    form.SetSettingsPath(out + "/tarlen.ini");
    form.SetStatisticsPath(out + "/tarlen.stat");
    form.SetKeptGamePath(out + "/tarlen-kept.SOL");
    form.Form5->SetFolder(out);
    form.SetMessageHook(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    form.SetQuestionHook([](const QString&) { return true; });
    form.SetFileDialogHook([&out](bool) { return out + "/saved.SOL"; });
    form.show();
    if (!QTest::qWaitFor([&form] { return form.findChild<QWidget*>("Card1") != nullptr; }, 2000))
        std::fprintf(stderr, "the cards never came\n");
    TEngine& engine = form.Engine();

    engine.DealNumbered(4321);
    PlayAbout(engine, 7, 60);
    Trigger(form, "Sv");
    for (const char* option : {"Animation1", "FitCards1", "AutoSuits1", "F3"})
        Trigger(form, option);

    // A one-suit game won by the solver's line, the champion named.
    form.Options().SetNextSuits(1);
    engine.DealNumbered(2);
    const solver::Answer answer = solver::Solve(solver::PositionOf(engine), {1e9, 300'000});
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, &engine] {
        if (engine.SaverRunning()) form.Saver().Panel1Click();
        auto* table = qobject_cast<TForm5*>(QApplication::activeModalWidget());
        if (table && table->isVisible() && table->Entering()) {
            QTest::keyClicks(QApplication::focusWidget(), "Tester");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            table->close();
        }
    });
    poll->start(20);
    for (const solver::Move& move : answer.line) solver::PlayMove(engine, move);
    poll->stop();

    form.Options().SetNextSuits(4);
    engine.DealNumbered(99);
    PlayAbout(engine, 11, 25);
    form.close();

    for (const QFileInfo& file : QDir(out).entryInfoList(QDir::Files, QDir::Name))
        std::printf("%s %lld\n", qPrintable(file.fileName()), file.size());
    return 0;
}
