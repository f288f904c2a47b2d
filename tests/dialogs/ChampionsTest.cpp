// The champions table as the player meets it: viewing, taking a new result,
// typing the name, emptying the table and damaged files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ChampionsDialog.h"
#include "ChampionsFile.h"
#include "ChampionsStore.h"
#include "Cp1251.h"
#include "ModalRun.h"
#include "WholeFile.h"

using tarlen::TChampion;

namespace {

// Gives each test a fresh temporary folder and a form that keeps its table there. What was saved
// is checked by reading the file back, not by asking the form, so a test sees what the disk really
// holds.
class ChampionsTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        form.SetFolder(folder.path());
        // Collects the message texts in order, so tests can check how many there were and what
        // they said.
        form.SetMessageSink([this](QWidget*, const QString& text) { messages << text; });
    }

    QString Path() const { return folder.filePath("tarlen.re"); }

    // Names the records p0, p1 and so on and numbers the places from 1 in the order given, so the
    // results must already be in table order, best first.
    void WriteResults(const std::vector<int32_t>& results) {
        std::vector<TChampion> champions;
        for (std::size_t i = 0; i < results.size(); ++i)
            champions.push_back({"p" + std::to_string(i), results[i], uint8_t(i + 1)});
        WriteBytes(tarlen::EncodeChampions(champions));
    }
    void WriteBytes(const std::vector<uint8_t>& bytes) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    // The marker text keeps a file that is not there apart from an empty one, which gives no bytes
    // at all.
    QByteArray FileBytes() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::vector<TChampion> FileRecords() const {
        const QByteArray bytes = FileBytes();
        return tarlen::DecodeChampions(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       std::size_t(bytes.size()))
            .Champions;
    }

    QTableWidget* Grid() { return form.findChild<QTableWidget*>("StringGrid1"); }
    QString Cell(int row, int column) {
        const QTableWidgetItem* item = Grid()->item(row, column);
        return item ? item->text() : QString("<none>");
    }
    QStringList Column(int column) {
        QStringList texts;
        for (int row = 0; row < Grid()->rowCount(); ++row) texts << Cell(row, column);
        return texts;
    }
    // The line edit is a child of the grid only while a cell is being edited; otherwise this
    // returns null, which TypeName reports as a failure.
    QLineEdit* Editor() { return Grid()->findChild<QLineEdit*>(); }
    void TypeName(const QString& name, bool pressEnter) {
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        // keyClicks speaks only Latin-1; a Russian name goes key by key with its text.
        for (QChar ch : name)
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        // Without Enter the editor stays open with the text in it, which lets a test leave the
        // name some other way.
        if (pressEnter) QTest::keyClick(editor, Qt::Key_Return);
        // Qt's stock item delegates commit on Enter through a queued call, so pending events are
        // run before the caller looks at the grid or the file.
        QCoreApplication::processEvents();
    }

    // A showing after a win; `whileOpen` answers it.
    void TakeResult(int32_t result, const std::function<void()>& whileOpen) {
        // Both settings must be in place before the form is shown. One showing uses the result up:
        // the same form run again does not enter it a second time.
        form.SetNewResult(result);
        form.SetViewOnly(false);
        ExecWith(form, whileOpen);
    }
    void View(const std::function<void()>& whileOpen = [] {}) {
        form.SetViewOnly(true);
        ExecWith(form, whileOpen);
    }

    QTemporaryDir folder;
    TForm5 form;
    QStringList messages;
};

QStringList Texts(const std::vector<int32_t>& numbers) {
    QStringList texts;
    for (int32_t n : numbers) texts << QString::number(n);
    return texts;
}

// A full table. The three equal results at the end let one test tell a tie with the last row,
// which stays out, from a result one point better, which goes in above all three.
std::vector<int32_t> TwelveEndingIn2800() {
    return {3990, 3900, 3500, 3000, 2950, 2900, 2900, 2850, 2820, 2800, 2800, 2800};
}

}  // namespace

TEST_F(ChampionsTable, GridLooksAsDesigned) {
    View([&] {
        EXPECT_EQ(form.windowTitle(), QString("Список чемпионов"));
        QHeaderView* header = Grid()->horizontalHeader();
        const QStringList titles = {"Место", "Имя", "Результат"};
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Grid()->horizontalHeaderItem(column)->text(), titles[column]);
        // 20, 45 and 32 per cent of 242, halves to even.
        EXPECT_EQ(header->sectionSize(0), 48);
        // 45 per cent of 242 is 108.9 and goes up to 109, while 48.4 and 77.44 go down to 48 and
        // 77.
        EXPECT_EQ(header->sectionSize(1), 109);
        EXPECT_EQ(header->sectionSize(2), 77);
        EXPECT_EQ(Grid()->rowHeight(0), 17);
    });
}

TEST_F(ChampionsTable, NewResultTakesItsPlaceAndTheNameIsWrittenOnEnter) {
    struct Case {
        const char* name;
        std::optional<std::vector<int32_t>> file;  // nothing: no file yet
        int32_t result;
        int row;  // where the new result lands; -1 when it does not enter
        std::vector<int32_t> after;
    };
    std::vector<int32_t> twelve2801 = TwelveEndingIn2800();
    // 2801 belongs after 2820 and before the first 2800, and one 2800 drops off the end. With
    // three of them equal, that is the same as overwriting index 9.
    twelve2801[9] = 2801;
    // The new best moves every row down by one, and the last 2800 falls out, leaving twelve.
    std::vector<int32_t> twelveBest = {3991, 3990, 3900, 3500, 3000, 2950,
                                       2900, 2900, 2850, 2820, 2800, 2800};
    const Case cases[] = {
        {"first win, no file", std::nullopt, 2500, 0, {2500}},
        {"an equal result goes below",
         std::vector<int32_t>{3000, 2500},
         2500,
         2,
         {3000, 2500, 2500}},
        {"a negative result keeps its sign", std::vector<int32_t>{100}, -250, 1, {100, -250}},
        {"full table, equal to the twelfth", TwelveEndingIn2800(), 2800, -1, TwelveEndingIn2800()},
        {"full table, one above the twelfth", TwelveEndingIn2800(), 2801, 9, twelve2801},
        {"full table, a new best", TwelveEndingIn2800(), 3991, 0, twelveBest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the file of the case before has to go; the first case
        // depends on there being none.
        QFile::remove(Path());
        if (c.file) WriteResults(*c.file);
        const QByteArray before = FileBytes();
        TakeResult(c.result, [&] {
            // The new result is in the grid as soon as the window is open, before a name has been
            // typed.
            EXPECT_EQ(Column(2), Texts(c.after));
            EXPECT_EQ(form.Entering(), c.row >= 0);
            // This leaves only the lambda; the check below that the file is unchanged still runs.
            if (c.row < 0) return;
            EXPECT_EQ(Grid()->currentRow(), c.row);
            EXPECT_EQ(Grid()->currentColumn(), 1);
            EXPECT_EQ(Cell(c.row, 1), QString());
            TypeName("Ян", true);
            EXPECT_FALSE(form.Entering());
            EXPECT_TRUE(form.isVisible());              // Enter ends the name, not the window
            for (int column = 0; column < 3; ++column)  // the whole new row stands out
                EXPECT_TRUE(Grid()->item(c.row, column)->isSelected()) << column;
            // Written at once, before the window closes.
            const std::vector<TChampion> records = FileRecords();
            // Read back while the window is still open, so a form that saved only on closing would
            // fail here.
            ASSERT_EQ(records.size(), c.after.size());
            for (std::size_t i = 0; i < records.size(); ++i) {
                EXPECT_EQ(records[i].Result, c.after[i]);
                EXPECT_EQ(records[i].Place, i + 1);
            }
            EXPECT_EQ(records[c.row].Name, "\xDF\xED");  // "Ян" in Windows-1251
        });
        if (c.row < 0) {
            EXPECT_EQ(FileBytes(), before);
        }
        // Neither a file that does not exist yet nor a result too low for the table is reported to
        // the player.
        EXPECT_TRUE(messages.isEmpty());
    }
}

TEST_F(ChampionsTable, ViewingAfterAWinAddsNothing) {
    TakeResult(3000, [&] { TypeName("Оля", true); });
    const QByteArray written = FileBytes();
    // One record takes 32 bytes, so this also shows that the win was stored exactly once.
    ASSERT_EQ(written.size(), 32);
    for (int i = 0; i < 2; ++i) {
        View([&] {
            EXPECT_EQ(Column(1), QStringList{"Оля"});
            EXPECT_FALSE(form.Entering());
        });
    }
    // Shown again without being told, the window does not take the result twice.
    ExecWith(form, [&] { EXPECT_FALSE(form.Entering()); });
    EXPECT_EQ(FileBytes(), written);
}

// The name is typed without Enter, so each way of leaving has to commit the open editor itself.
// The result 3000 goes below the stored 4000, which puts the new name at index 1.
TEST_F(ChampionsTable, EveryWayOfLeavingTheNameWritesIt) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        int records;  // in the file afterwards
    };
    const Case cases[] = {
        {"the title bar's close button", [this] { form.close(); }, 2},
        {"\"Закрой\"",
         [this] { QTest::mouseClick(form.findChild<QPushButton*>("Btn1"), Qt::LeftButton); }, 2},
        {"another cell", [this] { Grid()->setCurrentCell(1, 2); }, 2},
        {"\"Обнулить\" writes it, then empties the table",
         [this] { QTest::mouseClick(form.findChild<QPushButton*>("Btn3"), Qt::LeftButton); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from a single record, since the case before has added one or emptied
        // the table.
        WriteResults({4000});
        TakeResult(3000, [&] {
            TypeName("Пётр Великий", false);
            c.leave();
            EXPECT_FALSE(form.Entering());
        });
        const std::vector<TChampion> records = FileRecords();
        ASSERT_EQ(int(records.size()), c.records);
        if (c.records > 0) {
            EXPECT_EQ(tarlen::FromCp1251(records[1].Name), u"Пётр Великий");
            EXPECT_EQ(records[1].Result, 3000);
        }
    }
}

TEST_F(ChampionsTable, ResetLeavesAnEmptyFileAndOneEmptyRow) {
    WriteResults({3000, 2000, 1000});
    View([&] {
        QTest::mouseClick(form.findChild<QPushButton*>("Btn3"), Qt::LeftButton);
        EXPECT_EQ(Grid()->rowCount(), 1);
        EXPECT_EQ(Column(0) + Column(1) + Column(2), QStringList({"", "", ""}));
    });
    EXPECT_TRUE(QFile::exists(Path()));
    // The file is kept with nothing in it rather than deleted. The grid still shows one blank row,
    // so the row count says nothing about the number of records.
    EXPECT_EQ(FileBytes().size(), 0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChampionsTable, DamagedFilesAreShownAsFarAsTheyGoAndLeftAsTheyAre) {
    std::vector<uint8_t> halfRecord = tarlen::EncodeChampions({{"Ann", 2900, 1}});
    // One whole record of 32 bytes and 16 bytes of filler, so the file ends halfway through the
    // second record.
    halfRecord.resize(48, 0xEE);
    std::vector<uint8_t> longName =
        tarlen::EncodeChampions({{std::string(20, 'Z'), 10, 1}, {"Bob", 5, 2}});
    // The first byte of a record is the length of its name, and 255 is more than a record can
    // hold. Only that record is lost: Bob after it is still shown.
    longName[0] = 255;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        QString shownName;
        const char* message;
    };
    const Case cases[] = {
        {"length not a whole number of records", halfRecord, "Ann",
         "Файл обрывается посреди записи."},
        {"name length byte 255", longName, "Bob", "Файл испорчен"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        WriteBytes(c.bytes);
        View([&] { EXPECT_EQ(Column(1), QStringList{c.shownName}); });
        ASSERT_EQ(messages.size(), 1);
        // Only the opening words are compared, so the message may go on after them.
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
        // Viewing must not repair anything: the file has to stay the same byte for byte.
        EXPECT_EQ(FileBytes(), QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                          qsizetype(c.bytes.size())));
    }
}

// A table shifted by a byte reads as rows of junk names and results in the
// millions: none is shown, the first win takes its place, and the file goes
// aside byte for byte.
TEST_F(ChampionsTable, JunkRowsAreNeitherShownNorKept) {
    WriteResults(TwelveEndingIn2800());
    QByteArray shifted = FileBytes();
    // One byte is added in front and one taken off the end, so the file keeps its 12 * 32 = 384
    // bytes. The length is still a whole number of records, and only the contents can give the
    // damage away.
    shifted.prepend('\x03');
    shifted.chop(1);
    WriteBytes(std::vector<uint8_t>(shifted.begin(), shifted.end()));
    View([&] { EXPECT_EQ(Column(2), QStringList{""}); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Файл испорчен")) << messages[0].toStdString();
    messages.clear();
    TakeResult(1500, [&] {
        EXPECT_EQ(Column(2), QStringList{"1500"});
        TypeName("Me", true);
    });
    // None of the junk rows is carried into the new file, so the win stands alone in first place.
    std::vector<TChampion> expected = {{"Me", 1500, 1}};
    EXPECT_EQ(FileRecords(), expected);
    QFile kept(Path() + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), shifted);
    ASSERT_EQ(messages.size(), 2) << messages.join("; ").toStdString();
    EXPECT_EQ(messages[1], tarlen::KeptAsideText("Файл таблицы чемпионов", Path() + ".damaged"));
}

TEST_F(ChampionsTable, AFolderThatCannotBeWrittenGivesMessagesNotACrash) {
    // An ordinary file stands where the folder should be. No path below it can be created,
    // whatever rights the test runs with, which changing permissions would not guarantee.
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form.SetFolder(blocker.fileName());
    TakeResult(100, [&] { TypeName("X", true); });
    EXPECT_EQ(messages.size(), 2);  // creating the empty file, then writing the result
}

// Another copy of the game writes its result while this one's name is being
// typed: both stay, each under its own name.
TEST_F(ChampionsTable, AResultAnotherCopyWroteMeanwhileStays) {
    WriteResults({3000, 1000});
    TakeResult(2000, [&] {
        // Saves straight to the file while the form's name editor is open, so the form cannot know
        // of it. The place is given as 0 and comes out as 2, because places are numbered again
        // from the order of the table.
        const tarlen::ChampionsSave other = tarlen::UpdateChampions(Path(), [](auto& table) {
            tarlen::InsertChampion(table, TChampion{"other", 2500, 0});
        });
        ASSERT_EQ(other.Error, "");
        TypeName("Me", true);
        EXPECT_EQ(Column(1), QStringList({"p0", "other", "Me", "p1"})) << "the table as written";
    });
    // The new result was entered between 3000 and 1000 as the second row, but 2500 has arrived
    // above it, so it is stored third. Saving the form's own rows as they were would have lost the
    // other record.
    std::vector<TChampion> expected = {
        {"p0", 3000, 1}, {"other", 2500, 2}, {"Me", 2000, 3}, {"p1", 1000, 4}};
    EXPECT_EQ(FileRecords(), expected);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

// A file cut inside a record is shown as far as it goes with its message,
// then kept aside whole before the first result is written; the player is
// told once where it went.
TEST_F(ChampionsTable, ADamagedFileIsKeptAsideBeforeTheFirstResult) {
    std::vector<uint8_t> halfRecord = tarlen::EncodeChampions({{"Ann", 2900, 1}});
    // The same 32 whole bytes and 16 of filler as a file cut short: Ann can be read, the rest
    // cannot.
    halfRecord.resize(48, 0xEE);
    WriteBytes(halfRecord);
    TakeResult(3950, [&] { TypeName("Me", true); });
    ASSERT_EQ(messages.size(), 2) << messages.join("; ").toStdString();
    EXPECT_TRUE(messages[0].startsWith("Файл обрывается посреди записи."));
    EXPECT_EQ(messages[1].toStdString(),
              tarlen::KeptAsideText("Файл таблицы чемпионов", Path() + ".damaged").toStdString());
    QFile kept(Path() + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(reinterpret_cast<const char*>(halfRecord.data()),
                                         qsizetype(halfRecord.size())));
    // The readable record goes into the new file below the better result, while the copy put aside
    // keeps the damaged bytes as well.
    std::vector<TChampion> expected = {{"Me", 3950, 1}, {"Ann", 2900, 2}};
    EXPECT_EQ(FileRecords(), expected);

    messages.clear();
    // The file was written whole by the first win, so this second one finds no damage and has
    // nothing to put aside.
    TakeResult(100, [&] { TypeName("Later", true); });
    EXPECT_TRUE(messages.isEmpty()) << "told once";
}
