#pragma once
// A real main window on the offscreen platform with its settings file in a
// temporary folder, every message recorded and every question answered.

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Card.h"
#include "CardSaver.h"
#include "ChampionsDialog.h"
#include "Commands.h"
#include "DealChoice.h"
#include "GameKeeper.h"
#include "MainWindow.h"
#include "PictureLibrary.h"
#include "PlayerAids.h"
#include "PlayerOptions.h"
#include "TableLooks.h"
#include "TableView.h"

struct WindowFixture {
    QTemporaryDir dir;
    QStringList messages;
    bool answerYes = true;
    int questions = 0;
    std::unique_ptr<TForm1> form;

    // `prepare` runs on the empty folder before the window is made.
    explicit WindowFixture(const QByteArray& ini = {},
                           const std::function<void(WindowFixture&)>& prepare = {}) {
        PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
        if (!ini.isEmpty()) {
            QFile file(IniPath());
            file.open(QIODevice::WriteOnly);
            file.write(ini);
        }
        if (prepare) prepare(*this);
        form = std::make_unique<TForm1>();
        form->SetSettingsPath(IniPath());
        form->SetStatisticsPath(StatisticsPath());
        form->SetKeptGamePath(KeptGamePath());
        form->SetMessageHook([this](const QString& text) { messages << text; });
        form->SetQuestionHook([this](const QString&) {
            ++questions;
            return answerYes;
        });
        form->Form5->SetFolder(dir.path());  // the champions file stays in the test folder
        form->show();
        QApplication::processEvents();
        // The popup's thumbnails follow the first activation by one turn.
        (void)QTest::qWaitFor([this] { return !form->Looks().ImageList1.isEmpty(); }, 200);
    }

    QString IniPath() const { return dir.filePath("tarlen.ini"); }
    QString StatisticsPath() const { return dir.filePath("tarlen.stat"); }
    QString KeptGamePath() const { return dir.filePath("tarlen-kept.SOL"); }
    // The game started again on the same files, as at the player's next
    // start, its messages given to `onMessage`.
    std::unique_ptr<TForm1> NextStart(const std::function<void(const QString&)>& onMessage) const {
        auto next = std::make_unique<TForm1>();
        next->SetSettingsPath(IniPath());
        next->SetStatisticsPath(StatisticsPath());
        next->SetKeptGamePath(KeptGamePath());
        next->SetMessageHook(onMessage);
        next->show();
        QApplication::processEvents();
        // The kept game comes back with the cards, just after the first frame.
        (void)QTest::qWaitFor([&next] { return next->findChild<TMCard*>("Card1") != nullptr; },
                              1000);
        QApplication::processEvents();
        return next;
    }
    tarlen::TEngine& engine() { return form->Engine(); }
    TMCard* Card(int number) { return form->findChild<TMCard*>(QString("Card%1").arg(number)); }
};
