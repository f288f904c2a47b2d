#pragma once
// The main window: the table with its 104 cards, the toolbar, the status bar
// and both menus. It owns the one engine, is the engine's window port, and
// is made of parts, each a class of its own:
//
//   TTableView      the table: cards, zoom, glides, drag picture, marks
//   TCommands       one QAction per command, in the menus and on the toolbar
//   TPlayerOptions  the options and the settings file
//   TPlayerAids     the hint, "Можно ли выиграть?", the demonstration and
//                   the analysis of a game
//   TGameLessons    the demonstration's and the analysis' commands
//   TDealChoice     a chosen deal number, and deals proven winnable
//   TSavedGames     saved games on disk and their replay
//   TGameKeeper     the game kept over a restart, and the statistics
//   TTableLooks     the table's ten looks and the popup's thumbnails
//   TCardSaver      the card saver
//   TCardMouse      the mouse on the cards, told the engine

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "Engine.h"
#include "OnFirstUse.h"
#include "SavedGames.h"
#include "WinnableDeals.h"

class QKeyEvent;
class QLabel;
class QUrl;
class TAboutBox;
class TCardMouse;
class TCardSaver;
class TCommands;
class TDeckChoice;
class TDealChoice;
class TForm5;
class TGameKeeper;
class TGameLessons;
class TOrvPanel;
class TPictPanel;
class TPlayerAids;
class TPlayerOptions;
class TRubDlg;
class TStatDlg;
class TStatusPanels;
class TTableLooks;
class TTableView;

class TForm1 : public QMainWindow, public tarlen::WindowPort {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    tarlen::TEngine& Engine() { return engine_; }
    TTableView& Table() { return *table_; }
    TCommands& Commands() { return *commands_; }
    TPlayerOptions& Options() { return *options_; }
    TPlayerAids& Aids() { return *aids_; }
    TDealChoice& Deals() { return *deals_; }
    TSavedGames& SavedGames() { return *savedGames_; }
    TGameKeeper& Keeper() { return *keeper_; }
    TTableLooks& Looks() { return *looks_; }
    TCardSaver& Saver() { return *saver_; }
    TGameLessons& Lessons() { return *lessons_; }
    TDeckChoice& Decks() { return *decks_; }

    // Where the player's files live; tests point them at a temporary folder.
    void SetSettingsPath(const QString& path);
    void SetStatisticsPath(const QString& path);
    void SetKeptGamePath(const QString& path);
    // The scale the window runs at, when the stored one did not fit the
    // screen; the player is told at the first showing.
    void SetScaleInEffect(int32_t percent);
    // What proves a deal winnable and the seed of the numbers it is given;
    // tests give their own.
    void SetDealJudge(DealJudge judge, uint32_t seed);

    // Modal boxes and the file dialogs go through here so tests can answer
    // them; an empty file name is Cancel.
    using MessageHook = std::function<void(const QString& text)>;
    using QuestionHook = std::function<bool(const QString& text)>;
    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    void SetQuestionHook(QuestionHook hook) { questionHook_ = std::move(hook); }
    void SetFileDialogHook(TSavedGames::FileDialogHook hook);
    // How the help page reaches the desktop (QDesktopServices unless
    // replaced); false when nothing opened it.
    using UrlOpener = std::function<bool(const QUrl& url)>;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void ShowMessage(const QString& text);
    // A question with Yes and No, through the question hook; true for Yes.
    bool Ask(const QString& text);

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
    // Save and load.
    void TB5Click();
    void TB6Click();
    // The champions table, the About box and the help pages.
    void N2Click();
    void N5Click();
    void N20Click();
    // The hint and "Можно ли выиграть?".
    void HintClick();
    void CanWinClick();
    void StatisticsClick();
    // Every card takes back design `index`.
    void SetBgAll(int index);
    // The table's size, or whether the cards fit it, changed.
    void FormResize();

    int32_t ShowCount = 0;
    // The components by their established names.
    TOrvPanel* Panel3 = nullptr;
    TPictPanel* Panel1 = nullptr;
    QLabel* Label2 = nullptr;  // the commentary line
    // The dialogs, built when first used.
    OnFirstUse<TRubDlg> RubDlg;
    OnFirstUse<TAboutBox> AboutBox;
    OnFirstUse<TForm5> Form5;
    OnFirstUse<TStatDlg> StatDlg;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCommentary();
    void createDialogs();
    // The smallest size at which the table keeps its first size and the
    // toolbar and the status bar fit whole beside it.
    QSize SmallestSize() const;
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y run Undo and Redo; false for any other
    // key (`key` as the layout-free key names it).
    bool DesktopUndoRedo(const QKeyEvent& event, int key);
    void FormShow();
    // The words of a new deal, once its glides have ended.
    void SayDealt();
    void FormActivate();
    void FormClose();
    // The temporary copies a write cut short left beside the player's files.
    void RemoveLeftovers();
    // Makes the 104 card controls once, unless the window is closing.
    void MakeCards();
    // Tells once why the card library is of no use ("c52.dll not found"),
    // then the window closes and the program ends.
    void CardLibraryMissing(const QString& message);

    tarlen::TEngine engine_;
    std::unique_ptr<TTableView> table_;
    std::unique_ptr<TCommands> commands_;
    std::unique_ptr<TPlayerAids> aids_;
    std::unique_ptr<TDealChoice> deals_;
    std::unique_ptr<TSavedGames> savedGames_;
    std::unique_ptr<TGameKeeper> keeper_;
    std::unique_ptr<TTableLooks> looks_;
    std::unique_ptr<TCardSaver> saver_;
    std::unique_ptr<TCardMouse> mouse_;
    std::unique_ptr<TGameLessons> lessons_;
    std::unique_ptr<TPlayerOptions> options_;
    std::unique_ptr<TDeckChoice> decks_;
    std::unique_ptr<TStatusPanels> status_;
    MessageHook messageHook_;
    QuestionHook questionHook_;
    UrlOpener urlOpener_;
    // The deal's words, waiting for its cards to land; any words said before
    // then are newer, and stay.
    QString dealtWords_;
    bool thumbnailsQueued_ = false;
    bool cardLibraryMissing_ = false;
    bool cardsMade_ = false;
};
