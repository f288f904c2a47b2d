#pragma once
// tarlen.ini: the player's settings, read once at the first showing and
// written once at closing. Unknown keys in the file are kept as they were.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "LibraryNames.h"
#include "Model.h"
#include "Options.h"

// The player's choice of language ("Settings/Language"): the desktop's
// languages, or the code of one the game speaks (kLanguageCodes, in the
// order of GameLanguage). Anything else stored counts as the desktop's.
inline const QString kLanguageSystem = QStringLiteral("system");
inline const QString kLanguageRussian = QStringLiteral("ru");
inline const QString kLanguageEnglish = QStringLiteral("en");
inline constexpr const char* kLanguageCodes[] = {"ru", "en", "uk", "de",    "fr",
                                                 "es", "it", "pl", "pt_BR", "zh_CN"};
QString ValidLanguage(const QString& stored);

struct TSettings {
    uint32_t DeskColor = 0;
    uint8_t BGround = 1;
    uint32_t MyWords = 0;
    uint8_t DeskTop = 0;
    QString DTDll = kTableLibrary;
    uint32_t GFin = 0;
    uint32_t GStart = 0;
    int32_t RBright = 0;
    int32_t Rules =
        tarlen::kDefaultRules;  // kept whole here; the options word takes its low 16 bits
    int32_t Left = 100;
    int32_t Top = 50;
    int32_t Width = 600;
    int32_t Height = 450;
    int32_t State = 0;                   // 0 normal, 1 minimized, 2 maximized
    int32_t Scale = 100;                 // the window's scale in percent, one of kTableScales
    bool WinnableOnly = false;           // new games only from deals proven winnable
    QString Language = kLanguageSystem;  // the desktop's, or one of kLanguageCodes
    bool Resume = true;                  // a game left unfinished is kept for the next start
    bool AutoSuits = false;              // complete suits go to their slots on their own
    int32_t Suits = tarlen::kFourSuits;  // the suits of the next new game: 1, 2 or 4
    bool Animation = true;               // the cards glide to their places
    bool FitCards = true;                // the cards grow with the table
    // The card deck: a desktop deck's folder or file; empty for our own.
    // Kept as stored even while the deck cannot be found.
    QString Deck;
    bool DeckBack = false;  // the deck's own back in place of BGround
};

struct SettingsRead {
    TSettings Settings;
    // The file is there but is no settings text (binary, UTF-16, too large,
    // lines that are neither sections, keys, comments nor blank, no regular
    // file, failing to read): the settings are the defaults.
    bool Damaged = false;
};

struct SettingsWritten {
    QString Error;      // the platform's text; empty when the file was written
    QString KeptAside;  // where a damaged file was moved before writing
};

// The scales the player may choose for the whole window, in percent; any
// other stored value reads as 100.
inline constexpr std::array<int32_t, 6> kTableScales = {100, 125, 150, 200, 250, 300};
int32_t ValidTableScale(int32_t percent);

class SettingsFile {
public:
    // The file in the user's configuration folder.
    static QString DefaultPath();
    explicit SettingsFile(QString path = DefaultPath());

    // Every key missing, unreadable or not an integer takes its default.
    SettingsRead Load() const;
    TSettings Read() const { return Load().Settings; }
    // Writes every key in the game's order, the four position keys only when
    // `normalState`, whole or not at all. A damaged file is kept aside first,
    // never written over.
    SettingsWritten Write(const TSettings& settings, bool normalState) const;

    const QString& Path() const { return path_; }

    // The same in memory. Parse gives nothing for bytes that are no settings
    // text; Text writes the settings over `old` (valid text, or empty for a
    // fresh file), keeping the keys it does not know.
    static std::optional<TSettings> Parse(const QByteArray& bytes);
    static QByteArray Text(const TSettings& settings, bool normalState, const QByteArray& old);

    // The game writes a few hundred bytes; a file beyond this is damage and
    // is not loaded whole into memory.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

private:
    QString path_;
};
