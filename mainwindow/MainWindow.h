#pragma once
// The main window: the table with its 104 cards, the toolbar, the status bar
// and both menus. It owns the one engine and is the engine's window port.

#include <QMainWindow>
#include <QSet>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Engine.h"
#include "GameStatistics.h"
#include "Hint.h"
#include "KeptGameFile.h"
#include "LanguageMenu.h"
#include "LibraryNames.h"
#include "OnFirstUse.h"
#include "Options.h"
#include "SavedGames.h"
#include "SettingsDialog.h"
#include "SettingsFile.h"
#include "TableBackgrounds.h"
#include "TableScale.h"
#include "WinCheck.h"
#include "WinnableDeals.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class TMCard;
class TOrvPanel;
class TPictPanel;
class TAboutBox;
class TCardGlides;
class TForm5;
class TKeyboardPlay;
class TStatDlg;

class TForm1 : public QMainWindow, public tarlen::WindowPort {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where the settings file lives; tests point it at a temporary folder.
    void SetSettingsPath(const QString& path) { settingsPath_ = path; }
    // The scale the window runs at, when the stored one did not fit the
    // screen; the player is told at the first showing.
    void SetScaleInEffect(int32_t percent) { scaleInEffect_ = percent; }

    tarlen::TEngine& Engine() { return engine_; }

    // --- the window port ---
    tarlen::CardPort* GetCard(int number) override;
    void FreeCards() override;
    int TableWidth() const override;
    int TableHeight() const override;
    void ShowCounters(int32_t moves, int32_t undos) override;
    void ShowDeal(uint32_t number, int suits) override;
    void SetStatusPanelWidth(int panel, int width) override;
    int StatusBarWidth() const override;
    void SetEnabled(tarlen::Command command, bool enabled) override;
    bool IsEnabled(tarlen::Command command) const override;
    void PlaceBase(int image, int x, int y) override;
    bool AskSure() override;
    void OpenSettings() override;
    void ShowSpeech(int code) override;
    void ProcessEvents() override;
    void ShowDragPicture(int x, int y, const std::vector<int>& cards) override;
    void MoveDragPicture(int x, int y) override;
    void HideDragPicture() override;
    void ShowWin() override;
    void ShowChampions(int32_t result) override;
    void CursorChanged() override;
    void SayNotThere(int column) override;
    uint32_t NewDealNumber() override;
    void GameChanged(tarlen::GameEvent event) override;

    // --- commands ---
    // A new game or a restart.
    void Button2Click(tarlen::TDealMode mode);
    void N3Click();
    void N4aClick(QAction* entry);
    void N71Click(QAction* popupEntry);
    // Rebuilds thumbnail `which` (0..10) of the popup menu, or all of them.
    static constexpr int kAllPictures = 100;
    void MakeMenuPictures(int which);
    void Panel1Click();
    void N2Click();
    void N5Click();
    void N20Click();
    void Cardsaver2Click();
    void TB5Click();
    void TB6Click();
    void SetBgAll(int index);
    // The hint, "Можно ли выиграть?", a chosen deal number, the statistics.
    void HintClick();
    void CanWinClick();
    TWinCheck& WinCheck() { return *winCheck_; }
    void ChooseGameClick();
    void StatisticsClick();
    // The suits the next new game is dealt in, from the settings dialog or
    // the menu: kept in the settings, checked in the menu, told the engine.
    void SetNextSuits(int suits);
    THint& Hint() { return *hint_; }
    const tarlen::TSuitsStatistics& AllStatistics() const { return statistics_.Counts(); }
    const tarlen::TStatistics& Statistics(int suits = 4) const {
        return AllStatistics().For(suits);
    }
    // Where the statistics file lives; tests point it at a temporary folder.
    void SetStatisticsPath(const QString& path) { statistics_.SetPath(path); }
    // What proves a deal winnable and the seed of the numbers it is given;
    // tests give their own.
    void SetDealJudge(DealJudge judge, uint32_t seed);
    // New games only from deals proven winnable ("Только выигрышные раскладки").
    bool WinnableOnly() const { return settings_.WinnableOnly; }
    void SetWinnableOnly(bool on);
    // The card saver's paint handler: one more card face on its canvas.
    void OrvPaint2(QPainter& painter);
    // The commentary colour, applied at once (the settings dialog uses it live).
    void SetMyWords(uint32_t color);
    uint32_t MyWords() const { return settings_.MyWords; }

    // Modal boxes go through here so tests can answer them.
    using MessageHook = std::function<void(const QString& text)>;
    using QuestionHook = std::function<bool(const QString& text)>;
    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    void SetQuestionHook(QuestionHook hook) { questionHook_ = std::move(hook); }
    void ShowMessage(const QString& text);
    // "Масштаб": stores the chosen scale; it takes effect at the next start,
    // and the player is told so unless it is the scale in effect already.
    void ScaleClick(int32_t percent);
    // "Язык": stores the chosen language (a stored choice), which takes effect
    // at the next start; the player is told so unless it is the one in effect.
    void LanguageClick(const QString& choice);
    // "Продолжать начатую игру" and "Убирать собранные масти".
    void ResumeClick(bool on);
    void AutoSuitsClick(bool on);
    // "Анимация": the cards glide to their places, or jump as they always did.
    void AnimationClick(bool on);
    // "Карты по размеру окна": the cards grow with the window, or keep their size.
    void FitCardsClick(bool on);
    // The pictures of the cards on their way to their places.
    TCardGlides& Glides() { return *glides_; }
    // Where the game is kept over a restart; tests point it elsewhere.
    void SetKeptGamePath(const QString& path) { keptGame_.SetPath(path); }
    // The save and open dialogs go through here too; an empty name is Cancel.
    void SetFileDialogHook(TSavedGames::FileDialogHook hook) {
        savedGames_->SetFileDialogHook(std::move(hook));
    }
    // The question for a deal number: what the player typed; nothing is Cancel.
    using NumberHook = std::function<std::optional<QString>()>;
    void SetNumberHook(NumberHook hook) { numberHook_ = std::move(hook); }

    // The player's settings as they stand: read at the first showing, changed
    // by the commands, written at closing. Everything shown follows them.
    const TSettings& Settings() const { return settings_; }
    // The table picture library the looks take their pictures from.
    void SetDTDll(const QString& library) { settings_.DTDll = library; }
    // The card back in use, 0..4.
    void SetBGround(uint8_t back) { settings_.BGround = back; }
    int32_t ShowCount = 0;

    TOrvPanel* Panel3 = nullptr;
    TPictPanel* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    QList<QImage> ImageList1;  // the popup menu's 32 x 32 thumbnails
    // The dialogs, built when first used.
    OnFirstUse<TRubDlg> RubDlg;
    OnFirstUse<TAboutBox> AboutBox;
    OnFirstUse<TForm5> Form5;
    OnFirstUse<TStatDlg> StatDlg;

    // The commands, built once in createActions() and createToolBar(); their
    // object names are the established component names.
    QAction* N8 = nullptr;   // new game
    QAction* N18 = nullptr;  // restart
    QAction* Sv = nullptr;   // save
    QAction* Ld = nullptr;   // load
    QAction* N2 = nullptr;   // champions table
    QAction* N10 = nullptr;  // exit (File menu)
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Cardsaver2 = nullptr;
    QAction* N3 = nullptr;                 // settings
    QAction* N20 = nullptr;                // help contents
    QAction* N5 = nullptr;                 // About
    QAction* Exit1 = nullptr;              // exit (menu bar)
    QAction* TB0 = nullptr;                // toolbar: new game
    QAction* TB1 = nullptr;                // restart
    QAction* TB5 = nullptr;                // save
    QAction* TB6 = nullptr;                // load
    QAction* TB2 = nullptr;                // undo
    QAction* TB3 = nullptr;                // redo
    std::array<QAction*, kLookCount> F{};  // the table looks F0..F9 of "Картинка"
    ScaleEntries ScaleItems{};             // "Масштаб": 100% .. 300%
    LanguageEntries LanguageItems{};       // "Язык": as the desktop, Russian, English
    std::array<QAction*, 3> SuitsItems{};  // "Масти новой игры": one, two, four

    // The player's aids: "Подсказка", "Выбрать игру...", "Статистика" and
    // the toolbar's hint button.
    QAction* Hint1 = nullptr;
    QAction* CanWin1 = nullptr;     // "Можно ли выиграть?"
    QAction* Resume1 = nullptr;     // "Продолжать начатую игру"
    QAction* AutoSuits1 = nullptr;  // "Убирать собранные масти"
    QAction* Animation1 = nullptr;  // "Анимация"
    QAction* FitCards1 = nullptr;   // "Карты по размеру окна"
    QAction* ChooseGame1 = nullptr;
    QAction* Statistics1 = nullptr;
    QAction* TB7 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form1Create();
    void createActions();
    void createMenus();
    void createTablePopup();
    void createToolBar();
    void createStatusBar();
    void createTable();
    void FormShow();
    void FormActivate();
    void FormResize();
    // The pictures of the empty places, at the table's density and zoom.
    void ShowBasePictures();
    void FormClose();
    // The temporary copies a write cut short left beside the player's files.
    void RemoveLeftovers();
    void readSettings();
    void writeSettings();
    // The choice of FitCardsClick alone, the table not laid out again.
    void SetFitCards(bool on);
    // The table panel takes the colours, gradient and brightness of the settings.
    void ShowTableColours();
    void createCards();
    // Makes the 104 card controls once, unless the window is closing.
    void MakeCards();
    // The control of card `number`, or nullptr outside 1..104 or once freed.
    TMCard* CardControl(int number) const;
    // Tells once why the card library is of no use ("c52.dll not found"),
    // then the window closes and the program ends.
    void CardLibraryMissing(const QString& message);
    QAction* commandAction(tarlen::Command command) const;
    // Every command drops a hint or a look at the game in progress before it runs.
    void CancelsHint(QAction* command);
    // The game on the table is kept for the next start, or forgotten when
    // there is none to keep; nothing while a game is being put back.
    void KeepGame();
    // The game kept at the last closing goes back on the table.
    void ResumeKeptGame();
    // Saved games: the save or open dialog (an empty name is Cancel) and the
    // replay of a loaded game with its progress bar.
    std::optional<QString> AskDealNumber();

    tarlen::TEngine engine_;
    QString settingsPath_;
    TSettings settings_;
    // Whether the window, at the scale it runs at, would fit its screen at `percent`.
    bool ScaleFitsScreen(int32_t percent) const;

    // The scale and the language choice in effect, stored when the window opened.
    int32_t scaleAtStart_ = 100;
    int32_t scaleInEffect_ = 0;  // 0: the stored one
    QString languageAtStart_ = kLanguageSystem;
    std::array<TMCard*, tarlen::kCardCount + 1> cards_{};
    std::array<QLabel*, tarlen::kPileCount + 1> images_{};  // Image1..Image19, one per pile
    qreal basesZoom_ = 0;  // the zoom their pictures were drawn for; 0 none yet
    std::array<QLabel*, 3> statusPanels_{};
    QToolBar* TBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The popup menu's look entries and "Настройки", by thumbnail index.
    std::array<QAction*, kThumbnailCount> popupByPicture_{};
    std::unique_ptr<TKeyboardPlay> keyboard_;
    TCardGlides* glides_ = nullptr;
    std::vector<int> dragCards_;  // the cards of the run picture shown
    std::unique_ptr<TSavedGames> savedGames_;
    QSet<QString> reportedMissingLibraries_;
    MessageHook messageHook_;
    QuestionHook questionHook_;
    NumberHook numberHook_;
    THint* hint_ = nullptr;
    TWinnableDeals* winnable_ = nullptr;
    TGameStatistics statistics_;
    TKeptGameFile keptGame_;
    bool resuming_ = false;  // a kept game is being put back
    // The kept game has been read (put back, or found damaged or missing):
    // until then the file is the player's last game, and nothing writes it.
    bool keptGameTaken_ = false;
    TWinCheck* winCheck_ = nullptr;
    bool thumbnailsQueued_ = false;
    bool cardLibraryMissing_ = false;
    bool cardsMade_ = false;
    QRect openedBounds_;  // the bounds the settings opened the window with
};
