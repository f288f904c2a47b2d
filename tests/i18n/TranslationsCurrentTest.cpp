// The .ts files up to date with the sources: lupdate, run as
// update_translations runs it but into a copy, finds no text the files lack
// and none they hold that the sources no longer have. A text added without
// update_translations fails here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "TsFile.h"

namespace {

QStringList List(const char* joined) { return QString(joined).split(',', Qt::SkipEmptyParts); }

QSet<QString> Keys(const TsFile& ts, bool gone) {
    QSet<QString> keys;
    for (const TsMessage& m : ts.messages)
        if ((m.type == "vanished" || m.type == "obsolete") == gone) keys << m.Key();
    return keys;
}

// lupdate over `sources` into `files`; its complaints when it fails.
QString Update(const QStringList& options, const QStringList& sources, const QStringList& files) {
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(TARLEN_LUPDATE, QStringList{"-silent", "-locations", "none"} + options + sources +
                                      QStringList{"-ts"} + files);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return "lupdate failed: " + QString::fromUtf8(lupdate.readAll());
    return {};
}

}  // namespace

TEST(TranslationsCurrent, LupdateFindsNothingNewAndNothingGone) {
    QTemporaryDir dir;
    QStringList copies;
    for (const QString& path : List(TARLEN_TS_FILES)) {
        const QString copy = dir.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy)) << path.toStdString();
        copies << copy;
    }
    const QStringList game = List(TARLEN_TEXT_SOURCES);
    const QStringList tool = List(TARLEN_TOOL_SOURCES);
    // The same runs as update_translations: the game's Russian takes its plural
    // forms alone, the tool's Russian its own file, every other language all.
    QStringList others;
    for (const QString& copy : copies)
        if (!copy.endsWith("_ru.ts")) others << copy;
    ASSERT_EQ(Update({"-pluralonly"}, game, {dir.filePath("tarlen_ru.ts")}), "");
    ASSERT_EQ(Update({}, tool, {dir.filePath("tarlen-solve_ru.ts")}), "");
    ASSERT_EQ(Update({}, game + tool, others), "");

    for (const QString& path : List(TARLEN_TS_FILES)) {
        SCOPED_TRACE(path.toStdString());
        const TsFile kept = ReadTsFile(path);
        const TsFile updated = ReadTsFile(dir.filePath(QFileInfo(path).fileName()));
        ASSERT_EQ(updated.error.toStdString(), "");
        QStringList news = (Keys(updated, false) - Keys(kept, false)).values();
        QStringList gone = (Keys(updated, true) - Keys(kept, true)).values();
        news.sort();
        gone.sort();
        EXPECT_EQ(news, QStringList{}) << "not in the file:\n" << news.join("\n").toStdString();
        EXPECT_EQ(gone, QStringList{}) << "no longer in the sources:\n"
                                       << gone.join("\n").toStdString();
    }
}
