#pragma once
// The window's commands: one QAction each, made once and shared by the menu
// bar, the table's popup menu, the toolbar and every key that runs it. The
// actions carry the established component names, so findChild finds "N8" or
// "F3". Whatever a command starts, the player's aids drop first.

#include <QList>
#include <array>

#include "Engine.h"
#include "LanguageMenu.h"
#include "TableBackgrounds.h"
#include "TableScale.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TForm1;

class TCommands {
public:
    // Makes the commands of `form` and their menus, the popup menu and the
    // toolbar with `commentary` on it; each command runs its handler in
    // `form` or its parts.
    TCommands(TForm1& form, QLabel* commentary);

    // The engine's commands, as it enables and disables them.
    QAction* Of(tarlen::Command command) const;
    // The commands that would deal, save, load or move cards: held while a
    // saved game is replayed.
    QList<QAction*> Held() const;
    // The popup menu's entry behind thumbnail `picture` (0..10).
    QAction* PopupEntry(int picture) const { return popupByPicture_[picture]; }
    // The radio entry of the next game's suits (1, 2 or 4).
    void CheckSuits(int suits);

    QAction* N8 = nullptr;   // new game
    QAction* N18 = nullptr;  // restart
    QAction* Sv = nullptr;   // save
    QAction* Ld = nullptr;   // load
    QAction* N2 = nullptr;   // champions table
    QAction* N10 = nullptr;  // exit (File menu)
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Cardsaver2 = nullptr;
    QAction* N3 = nullptr;     // settings
    QAction* N20 = nullptr;    // help contents
    QAction* N5 = nullptr;     // About
    QAction* Exit1 = nullptr;  // exit (menu bar)
    // The player's aids and options.
    QAction* Hint1 = nullptr;
    QAction* CanWin1 = nullptr;   // "Можно ли выиграть?"
    QAction* Demo1 = nullptr;     // "Демонстрация": starts it, or stops it
    QAction* Analyse1 = nullptr;  // "Разбор партии"
    // "Разбор партии" beside the commentary, offered when no useful move is left.
    QAction* AnalyseOffer = nullptr;
    QAction* Resume1 = nullptr;     // "Продолжать начатую игру"
    QAction* AutoSuits1 = nullptr;  // "Убирать собранные масти"
    QAction* Animation1 = nullptr;  // "Анимация"
    QAction* FitCards1 = nullptr;   // "Карты по размеру окна"
    QAction* ChooseGame1 = nullptr;
    QAction* Statistics1 = nullptr;
    // The toolbar's names for the commands its buttons run.
    QAction* TB0 = nullptr;                // new game
    QAction* TB1 = nullptr;                // restart
    QAction* TB5 = nullptr;                // save
    QAction* TB6 = nullptr;                // load
    QAction* TB2 = nullptr;                // undo
    QAction* TB3 = nullptr;                // redo
    QAction* TB7 = nullptr;                // hint
    std::array<QAction*, kLookCount> F{};  // the table looks F0..F9 of "Картинка"
    ScaleEntries ScaleItems{};             // "Масштаб": 100% .. 300%
    LanguageEntries LanguageItems{};       // "Язык": as the desktop, then each language
    std::array<QAction*, 3> SuitsItems{};  // "Масти новой игры": one, two, four
    QMenu* PopupMenu1 = nullptr;
    QToolBar* TBar1 = nullptr;

private:
    void createActions();
    void connectActions();
    void createMenus();
    void createTablePopup();
    void createToolBar(QLabel* commentary);
    // Before `command` runs, the player's aids drop what they are doing.
    void CancelsAids(QAction* command);

    TForm1& form_;
    // The popup menu's look entries and "Настройки", by thumbnail index.
    std::array<QAction*, kThumbnailCount> popupByPicture_{};
};
