#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

TsFile ReadTsFile(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = path + ": " + file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == u"yes";
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value("type").toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            ts.messages << message;
        }
    }
    if (xml.hasError()) ts.error = path + ": " + xml.errorString();
    return ts;
}
