#pragma once
// A Qt Linguist translation file read for checking: every message with its
// translation's state and forms.

#include <QString>
#include <QStringList>
#include <QVector>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;       // the translation's: "", "unfinished", "vanished" or "obsolete"
    QStringList forms;  // the translation, or its plural forms
    // How a failure names it.
    QString Where() const { return context + ": \"" + source.left(60) + "\""; }
    QString Key() const { return context + " | " + source + " | " + comment; }
};

struct TsFile {
    QString language;  // as the file names it ("pl_PL", "zh_CN")
    QVector<TsMessage> messages;
    QString error;  // empty when the file was read whole
};

TsFile ReadTsFile(const QString& path);
