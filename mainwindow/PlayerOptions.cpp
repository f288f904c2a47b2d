#include "PlayerOptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "CardGlides.h"
#include "Colors.h"
#include "Commands.h"
#include "DealChoice.h"
#include "DeckChoice.h"
#include "GameKeeper.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "SettingsDialog.h"
#include "TableLooks.h"
#include "TableView.h"
#include "WholeFile.h"
#include "WindowPlacement.h"

namespace {

// How the player's messages name tarlen.ini.
QString SettingsFileWords() { return QCoreApplication::translate("TForm1", "Файл настроек"); }

void SetBit(uint16_t& word, uint16_t bit, bool on) { word = on ? (word | bit) : (word & ~bit); }

}  // namespace

TPlayerOptions::TPlayerOptions(TForm1& form) : form_(form), path_(SettingsFile::DefaultPath()) {}

void TPlayerOptions::Read() {
    const SettingsFile file(path_);
    const SettingsRead read = file.Load();
    settings_ = read.Settings;
    const TSettings& s = settings_;
    if (read.Damaged) {
        // Kept aside now, so the file written at closing cannot cost the
        // player what is left in it; should that fail, closing tries again.
        const QString kept = tarlen::KeepAside(file.Path(), nullptr);
        if (!kept.isEmpty()) form_.ShowMessage(tarlen::KeptAsideText(SettingsFileWords(), kept));
    }
    tarlen::TEngine& engine = form_.Engine();
    TCommands& commands = form_.Commands();
    // Only the options word's 16 bits are options; they are what is kept.
    settings_.Rules = tarlen::RulesToInt(tarlen::IntToRules(s.Rules));
    engine.SetRules(tarlen::IntToRules(s.Rules));
    form_.Table().ShowColours(s);
    SetMyWords(s.MyWords);
    commands.Resume1->setChecked(s.Resume);
    form_.Keeper().SetResume(s.Resume, false);
    commands.AutoSuits1->setChecked(s.AutoSuits);
    engine.SetAutoSuits(s.AutoSuits);
    AnimationClick(s.Animation);
    SetFitCards(s.FitCards);  // the table is laid out once the window shows
    SetNextSuits(s.Suits);
    // The search for a winnable deal waits for the first frame.
    form_.Deals().SetWinnableOnly(s.WinnableOnly, false);
    form_.Looks().SetLibrary(s.DTDll);
    if (scaleInEffect_ != 0 && scaleInEffect_ != s.Scale) {
        // The stored scale did not fit this screen: the one in effect is kept.
        form_.ShowMessage(ScaleDidNotFit(s.Scale, scaleInEffect_));
        settings_.Scale = scaleInEffect_;
    }
    scaleAtStart_ = s.Scale;
    languageAtStart_ = s.Language;
    CheckLanguage(commands.LanguageItems, s.Language);
    for (size_t i = 0; i < kTableScales.size(); ++i)
        if (kTableScales[i] == s.Scale) commands.ScaleItems[i]->setChecked(true);
    // A hand-edited or foreign file may hold any bounds; the window opens on
    // the screen and no larger than it, and those are the bounds written back.
    PlaceOnScreen(&form_, s.Left, s.Top, s.Width, s.Height);
    openedBounds_ = form_.geometry();
    if ((s.State & 0xFF) == 2) form_.setWindowState(Qt::WindowMaximized);
}

void TPlayerOptions::Write() {
    TSettings s = settings_;
    const Qt::WindowStates state = form_.windowState();
    const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized));
    // A window that never reached the screen (closed at start for want of its
    // cards) has no settled size of its own yet: it keeps the one it opened with.
    const bool onScreen = form_.windowHandle() != nullptr && form_.windowHandle()->isExposed();
    const QRect bounds = !onScreen                          ? openedBounds_
                         : form_.normalGeometry().isValid() ? form_.normalGeometry()
                                                            : form_.geometry();
    s.Left = bounds.left();
    s.Top = bounds.top();
    s.Width = bounds.width();
    s.Height = bounds.height();
    s.State = state & Qt::WindowMinimized ? 1 : (state & Qt::WindowMaximized ? 2 : 0);
    const SettingsWritten written = SettingsFile(path_).Write(s, normal);
    if (!written.KeptAside.isEmpty())
        form_.ShowMessage(tarlen::KeptAsideText(SettingsFileWords(), written.KeptAside));
    if (!written.Error.isEmpty()) form_.ShowMessage(tarlen::WriteFailedText(path_, written.Error));
}

void TPlayerOptions::N3Click() {
    const TOrvPanel& table = *form_.Table().Panel();
    tarlen::TEngine& engine = form_.Engine();
    TRubValues values;
    values.Back = settings_.BGround;
    values.Commentary = settings_.MyWords;
    values.Table = table.Color();
    values.GradientTop = table.GradientStart();
    values.GradientBottom = table.GradientEnd();
    values.Brightness = table.Brightness();
    values.Library = settings_.DTDll;
    values.AskBeforeRestart = engine.Rules() & tarlen::kAskBeforeRestart;
    values.NoDialogBeforeDeal = engine.Rules() & tarlen::kNoSettingsBeforeDeal;
    values.WinnableOnly = settings_.WinnableOnly;
    values.Suits = settings_.Suits;
    values.Deck = settings_.Deck;
    values.DeckBack = settings_.DeckBack;
    TDeckChoice& decks = form_.Decks();
    form_.RubDlg->SetDeckLister(
        [&decks] { return ListDecks(decks.DeckFolderList(), decks.Languages()); });
    const std::optional<TRubValues> chosen = form_.RubDlg->Edit(values);
    if (!chosen) return;

    uint16_t rules = engine.Rules();
    SetBit(rules, tarlen::kAskBeforeRestart, chosen->AskBeforeRestart);
    SetBit(rules, tarlen::kNoSettingsBeforeDeal, chosen->NoDialogBeforeDeal);
    settings_.Rules = tarlen::RulesToInt(rules);
    engine.SetRules(rules);
    // From the next new game on; a restart deals the game's own cards again.
    // Before the winnable deals, which look for a deal of these suits.
    SetNextSuits(chosen->Suits);
    SetWinnableOnly(chosen->WinnableOnly);
    if (chosen->Deck != settings_.Deck || chosen->DeckBack != settings_.DeckBack)
        decks.Choose(chosen->Deck, chosen->DeckBack);
    if (chosen->Back != settings_.BGround) {
        settings_.BGround = chosen->Back;
        form_.SetBgAll(settings_.BGround);
    }
    settings_.GStart = chosen->GradientTop;
    settings_.GFin = chosen->GradientBottom;
    settings_.RBright = chosen->Brightness;
    settings_.DeskColor = chosen->Table;
    form_.Table().ShowColours(settings_);
    if (chosen->Library != settings_.DTDll) {
        SetDTDll(chosen->Library);
        if (settings_.DeskTop >= 1 && settings_.DeskTop <= 7)
            N4aClick(form_.Commands().F[settings_.DeskTop]);
    }
    form_.Looks().MakeMenuPictures(TTableLooks::kAllPictures);
}

void TPlayerOptions::N4aClick(QAction* entry) {
    if (!entry) return;
    form_.Engine().StopSaver();
    entry->setChecked(true);
    const int look = entry->data().toInt();
    settings_.DeskTop = static_cast<uint8_t>(look);
    form_.Looks().Show(look);
}

void TPlayerOptions::ResumeClick(bool on) {
    settings_.Resume = on;
    form_.Commands().Resume1->setChecked(on);
    form_.Keeper().SetResume(on, true);
}

void TPlayerOptions::AutoSuitsClick(bool on) {
    settings_.AutoSuits = on;
    form_.Commands().AutoSuits1->setChecked(on);
    form_.Engine().SetAutoSuits(on);
}

void TPlayerOptions::AnimationClick(bool on) {
    settings_.Animation = on;
    form_.Commands().Animation1->setChecked(on);
    form_.Engine().SetAnimation(on);
    form_.Table().Glides().SetEnabled(on);
}

void TPlayerOptions::FitCardsClick(bool on) {
    SetFitCards(on);
    form_.FormResize();
}

void TPlayerOptions::SetFitCards(bool on) {
    settings_.FitCards = on;
    form_.Commands().FitCards1->setChecked(on);
    form_.Engine().SetFitColumns(on);
}

void TPlayerOptions::SetNextSuits(int suits) {
    settings_.Suits = tarlen::ValidSuits(suits);
    form_.Engine().SetSuits(settings_.Suits);
    form_.Commands().CheckSuits(settings_.Suits);
}

void TPlayerOptions::SetWinnableOnly(bool on) {
    settings_.WinnableOnly = on;
    form_.Deals().SetWinnableOnly(on);
}

void TPlayerOptions::ScaleClick(int32_t percent) {
    const int32_t before = settings_.Scale;
    settings_.Scale = ValidTableScale(percent);
    if (settings_.Scale != before && settings_.Scale != scaleAtStart_)
        form_.ShowMessage(ScaleFitsScreen(settings_.Scale) ? ScaleAtNextStart()
                                                           : ScaleWillNotFit(settings_.Scale));
}

bool TPlayerOptions::ScaleFitsScreen(int32_t percent) const {
    const QScreen* screen = form_.screen();
    if (!screen) return true;
    // In device pixels, which the scale does not change.
    const qreal ratio = screen->devicePixelRatio();
    const QSize frame = form_.frameGeometry().size() - form_.geometry().size();
    return ScaleFits(percent, screen->availableGeometry().size() * ratio,
                     ratio * 100.0 / scaleAtStart_, frame * ratio);
}

void TPlayerOptions::LanguageClick(const QString& choice) {
    const QString before = settings_.Language;
    settings_.Language = ValidLanguage(choice);
    if (settings_.Language != before && settings_.Language != languageAtStart_)
        form_.ShowMessage(LanguageAtNextStart());
}

void TPlayerOptions::SetMyWords(uint32_t color) {
    settings_.MyWords = color;
    QLabel* commentary = form_.Label2;
    QPalette words = commentary->palette();
    words.setColor(QPalette::WindowText, ToQColor(color));
    commentary->setPalette(words);
}

void TPlayerOptions::SetDTDll(const QString& library) {
    settings_.DTDll = library;
    form_.Looks().SetLibrary(library);
}
