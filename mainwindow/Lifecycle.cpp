// The main window's life: first showing, activation, resize, closing, the
// settings file, the card controls, and its small commands.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <array>

#include "AboutBox.h"
#include "AfterFirstFrame.h"
#include "Card.h"
#include "CardPictures.h"
#include "ChampionsDialog.h"
#include "ChampionsStore.h"
#include "Colors.h"
#include "DataFolders.h"
#include "KeyboardKeys.h"
#include "KeyboardPlay.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "ProgramPictures.h"
#include "TableScale.h"
#include "WholeFile.h"
#include "WindowPlacement.h"

namespace {
// How the player's messages name tarlen.ini.
QString SettingsFileWords() { return QCoreApplication::translate("TForm1", "Файл настроек"); }
}  // namespace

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
    hint_->Cancel();
    winCheck_->Cancel();
    if (keyboard_->Key(*event)) return;
    // U, R and H name keys, not letters: the Cyrillic letter on the same key
    // undoes, redoes and asks for a hint too.
    const int key = LayoutFreeKey(*event);
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!chord && key == Qt::Key_H) {
        // The hint's shortcut takes the Latin h itself; the same key under
        // another layout, or with Shift, reaches here and asks as well.
        Hint1->trigger();
        return;
    }
    const QString text = event->text();
    if (!chord && (key == Qt::Key_U || key == Qt::Key_R))
        engine_.FormKeyPress(static_cast<char32_t>(key));
    else if (!text.isEmpty())
        engine_.FormKeyPress(text.at(0).unicode());
    QMainWindow::keyPressEvent(event);
}

void TForm1::FormShow() {
    if (ShowCount > 0) return;
    ++ShowCount;
    engine_.Open();
    Label2->clear();
    RemoveLeftovers();
    readSettings();
    statistics_.Load();
    // An unknown look falls back to colour.
    N4aClick(settings_.DeskTop < F.size() ? F[settings_.DeskTop] : F[0]);

    // The cards are not seen before a deal: they are made just after the
    // first frame, or at once should the game need one sooner, and the game
    // kept from the last time is put back with them, so that no game, however
    // long, holds back the window. The search for a winnable deal waits as
    // well: a new game would start it anyway.
    new AfterFirstFrame(
        windowHandle(),
        [this] {
            MakeCards();
            ResumeKeptGame();
            SetWinnableOnly(settings_.WinnableOnly);
        },
        this);
    Panel3->installEventFilter(this);
    Panel3->setFocus();
    FormResize();  // with the empty places' pictures
}

void TForm1::RemoveLeftovers() {
    QStringList files = {settingsPath_, statistics_.Path(), keptGame_.Path()};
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
        MakeMenuPictures(kAllPictures);
    });
}

void TForm1::ShowBasePictures() {
    // Three pictures for nineteen bases, each decoded once and shared, as
    // sharp as the table's zoom makes them.
    const char* bases[] = {nullptr, "BASES", "TARGET", "ALLMAST"};
    basesZoom_ = TableZoom::Of(Panel3).Factor();
    const qreal density = Panel3->devicePixelRatioF() * basesZoom_;
    std::array<QPixmap, 4> pictures;
    for (int n = 1; n <= tarlen::kPileCount; ++n) {
        const int kind = n <= tarlen::kLastColumn ? 1 : (n <= tarlen::kLastSlot ? 2 : 3);
        if (pictures[kind].isNull())
            pictures[kind] = QPixmap::fromImage(ProgramPicture(bases[kind], density));
        images_[n]->setPixmap(pictures[kind]);
    }
}

void TForm1::FormResize() {
    // The cards grow with the table, or keep their size.
    const qreal zoom = settings_.FitCards ? TableZoom::Fitted(Panel3->size()) : 1;
    TableZoom::Set(Panel3, zoom);
    if (ShowCount > 0 && zoom != basesZoom_) ShowBasePictures();
    engine_.RelayOut();
}

void TForm1::FormClose() {
    if (engine_.Closing() && cards_[1] == nullptr) return;  // closed once already
    // Every search stops now, so the program ends with its window.
    hint_->Cancel();
    winCheck_->Cancel();
    if (winnable_) winnable_->Stop();
    // A game kept for the next start goes on there; one that is not is lost.
    // Closed before the kept game was read, the window leaves it be.
    if (settings_.Resume && !engine_.NoGame()) {
        KeepGame();
    } else {
        statistics_.Leave();
        if (keptGameTaken_) keptGame_.Forget();
    }
    engine_.Close();
    writeSettings();
}

void TForm1::ScaleClick(int32_t percent) {
    const int32_t before = settings_.Scale;
    settings_.Scale = ValidTableScale(percent);
    if (settings_.Scale != before && settings_.Scale != scaleAtStart_)
        ShowMessage(ScaleFitsScreen(settings_.Scale) ? ScaleAtNextStart()
                                                     : ScaleWillNotFit(settings_.Scale));
}

bool TForm1::ScaleFitsScreen(int32_t percent) const {
    const QScreen* screen = this->screen();
    if (!screen) return true;
    // In device pixels, which the scale does not change.
    const qreal ratio = screen->devicePixelRatio();
    const QSize frame = frameGeometry().size() - geometry().size();
    return ScaleFits(percent, screen->availableGeometry().size() * ratio,
                     ratio * 100.0 / scaleAtStart_, frame * ratio);
}

void TForm1::LanguageClick(const QString& choice) {
    const QString before = settings_.Language;
    settings_.Language = ValidLanguage(choice);
    if (settings_.Language != before && settings_.Language != languageAtStart_)
        ShowMessage(LanguageAtNextStart());
}

void TForm1::readSettings() {
    const SettingsFile file(settingsPath_);
    const SettingsRead read = file.Load();
    settings_ = read.Settings;
    const TSettings& s = settings_;
    if (read.Damaged) {
        // Kept aside now, so the file written at closing cannot cost the
        // player what is left in it; should that fail, closing tries again.
        const QString kept = tarlen::KeepAside(file.Path(), nullptr);
        if (!kept.isEmpty()) ShowMessage(tarlen::KeptAsideText(SettingsFileWords(), kept));
    }
    // Only the options word's 16 bits are options; they are what is kept.
    settings_.Rules = tarlen::RulesToInt(tarlen::IntToRules(s.Rules));
    engine_.SetRules(tarlen::IntToRules(s.Rules));
    ShowTableColours();
    SetMyWords(s.MyWords);
    Resume1->setChecked(s.Resume);
    AutoSuits1->setChecked(s.AutoSuits);
    engine_.SetAutoSuits(s.AutoSuits);
    AnimationClick(s.Animation);
    SetFitCards(s.FitCards);  // the table is laid out once the window shows
    SetNextSuits(s.Suits);
    if (scaleInEffect_ != 0 && scaleInEffect_ != s.Scale) {
        // The stored scale did not fit this screen: the one in effect is kept.
        ShowMessage(ScaleDidNotFit(s.Scale, scaleInEffect_));
        settings_.Scale = scaleInEffect_;
    }
    scaleAtStart_ = s.Scale;
    languageAtStart_ = s.Language;
    CheckLanguage(LanguageItems, s.Language);
    for (size_t i = 0; i < kTableScales.size(); ++i)
        if (kTableScales[i] == s.Scale) ScaleItems[i]->setChecked(true);
    // A hand-edited or foreign file may hold any bounds; the window opens on
    // the screen and no larger than it, and those are the bounds written back.
    PlaceOnScreen(this, s.Left, s.Top, s.Width, s.Height);
    openedBounds_ = geometry();
    if ((s.State & 0xFF) == 2) setWindowState(Qt::WindowMaximized);
}

void TForm1::ShowTableColours() {
    Panel3->SetColor(settings_.DeskColor);
    Panel3->SetGradientEnd(settings_.GFin);
    Panel3->SetGradientStart(settings_.GStart);
    Panel3->SetBrightness(settings_.RBright);
}

void TForm1::writeSettings() {
    TSettings s = settings_;
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    // A window that never reached the screen (closed at start for want of its
    // cards) has no settled size of its own yet: it keeps the one it opened with.
    const bool onScreen = windowHandle() != nullptr && windowHandle()->isExposed();
    const QRect bounds = !onScreen                    ? openedBounds_
                         : normalGeometry().isValid() ? normalGeometry()
                                                      : geometry();
    s.Left = bounds.left();
    s.Top = bounds.top();
    s.Width = bounds.width();
    s.Height = bounds.height();
    s.State =
        windowState() & Qt::WindowMinimized ? 1 : (windowState() & Qt::WindowMaximized ? 2 : 0);
    const SettingsWritten written = SettingsFile(settingsPath_).Write(s, normal);
    if (!written.KeptAside.isEmpty())
        ShowMessage(tarlen::KeptAsideText(SettingsFileWords(), written.KeptAside));
    if (!written.Error.isEmpty())
        ShowMessage(tarlen::WriteFailedText(settingsPath_, written.Error));
}

void TForm1::createCards() {
    for (int n = 1; n <= tarlen::kCardCount; ++n) {
        auto* card = new TMCard(Panel3);
        card->setObjectName(QString("Card%1").arg(n));
        card->SetTag(n);
        card->Place((TableWidth() - tarlen::kCardWidth) / 2, tarlen::kOffTable);
        card->OnBeginMove = [this](TMCard* c, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                   int y) {
            hint_->Cancel();  // a drag is a command too
            winCheck_->Cancel();
            engine_.MCard1BeginMove(c->Tag(), x, y);
        };
        card->OnInMove = [this](TMCard*, Qt::KeyboardModifiers, int x, int y) {
            engine_.MCard1InMove(x, y);
        };
        card->OnEndMove = [this](TMCard*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            engine_.MCard1EndMove(x, y);
        };
        card->OnDoubleClick = [this](TMCard* c) {
            hint_->Cancel();  // a double-click is a command too
            winCheck_->Cancel();
            engine_.AutoMove(c->Tag());
        };
        card->installEventFilter(this);
        card->SetGlides(glides_);
        cards_[n] = card;
    }
    const QString trouble = LoadFaces([this](int n) -> TCard* { return CardControl(n); });
    if (!trouble.isEmpty()) CardLibraryMissing(trouble);
}

void TForm1::MakeCards() {
    if (cardsMade_ || engine_.Closing()) return;
    cardsMade_ = true;
    // The faces and the back from one reading of the card library.
    const CardLibraryShared oneReading;
    createCards();
    SetBgAll(settings_.BGround);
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

TMCard* TForm1::CardControl(int number) const {
    return number >= 1 && number <= tarlen::kCardCount ? cards_[number] : nullptr;
}

void TForm1::FreeCards() {
    for (int n = 1; n <= tarlen::kCardCount; ++n) {
        delete cards_[n];
        cards_[n] = nullptr;
    }
}

void TForm1::SetBgAll(int index) {
    const QString trouble =
        LoadBacks([this](int n) -> TCard* { return CardControl(n); }, static_cast<uint8_t>(index));
    if (!trouble.isEmpty()) CardLibraryMissing(trouble);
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
    const QString help = HelpPage();
    if (QFileInfo::exists(help)) QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}
