#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>
#include <chrono>
#include <random>
#include <utility>

#include "AboutBox.h"
#include "AfterFirstFrame.h"
#include "Card.h"
#include "CardGlides.h"
#include "CardMouse.h"
#include "CardSaver.h"
#include "ChampionsDialog.h"
#include "ChampionsStore.h"
#include "Commands.h"
#include "CommentaryLine.h"
#include "DataFolders.h"
#include "DealChoice.h"
#include "DeckChoice.h"
#include "Fonts.h"
#include "GameKeeper.h"
#include "GameLessons.h"
#include "KeyboardKeys.h"
#include "KeyboardPlay.h"
#include "MessageBoxes.h"
#include "PaintedPanel.h"
#include "PlayerAids.h"
#include "PlayerOptions.h"
#include "SettingsDialog.h"
#include "Shuffle.h"
#include "SolverLink.h"
#include "Speech.h"
#include "StatisticsDialog.h"
#include "StatusPanels.h"
#include "TableAccessible.h"
#include "TableLooks.h"
#include "TableScale.h"
#include "TableView.h"
#include "TableZoom.h"
#include "WholeFile.h"

namespace {

const QColor kHintGreen(0, 255, 0);

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), engine_(*this) {
    setObjectName("Form1");
    setWindowTitle("Tarlen");
    const auto tell = [this](const QString& text) { ShowMessage(text); };
    table_ = std::make_unique<TTableView>(this, engine_);
    Panel3 = table_->Panel();
    Panel1 = table_->PicturePanel();
    setCentralWidget(Panel3);
    createCommentary();
    decks_ = std::make_unique<TDeckChoice>(*this);
    commands_ = std::make_unique<TCommands>(*this, Label2);
    status_ = std::make_unique<TStatusPanels>(statusBar());
    aids_ = std::make_unique<TPlayerAids>(engine_, table_->HintMarks(), Label2, this);
    deals_ = std::make_unique<TDealChoice>(engine_, this, Label2, tell);
    savedGames_ = std::make_unique<TSavedGames>(engine_,
                                                TSavedGames::Window{this,
                                                                    statusBar(),
                                                                    status_->Panel(0),
                                                                    status_->Panel(1),
                                                                    {Panel3, commands_->TBar1},
                                                                    commands_->Held()},
                                                tell);
    keeper_ = std::make_unique<TGameKeeper>(engine_, *savedGames_, Panel3, tell);
    looks_ = std::make_unique<TTableLooks>(Panel3, *commands_, tell);
    saver_ = std::make_unique<TCardSaver>(engine_, *table_);
    mouse_ = std::make_unique<TCardMouse>(engine_, *aids_);
    aids_->SetAnalyseOffer(commands_->AnalyseOffer);
    lessons_ = std::make_unique<TGameLessons>(*this);
    options_ = std::make_unique<TPlayerOptions>(*this);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, kHintGreen);
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
    SetDealJudge(SolverDealJudge(), std::random_device{}());
    createDialogs();
    Panel3->setMinimumSize(TableZoom::kFirstTable);
    setMinimumSize(SmallestSize());
    connect(&table_->Glides(), &TCardGlides::Landed, this, &TForm1::SayDealt);
}

TForm1::~TForm1() = default;

void TForm1::createCommentary() {
    Label2 = new TCommentaryLine(this);
    InstallCommentaryAccessibility(Label2);
    Label2->setObjectName("Label2");
    Label2->setFont(FontOf(kSansFamilies, 16));
    // On the toolbar's button-coloured ground a label would paint in the
    // button-text colour; the commentary keeps its own colour (MyWords).
    Label2->setForegroundRole(QPalette::WindowText);
    Label2->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Label2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TForm1::createDialogs() {
    // The dialogs live as long as the window, built when first used: they
    // cost more than the table, and the first frame shows none of them.
    RubDlg.SetMaker([this] {
        auto* settings = new TRubDlg(this);
        settings->OnCommentaryColor = [this](TColor color) { options_->SetMyWords(color); };
        return settings;
    });
    AboutBox.SetMaker([this] { return new TAboutBox(this); });
    Form5.SetMaker([this] {
        auto* champions = new TForm5(this);
        champions->SetMessageSink([this](QWidget*, const QString& text) { ShowMessage(text); });
        return champions;
    });
    StatDlg.SetMaker([this] { return new TStatDlg(this); });
}

void TForm1::SetSettingsPath(const QString& path) { options_->SetPath(path); }
void TForm1::SetStatisticsPath(const QString& path) { keeper_->Statistics().SetPath(path); }
void TForm1::SetKeptGamePath(const QString& path) { keeper_->KeptFile().SetPath(path); }
void TForm1::SetScaleInEffect(int32_t percent) { options_->SetScaleInEffect(percent); }
void TForm1::SetDealJudge(DealJudge judge, uint32_t seed) {
    deals_->SetDealJudge(std::move(judge), seed);
}
void TForm1::SetFileDialogHook(TSavedGames::FileDialogHook hook) {
    savedGames_->SetFileDialogHook(std::move(hook));
}

void TForm1::ShowMessage(const QString& text) {
    if (messageHook_) {
        messageHook_(text);
        return;
    }
    ShowGameMessage(this, text);
}

// --- the window's life ---

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A mouse action on the table ends keyboard play before the mouse acts.
    if (event->type() == QEvent::MouseButtonPress) engine_.HideCursor();
    // The layout follows the table's own size, which settles after the window's.
    if (watched == Panel3 && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    aids_->CancelAll();
    if (table_->Keyboard().Key(*event)) return;
    // U, R, H, D and A name keys, not letters: the Cyrillic letter on the
    // same key runs the same command.
    const int key = LayoutFreeKey(*event);
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The shortcuts take the Latin letters themselves; the same key under
    // another layout, or with Shift, reaches here and runs them as well.
    for (auto [letter, command] : {std::pair{Qt::Key_H, commands_->Hint1},
                                   {Qt::Key_D, commands_->Demo1},
                                   {Qt::Key_A, commands_->Analyse1}})
        if (!chord && key == letter) {
            command->trigger();
            return;
        }
    if (DesktopUndoRedo(*event, key)) return;
    const QString text = event->text();
    const char32_t typed = !chord && (key == Qt::Key_U || key == Qt::Key_R)
                               ? static_cast<char32_t>(key)
                               : (text.isEmpty() ? 0 : text.at(0).unicode());
    // While the card saver runs, a key only ends it.
    if (typed != 0 && !engine_.StopSaver()) {
        if (typed == U'u' || typed == U'U') commands_->Undo1->trigger();
        if (typed == U'r' || typed == U'R') commands_->Redo1->trigger();
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::DesktopUndoRedo(const QKeyEvent& event, int key) {
    // The desktop's keys, beside U and R and through the same commands:
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, under any keyboard layout.
    const Qt::KeyboardModifiers chord =
        event.modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    QAction* command = nullptr;
    if ((chord == Qt::ControlModifier && key == Qt::Key_Z) || event.matches(QKeySequence::Undo))
        command = commands_->Undo1;
    else if ((chord == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) ||
             (chord == Qt::ControlModifier && key == Qt::Key_Y) ||
             event.matches(QKeySequence::Redo))
        command = commands_->Redo1;
    if (!command) return false;
    command->trigger();
    return true;
}

void TForm1::FormShow() {
    if (ShowCount > 0) return;
    ++ShowCount;
    engine_.Open();
    Label2->clear();
    RemoveLeftovers();
    options_->Read();
    keeper_->Statistics().Load();
    // An unknown look falls back to colour.
    const uint8_t look = options_->Settings().DeskTop;
    options_->N4aClick(commands_->F[look < commands_->F.size() ? look : 0]);

    // The cards are not seen before a deal: they are made just after the
    // first frame, or at once should the game need one sooner, and the game
    // kept from the last time is put back with them, so that no game, however
    // long, holds back the window. The search for a winnable deal waits as
    // well: a new game would start it anyway.
    new AfterFirstFrame(
        windowHandle(),
        [this] {
            MakeCards();
            keeper_->Resume();
            options_->SetWinnableOnly(options_->Settings().WinnableOnly);
        },
        this);
    Panel3->installEventFilter(this);
    Panel3->setFocus();
    FormResize();  // with the empty places' pictures
}

void TForm1::RemoveLeftovers() {
    QStringList files = {options_->Path(), keeper_->Statistics().Path()};
    files << keeper_->KeptFile().AllPaths();
    const QString champions = Form5.Made() ? Form5->Folder() : tarlen::DefaultChampionsFolder();
    for (int suits : {1, 2, tarlen::kFourSuits})
        files << champions + '/' + tarlen::ChampionsFileName(suits);
    for (const QString& file : files) tarlen::RemoveLeftoverCopies(file);
}

void TForm1::FormActivate() {
    // The thumbnails are only seen in the popup menu: build them once the
    // window has had its turn to paint and has its cards (without them the
    // game ends), and once for a burst of activations.
    if (ShowCount <= 0 || !cardsMade_ || cardLibraryMissing_ || thumbnailsQueued_) return;
    thumbnailsQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        thumbnailsQueued_ = false;
        looks_->MakeMenuPictures(TTableLooks::kAllPictures);
    });
}

void TForm1::FormResize() { table_->Fit(options_->Settings().FitCards, ShowCount > 0); }

void TForm1::FormClose() {
    if (engine_.Closing() && !table_->CardsMade()) return;  // closed once already
    // Every search stops now, so the program ends with its window.
    aids_->CancelAll();
    deals_->Stop();
    keeper_->Close();
    engine_.Close();
    options_->Write();
}

void TForm1::MakeCards() {
    if (cardsMade_ || engine_.Closing()) return;
    cardsMade_ = true;
    const QString trouble = table_->MakeCards(*mouse_, this, options_->Settings().BGround);
    if (!trouble.isEmpty()) CardLibraryMissing(trouble);
    decks_->Start();
    if (isActiveWindow()) FormActivate();  // the thumbnails waited for the cards
}

void TForm1::CardLibraryMissing(const QString& message) {
    // The faces and the backs both find it missing: one message is enough.
    if (cardLibraryMissing_) return;
    cardLibraryMissing_ = true;
    ShowMessage(message);
    // The game cannot go on without its cards. The window closes from the
    // application's own loop, once the box is gone, and the program ends
    // with it: a close inside the box's loop, before the application's loop
    // runs, would leave the program waiting with no window.
    QTimer::singleShot(0, this, [this] {
        close();
        QCoreApplication::exit(1);
    });
}

// --- the commands ---

void TForm1::Button2Click(tarlen::TDealMode mode) { engine_.Button2Click(mode); }

void TForm1::TB5Click() { savedGames_->Save(); }

void TForm1::TB6Click() {
    savedGames_->Load();
    keeper_->Keep();  // the replay kept nothing while it ran
}

void TForm1::N2Click() {
    engine_.BrowseChampions();
    // The table of the game being played; with none, of the suits the next
    // one is dealt in.
    Form5->SetSuits(engine_.NoGame() ? engine_.NextSuits() : engine_.Suits());
    Form5->SetViewOnly(true);
    Form5->exec();
}

void TForm1::N5Click() { AboutBox->exec(); }

void TForm1::N20Click() {
    const QString help = QDir::toNativeSeparators(HelpPage());
    // A desktop with nothing to show a page with opens nothing: the player
    // is told, and where the page is, to open it by hand.
    if (!QFileInfo::exists(help)) {
        ShowMessage(tr("Справка не найдена: файла %1 нет.").arg(help));
        return;
    }
    const QUrl page = QUrl::fromLocalFile(HelpPage());
    const bool opened = urlOpener_ ? urlOpener_(page) : QDesktopServices::openUrl(page);
    if (!opened)
        ShowMessage(tr("Не удалось открыть справку: на этом компьютере нет программы, которая "
                       "показывает страницы HTML.\nСправка лежит здесь:\n%1")
                        .arg(help));
}

void TForm1::HintClick() {
    if (engine_.StopSaver()) return;  // the command only ends the card saver
    aids_->Hint().Start();
}

void TForm1::CanWinClick() {
    if (engine_.StopSaver()) return;  // the command only ends the card saver
    aids_->WinCheck().Start();
}

void TForm1::StatisticsClick() {
    StatDlg->SetStatistics(keeper_->Statistics().Counts());
    StatDlg->exec();
}

void TForm1::SetBgAll(int index) {
    const QString trouble = table_->SetBack(static_cast<uint8_t>(index));
    if (!trouble.isEmpty()) CardLibraryMissing(trouble);
}

// --- the window port ---

tarlen::CardPort* TForm1::GetCard(int number) {
    MakeCards();
    return table_->Card(number);
}

void TForm1::FreeCards() { table_->FreeCards(); }

int TForm1::TableWidth() const { return table_->Width(); }
int TForm1::TableHeight() const { return table_->Height(); }

void TForm1::ShowCounters(int32_t moves, int32_t undos) { status_->ShowCounters(moves, undos); }

void TForm1::ShowDeal(uint32_t number, int suits) { status_->ShowDeal(number, suits); }

void TForm1::SetStatusPanelWidth(int panel, int width) { status_->SetCounterWidth(panel, width); }

QSize TForm1::SmallestSize() const {
    // The table at its first size, with the menu bar, the toolbar and the
    // status bar around it, as the desktop's fonts make them; and room in
    // the status bar for the counters of a long game and the longest deal.
    const QSize parts = layout() ? layout()->totalMinimumSize() : QSize();
    return parts.expandedTo(QSize(status_->SmallestWidth(), 0)).expandedTo(kSmallestWindow);
}

int TForm1::StatusBarWidth() const { return statusBar()->width(); }

void TForm1::SetEnabled(tarlen::Command command, bool enabled) {
    if (QAction* a = commands_->Of(command)) a->setEnabled(enabled);
}

void TForm1::PlaceBase(int image, int x, int y) { table_->PlaceBase(image, x, y); }

bool TForm1::Ask(const QString& text) {
    if (questionHook_) return questionHook_(text);
    return AskGameQuestion(this, text);
}

bool TForm1::AskSure() { return Ask(tr("Возникает вопрос: Sure ?")); }

void TForm1::OpenSettings() { options_->N3Click(); }

void TForm1::ShowSpeech(int code) {
    // A fresh seed at every call, as the line always did.
    std::mt19937 random(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int r = std::uniform_int_distribution<int>(0, 99)(random);
    const std::optional<QString> text = SpeechText(code, r);
    if (!text) return;
    dealtWords_.clear();  // words waiting for the deal give way to newer ones
    // A deal is told once its cards lie on the table. The old game's words
    // go now, so that words said while the cards glide (an answer, a hint)
    // show they are newer, and the deal's words give way to them.
    if (code == tarlen::kSpeechDealt && table_->Glides().Enabled()) {
        Label2->clear();
        dealtWords_ = *text;
        QTimer::singleShot(0, this, [this] {
            if (!table_->Glides().Busy()) SayDealt();
        });
        return;
    }
    Label2->setText(*text);
}

void TForm1::SayDealt() {
    const QString words = std::exchange(dealtWords_, QString());
    if (!words.isEmpty() && Label2->text().isEmpty()) Label2->setText(words);
}

void TForm1::ProcessEvents() { QCoreApplication::processEvents(); }

void TForm1::ShowDragPicture(int x, int y, const std::vector<int>& cards) {
    table_->ShowDragPicture(x, y, cards);
}
void TForm1::MoveDragPicture(int x, int y) { table_->MoveDragPicture(x, y); }
void TForm1::HideDragPicture() { table_->HideDragPicture(); }

void TForm1::ShowWin() { saver_->ShowWin(); }

void TForm1::ShowChampions(int32_t result) {
    if (!keeper_->PlayersGame()) {
        Label2->setText(
            tr("Эта победа не твоя: партию доигрывал или разбирал компьютер, и в "
               "таблицу чемпионов она не идёт"));
        return;
    }
    Form5->SetSuits(engine_.Suits());
    Form5->SetNewResult(result);
    Form5->SetViewOnly(false);
    Form5->exec();
}

void TForm1::CursorChanged() {
    if (table_) table_->Keyboard().MarkChanged();
}

void TForm1::SayNotThere(int column) {
    Label2->setText(tr("В столбец %1 это не положишь").arg(column));
}

uint32_t TForm1::NewDealNumber() { return deals_->NewDealNumber(); }

void TForm1::GameChanged(tarlen::GameEvent event) {
    aids_->TableChanged();
    keeper_->GameChanged(event);
    AnnounceTable(Panel3, false);
}
