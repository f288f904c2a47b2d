#include "TableScale.h"

#include "SettingsFile.h"

QByteArray ScaleFactorFor(int32_t percent, const QByteArray& environment) {
    bool ok = false;
    double base = environment.toDouble(&ok);
    if (!ok || !(base > 0)) base = 1;
    return QByteArray::number(base * ValidTableScale(percent) / 100.0);
}

void ApplyStoredScale(const QString& settingsPath) {
    const int32_t percent = SettingsFile(settingsPath).Read().Scale;
    if (percent == 100) return;  // leaves the environment as the player set it
    qputenv("QT_SCALE_FACTOR", ScaleFactorFor(percent, qgetenv("QT_SCALE_FACTOR")));
}
