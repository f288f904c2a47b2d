#include "SettingsFile.h"

#include <SimpleIni.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <limits>
#include <string>

namespace {

// A value that is not a 32-bit integer counts as missing.
int32_t ReadInt(const CSimpleIniA& ini, const char* section, const char* key, int32_t fallback) {
    const long value = ini.GetLongValue(section, key, fallback);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return fallback;
    return static_cast<int32_t>(value);
}

// Colours are stored as the signed 32-bit number, so system colours (top bit
// set) come out negative as they always have.
uint32_t ReadColor(const CSimpleIniA& ini, const char* section, const char* key) {
    return static_cast<uint32_t>(ReadInt(ini, section, key, 0));
}

void WriteInt(CSimpleIniA& ini, const char* section, const char* key, int64_t value) {
    ini.SetValue(section, key, std::to_string(value).c_str());
}

void WriteColor(CSimpleIniA& ini, const char* section, const char* key, uint32_t color) {
    WriteInt(ini, section, key, static_cast<int32_t>(color));
}

bool LoadInto(CSimpleIniA& ini, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SettingsFile::kMaxFileBytes) return false;
    const QByteArray bytes = file.read(SettingsFile::kMaxFileBytes + 1);
    if (bytes.size() > SettingsFile::kMaxFileBytes) return false;  // grew, or not a plain file
    return ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) >= 0;
}

}  // namespace

QString SettingsFile::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tarlen.ini";
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

TSettings SettingsFile::Read() const {
    CSimpleIniA ini(true);
    TSettings s;
    if (!LoadInto(ini, path_)) return s;
    s.DeskColor = ReadColor(ini, "Settings", "DeskColor");
    s.BGround = static_cast<uint8_t>(ReadInt(ini, "Settings", "BGround", 1));
    s.MyWords = ReadColor(ini, "Settings", "MyWords");
    s.DeskTop = static_cast<uint8_t>(ReadInt(ini, "Settings", "DeskTop", 0));
    const char* library = ini.GetValue("Settings", "DTDll");
    s.DTDll = library ? QString::fromUtf8(library) : kTableLibrary;
    s.GFin = ReadColor(ini, "Gradient", "GFin");
    s.GStart = ReadColor(ini, "Gradient", "GStart");
    s.RBright = ReadInt(ini, "Gradient", "RBright", 0);
    s.Rules = ReadInt(ini, "Settings", "Rules", tarlen::kDefaultRules);
    s.Left = ReadInt(ini, "Position", "Left", 100);
    s.Top = ReadInt(ini, "Position", "Top", 50);
    s.Width = ReadInt(ini, "Position", "Width", 600);
    s.Height = ReadInt(ini, "Position", "Height", 450);
    s.State = ReadInt(ini, "Position", "State", 0);
    return s;
}

bool SettingsFile::Write(const TSettings& s, bool normalState) const {
    CSimpleIniA ini(true);
    ini.SetSpaces(false);
    LoadInto(ini, path_);  // keeps the keys we do not know; a bad file starts afresh
    WriteInt(ini, "Settings", "BGround", s.BGround);
    WriteColor(ini, "Settings", "DeskColor", s.DeskColor);
    WriteColor(ini, "Gradient", "GStart", s.GStart);
    WriteColor(ini, "Gradient", "GFin", s.GFin);
    WriteInt(ini, "Gradient", "RBright", s.RBright);
    WriteColor(ini, "Settings", "MyWords", s.MyWords);
    WriteInt(ini, "Settings", "DeskTop", s.DeskTop);
    WriteInt(ini, "Settings", "Rules", static_cast<uint16_t>(s.Rules));
    ini.SetValue("Settings", "DTDll", s.DTDll.toUtf8().constData());
    if (normalState) {
        WriteInt(ini, "Position", "Left", s.Left);
        WriteInt(ini, "Position", "Top", s.Top);
        WriteInt(ini, "Position", "Width", s.Width);
        WriteInt(ini, "Position", "Height", s.Height);
    }
    WriteInt(ini, "Position", "State", s.State);

    std::string text;
    if (ini.Save(text) < 0) return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}
