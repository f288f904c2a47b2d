#include "SettingsFile.h"

#include <SimpleIni.h>

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <limits>
#include <string>

#include "PlayerFolders.h"
#include "WholeFile.h"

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

// Text the game could have written or a player typed: UTF-8 (an optional
// mark at its start), no NUL or other control bytes beyond tab and line ends.
bool IsSettingsText(const QByteArray& bytes) {
    if (bytes.size() > SettingsFile::kMaxFileBytes) return false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
    }
    // Stateless: a sequence cut off at the end is an error, not left for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

// Every line a settings file may hold: blank, a comment, a section or
// key=value. Anything else is some other text (a link to a system file, say):
// taken as settings, the next write would drop every such line from it.
bool EveryLineIsSettings(const QByteArray& bytes) {
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    // The reader ends a line at a carriage return too, so the lines are
    // judged as it will take them.
    for (const QByteArray& raw : text.replace('\r', '\n').split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        // The mark belongs at the file's start only; the reader would take
        // one elsewhere as part of a key.
        if (line.startsWith("\xEF\xBB\xBF")) return false;
        // A line that opens a section is one, whatever else it holds: the
        // reader looks for its end past the line's end.
        if (line.startsWith('[')) {
            if (line.contains(']')) continue;
            return false;
        }
        // Trimmed, a line with "=" after its first character has a key.
        if (line.indexOf('=') > 0) continue;
        return false;
    }
    return true;
}

bool LoadInto(CSimpleIniA& ini, const QByteArray& bytes) {
    return IsSettingsText(bytes) && EveryLineIsSettings(bytes) &&
           ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) >= 0;
}

}  // namespace

int32_t ValidTableScale(int32_t percent) {
    for (int32_t scale : kTableScales)
        if (percent == scale) return percent;
    return 100;
}

QString ValidLanguage(const QString& stored) {
    for (const char* code : kLanguageCodes)
        if (stored == QLatin1String(code)) return stored;
    return kLanguageSystem;
}

QString SettingsFile::DefaultPath() { return tarlen::PlayerConfigFolder() + "/tarlen.ini"; }

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

std::optional<TSettings> SettingsFile::Parse(const QByteArray& bytes) {
    CSimpleIniA ini(true);
    if (!LoadInto(ini, bytes)) return std::nullopt;
    TSettings s;
    s.DeskColor = ReadColor(ini, "Settings", "DeskColor");
    s.BGround = static_cast<uint8_t>(ReadInt(ini, "Settings", "BGround", 1));
    if (s.BGround >= kCardBackDesigns) s.BGround = TSettings{}.BGround;  // no such back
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
    s.Scale = ValidTableScale(ReadInt(ini, "Settings", "Scale", 100));
    s.WinnableOnly = ReadInt(ini, "Settings", "WinnableOnly", 0) != 0;
    const char* language = ini.GetValue("Settings", "Language");
    s.Language = ValidLanguage(language ? QString::fromUtf8(language) : QString());
    s.Resume = ReadInt(ini, "Settings", "Resume", 1) != 0;
    s.AutoSuits = ReadInt(ini, "Settings", "AutoSuits", 0) != 0;
    s.Suits = tarlen::ValidSuits(ReadInt(ini, "Settings", "Suits", tarlen::kFourSuits));
    s.Animation = ReadInt(ini, "Settings", "Animation", 1) != 0;
    s.FitCards = ReadInt(ini, "Settings", "FitCards", 1) != 0;
    const char* deck = ini.GetValue("Settings", "Deck");
    s.Deck = deck ? QString::fromUtf8(deck) : QString();
    s.DeckBack = ReadInt(ini, "Settings", "DeckBack", 0) != 0;
    return s;
}

QByteArray SettingsFile::Text(const TSettings& s, bool normalState, const QByteArray& old) {
    CSimpleIniA ini(true);
    ini.SetSpaces(false);
    if (!old.isEmpty()) LoadInto(ini, old);  // keeps the keys we do not know
    WriteInt(ini, "Settings", "BGround", s.BGround);
    WriteColor(ini, "Settings", "DeskColor", s.DeskColor);
    WriteColor(ini, "Gradient", "GStart", s.GStart);
    WriteColor(ini, "Gradient", "GFin", s.GFin);
    WriteInt(ini, "Gradient", "RBright", s.RBright);
    WriteColor(ini, "Settings", "MyWords", s.MyWords);
    WriteInt(ini, "Settings", "DeskTop", s.DeskTop);
    WriteInt(ini, "Settings", "Rules", static_cast<uint16_t>(s.Rules));
    ini.SetValue("Settings", "DTDll", s.DTDll.toUtf8().constData());
    WriteInt(ini, "Settings", "Scale", ValidTableScale(s.Scale));
    WriteInt(ini, "Settings", "WinnableOnly", s.WinnableOnly ? 1 : 0);
    // A language a later build speaks reads here as the desktop's; kept as
    // stored unless another was chosen, so that build still finds it.
    const char* stored = ini.GetValue("Settings", "Language");
    const bool unknown = stored && ValidLanguage(QString::fromUtf8(stored)) == kLanguageSystem;
    if (ValidLanguage(s.Language) != kLanguageSystem || !unknown)
        ini.SetValue("Settings", "Language", ValidLanguage(s.Language).toUtf8().constData());
    WriteInt(ini, "Settings", "Resume", s.Resume ? 1 : 0);
    WriteInt(ini, "Settings", "AutoSuits", s.AutoSuits ? 1 : 0);
    WriteInt(ini, "Settings", "Suits", tarlen::ValidSuits(s.Suits));
    WriteInt(ini, "Settings", "Animation", s.Animation ? 1 : 0);
    WriteInt(ini, "Settings", "FitCards", s.FitCards ? 1 : 0);
    // Our own deck writes no deck keys, so the file stays as it always was.
    if (s.Deck.isEmpty() && !s.DeckBack) {
        ini.Delete("Settings", "Deck");
        ini.Delete("Settings", "DeckBack");
    } else {
        ini.SetValue("Settings", "Deck", s.Deck.toUtf8().constData());
        WriteInt(ini, "Settings", "DeckBack", s.DeckBack ? 1 : 0);
    }
    if (normalState) {
        WriteInt(ini, "Position", "Left", s.Left);
        WriteInt(ini, "Position", "Top", s.Top);
        WriteInt(ini, "Position", "Width", s.Width);
        WriteInt(ini, "Position", "Height", s.Height);
    }
    WriteInt(ini, "Position", "State", s.State);
    std::string text;
    ini.Save(text);  // into a string it cannot fail
    return QByteArray::fromStdString(text);
}

SettingsRead SettingsFile::Load() const {
    SettingsRead read;
    const tarlen::FileRead file = tarlen::ReadWholeFile(path_, kMaxFileBytes);
    if (file.Status == tarlen::FileRead::Missing) return read;
    const std::optional<TSettings> settings =
        file.Status == tarlen::FileRead::Read ? Parse(file.Bytes) : std::nullopt;
    read.Damaged = !settings;
    if (settings) read.Settings = *settings;
    return read;
}

SettingsWritten SettingsFile::Write(const TSettings& s, bool normalState) const {
    SettingsWritten written;
    tarlen::FileRead old = tarlen::ReadWholeFile(path_, kMaxFileBytes);
    if (old.Status == tarlen::FileRead::Read && !Parse(old.Bytes))
        old.Status = tarlen::FileRead::Unreadable;
    if (old.Status != tarlen::FileRead::Read && old.Status != tarlen::FileRead::Missing) {
        written.KeptAside = tarlen::KeepAside(path_, &written.Error);
        if (written.KeptAside.isEmpty()) return written;
        old.Bytes.clear();
    }
    // A folder that cannot be made shows up as the write's own error.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    written.Error = tarlen::WriteWholeFile(path_, Text(s, normalState, old.Bytes));
    return written;
}
