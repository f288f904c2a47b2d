// Commands that start a game, and the settings dialog and what OK applies.
#include <QAction>

#include "MainWindow.h"
#include "PaintedPanel.h"

namespace {

void SetBit(uint16_t& word, uint16_t bit, bool on) { word = on ? (word | bit) : (word & ~bit); }

}  // namespace

void TForm1::Button2Click(tarlen::TDealMode mode) { engine_.Button2Click(mode); }

void TForm1::N3Click() {
    TRubValues values;
    values.Back = settings_.BGround;
    values.Commentary = MyWords();
    values.Table = Panel3->Color();
    values.GradientTop = Panel3->GradientStart();
    values.GradientBottom = Panel3->GradientEnd();
    values.Brightness = Panel3->Brightness();
    values.Library = settings_.DTDll;
    values.AskBeforeRestart = engine_.Rules() & tarlen::kAskBeforeRestart;
    values.NoDialogBeforeDeal = engine_.Rules() & tarlen::kNoSettingsBeforeDeal;
    values.WinnableOnly = settings_.WinnableOnly;
    values.Suits = settings_.Suits;
    const std::optional<TRubValues> chosen = RubDlg->Edit(values);
    if (!chosen) return;

    uint16_t rules = engine_.Rules();
    SetBit(rules, tarlen::kAskBeforeRestart, chosen->AskBeforeRestart);
    SetBit(rules, tarlen::kNoSettingsBeforeDeal, chosen->NoDialogBeforeDeal);
    settings_.Rules = tarlen::RulesToInt(rules);
    engine_.SetRules(rules);
    // From the next new game on; a restart deals the game's own cards again.
    // Before the winnable deals, which look for a deal of these suits.
    SetNextSuits(chosen->Suits);
    SetWinnableOnly(chosen->WinnableOnly);
    if (chosen->Back != settings_.BGround) {
        settings_.BGround = chosen->Back;
        SetBgAll(settings_.BGround);
    }
    settings_.GStart = chosen->GradientTop;
    settings_.GFin = chosen->GradientBottom;
    settings_.RBright = chosen->Brightness;
    settings_.DeskColor = chosen->Table;
    ShowTableColours();
    if (chosen->Library != settings_.DTDll) {
        settings_.DTDll = chosen->Library;
        if (settings_.DeskTop >= 1 && settings_.DeskTop <= 7) N4aClick(F[settings_.DeskTop]);
    }
    MakeMenuPictures(kAllPictures);
}
