#pragma once
// The settings dialog ("Настроечки"): card back, commentary colour, table
// colour, gradient colours, rainbow brightness, background library, the two
// rule options, winnable deals only and the suits of the next game, with
// live previews.
//
// The main window creates it once and shows it from its settings command:
//     if (const std::optional<TRubValues> chosen = RubDlg->Edit(values)) apply *chosen;
// Each showing fills every control from the values last given, so what a
// cancelled showing changed is gone next time; only the commentary colour is
// told at once (OnCommentaryColor) and stays even after Cancel.

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "ColourButton.h"
#include "DeckCatalogue.h"
#include "PaintedPanel.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

// What the dialog shows, and what OK gives back.
struct TRubValues {
    std::uint8_t Back = 0;            // the card back 0..4; any other frames none
    TColor Commentary = clBlack;      // "Мои слова"
    TColor Table = clBtnFace;         // "Цвет стола"
    TColor GradientTop = clBlack;     // "Верх"
    TColor GradientBottom = clBlack;  // "Низ"
    int Brightness = 0;               // of the rainbow, -10..10
    QString Library;                  // the table picture library, a bare file name
    bool AskBeforeRestart = false;    // "Вопрос при рестарте"
    bool NoDialogBeforeDeal = false;  // "Не показывать это окно перед новой игрой"
    bool WinnableOnly = false;  // "Только выигрышные раскладки"
    int Suits = 4;              // "Масти": 1, 2 or 4
    QString Deck;               // "Колода": the chosen deck's path; empty our own
    bool DeckBack = false;      // "Рубашка колоды": the deck's back over ours
    bool operator==(const TRubValues&) const = default;
};

class TRubDlg : public QDialog {
    Q_OBJECT
public:
    // A picture library opened for one operation: its pictures by name
    // (a null image for one it lacks). The opener gets a bare file name and
    // gives nothing when that library cannot be loaded.
    using PictureLookup = std::function<QImage(const QString& name)>;
    using LibraryOpener = std::function<std::optional<PictureLookup>(const QString& bareName)>;
    // Opens libraries through PictureLibrary::Load.
    static std::optional<PictureLookup> OpenPictureLibrary(const QString& bareName);

    explicit TRubDlg(QWidget* parent = nullptr);
    // Tests give the dialog pictures without library files.
    void SetLibraryOpener(LibraryOpener opener) { openLibrary_ = std::move(opener); }
    // The decks listed at each showing, our own first.
    using DeckLister = std::function<QList<DeckEntry>()>;
    void SetDeckLister(DeckLister lister) { listDecks_ = std::move(lister); }

    // Shows the dialog modally, starting from `values`: what the player
    // chose with OK, or nothing.
    std::optional<TRubValues> Edit(const TRubValues& values);
    // The values the next showing starts from.
    void SetValues(const TRubValues& values) { values_ = values; }
    // What the controls hold now.
    TRubValues Values() const;
    // The commentary colour, told as soon as the player picks one.
    std::function<void(TColor color)> OnCommentaryColor;

    // The back picked in this showing; set from the values at each showing.
    std::uint8_t ChosenBack = 0;

    // The controls, by their component names.
    QFrame* GB5;
    QLabel* Label1;
    std::array<QLabel*, 5> Images;  // Image1 .. Image5, Tag 0 .. 4
    QFrame* Bevel3;
    TColBtn* ColBtn1;
    QCheckBox* RBox2;
    QCheckBox* WinnableBox;  // "Только выигрышные раскладки"
    QGroupBox* gb8;
    TOrvPanel* TestPanel3;
    TColBtn* ColBtn2;
    QGroupBox* GB7;
    TOrvPanel* TestPanel2;
    QSlider* Brig;
    QLabel* Label2;
    QGroupBox* GB6;
    TColBtn* ColBtn5;
    TOrvPanel* TestPanel1;
    TColBtn* ColBtn6;
    QGroupBox* GB9;
    QLabel* Label3;
    QPushButton* Button1;
    QGroupBox* SuitsBox;                        // "Масти": the suits of the next new game
    std::array<QRadioButton*, 3> SuitsButtons;  // one, two, four suits
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QFrame* Bevel1;
    QCheckBox* RBox10;
    QGroupBox* DeckGroup;  // "Колода": the deck list and whether its back is shown
    QComboBox* DeckList;
    QCheckBox* DeckBackBox;
    // The library chooser, made at its first use.
    QFileDialog* OpenDialog1();

    void FormActivate();
    void Image3Click(QLabel* sender);
    void ColBtn1ColorChange();
    void ColBtn2ColorChange();
    void ColBtn5ColorChange();
    void ColBtn6ColorChange();
    void BrigChange();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFileDialog* openDialog_ = nullptr;
    void CreateControls();
    void FormCreate();
    void FrameBack(QLabel* image);
    void ShowMessage(const QString& text);
    int Suits() const;
    void SetSuits(int suits);
    void ListDecks(const QString& chosen);

    TRubValues values_;
    LibraryOpener openLibrary_ = &TRubDlg::OpenPictureLibrary;
    DeckLister listDecks_;
};
