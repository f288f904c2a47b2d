#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>

QFont FontOf(const QStringList& families, int pixelSize, bool bold, bool italic) {
    static QHash<QString, QStringList> chosen;  // the list, joined -> what to ask for
    const QString key = families.join('|');
    auto found = chosen.find(key);
    if (found == chosen.end()) {
        QStringList use = families;
        for (const QString& family : families)
            if (QFontDatabase::hasFamily(family)) {
                use = {family};
                break;
            }
        found = chosen.insert(key, use);
    }
    QFont font;
    font.setFamilies(*found);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
