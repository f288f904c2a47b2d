#pragma once
// The player's options and the settings file (tarlen.ini) they are kept in:
// read at the first showing, changed by the commands and the settings
// dialog, written at closing. Each option is applied where it acts (the
// engine, the table, the menus, the kept game, the deals), and everything
// shown follows it.

#include <QRect>
#include <QString>
#include <cstdint>

#include "SettingsFile.h"

class QAction;
class TForm1;

class TPlayerOptions {
public:
    explicit TPlayerOptions(TForm1& form);

    // Where the settings file lives; tests point it at a temporary folder.
    void SetPath(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }
    // The scale the window runs at, when the stored one did not fit the
    // screen; the player is told at the first showing.
    void SetScaleInEffect(int32_t percent) { scaleInEffect_ = percent; }

    // Reads the file and applies every option; a damaged file is kept aside
    // with a message. The window opens on the screen with the stored bounds.
    void Read();
    // Writes the options with the window's bounds as they are now.
    void Write();
    // The options as they stand.
    const TSettings& Settings() const { return settings_; }

    // "Настройки...": the settings dialog, and what OK applies.
    void N3Click();
    // A table look of "Картинка" (F0..F9) chosen, or shown again.
    void N4aClick(QAction* entry);
    // "Продолжать начатую игру", "Убирать собранные масти", "Анимация" (the
    // cards glide, or jump as they always did) and "Карты по размеру окна"
    // (the cards grow with the window, or keep their size).
    void ResumeClick(bool on);
    void AutoSuitsClick(bool on);
    void AnimationClick(bool on);
    void FitCardsClick(bool on);
    // The suits the next new game is dealt in: kept, checked in the menu,
    // told the engine.
    void SetNextSuits(int suits);
    // New games only from deals proven winnable ("Только выигрышные раскладки").
    void SetWinnableOnly(bool on);
    // "Масштаб": stores the chosen scale; it takes effect at the next start,
    // and the player is told so unless it is the scale in effect already.
    void ScaleClick(int32_t percent);
    // Whether the window, at the scale it runs at, would fit its screen at `percent`.
    bool ScaleFitsScreen(int32_t percent) const;
    // "Язык": stores the chosen language, which takes effect at the next
    // start; the player is told so unless it is the one in effect.
    void LanguageClick(const QString& choice);
    // The commentary colour, applied at once (the settings dialog uses it live).
    void SetMyWords(uint32_t color);
    // The table picture library the looks take their pictures from.
    void SetDTDll(const QString& library);
    // The card back in use, 0..4.
    void SetBGround(uint8_t back) { settings_.BGround = back; }
    // The card deck chosen (empty our own) and whether its back is shown.
    void SetDeck(const QString& deck, bool deckBack) {
        settings_.Deck = deck;
        settings_.DeckBack = deckBack;
    }

private:
    // The choice of FitCardsClick alone, the table not laid out again.
    void SetFitCards(bool on);

    TForm1& form_;
    QString path_;
    TSettings settings_;
    // The scale and the language choice in effect, stored when the window opened.
    int32_t scaleAtStart_ = 100;
    int32_t scaleInEffect_ = 0;  // 0: the stored one
    QString languageAtStart_ = kLanguageSystem;
    QRect openedBounds_;  // the bounds the settings opened the window with
};
