#include "SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "CardCode.h"
#include "DataFolders.h"
#include "Fonts.h"
#include "LibraryNames.h"
#include "MessageBoxes.h"
#include "Model.h"
#include "PictureLibrary.h"
#include "WindowPlacement.h"

namespace {

// Client area and the design sizes that the layout of FormCreate starts from.
constexpr int kSuitsBoxHeight = 38, kDeckBoxHeight = 46;
constexpr int kClientWidth = 392, kClientHeight = 377 + kDeckBoxHeight + 6;
constexpr int kBackWidth = tarlen::kCardWidth, kBackHeight = tarlen::kCardHeight;
constexpr int kMargin = 6;       // between neighbouring controls
constexpr int kBevelMargin = 6;  // Bevel3 around the chosen back
constexpr QSize kGradientBox(70, 146), kRainbowBox(92, 146), kTableBox(70, 84);
constexpr int kLibraryBoxHeight = 56;
constexpr int kBottomStrip = 19;
constexpr QSize kDialogButton(75, 25);

QString BrightnessText(int position) {
    return QCoreApplication::translate("TRubDlg", "Яркость:%1").arg(position);
}

int RightOf(const QWidget* widget) { return widget->x() + widget->width(); }
int BottomOf(const QWidget* widget) { return widget->y() + widget->height(); }

TColBtn* MakeColourButton(QWidget* parent, const char* name, const QString& caption, TVid vid,
                          TLorR side, QRect design) {
    auto* button = new TColBtn(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->SetVid(vid);
    button->SetLorR(side);
    button->SetVidStar(vs5);
    button->SetBtnColor(clYellow);
    button->setGeometry(design);
    return button;
}

TOrvPanel* MakePreview(QWidget* parent, const char* name, QRect design) {
    auto* panel = new TOrvPanel(parent);
    panel->setObjectName(name);
    panel->SetBColor(clWhite);
    panel->setGeometry(design);
    return panel;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QSize design) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->resize(design);
    return group;
}

}  // namespace

std::optional<TRubDlg::PictureLookup> TRubDlg::OpenPictureLibrary(const QString& bareName) {
    PictureLibrary::Failure failure;
    std::optional<PictureLibrary> library = PictureLibrary::Load(bareName, &failure);
    // A file that is there but of no use answers no name: it is then told
    // apart from one that is missing, as a library of the wrong format.
    if (failure == PictureLibrary::Failure::BadFormat)
        return PictureLookup([](const QString&) { return QImage(); });
    if (!library) return std::nullopt;
    return PictureLookup(
        // At the density of the densest screen, so the backs stay sharp on any.
        [library = std::move(*library)](const QString& name) {
            return library.Picture(name, qApp->devicePixelRatio());
        });
}

TRubDlg::TRubDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("RubDlg");
    setWindowTitle(tr("Настроечки"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(FontOf(kSansFamilies, 11));
    setBackgroundRole(QPalette::Button);
    CreateControls();
    FormCreate();
}

void TRubDlg::CreateControls() {
    GB5 = new QFrame(this);
    GB5->setObjectName("GB5");
    GB5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1 = new QLabel(tr("Рубашка"), GB5);
    Label1->setObjectName("Label1");
    Label1->setFont(FontOf(kMonoFamilies, 13));
    Label1->adjustSize();
    Bevel3 = new QFrame(GB5);
    Bevel3->setObjectName("Bevel3");
    Bevel3->setFrameStyle(QFrame::Box | QFrame::Raised);
    for (int k = 0; k < 5; ++k) {
        QLabel* image = Images[k] = new QLabel(GB5);
        image->setObjectName(QString("Image%1").arg(k + 1));
        image->setProperty("Tag", k);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setScaledContents(false);
        image->resize(kBackWidth, kBackHeight);
        image->installEventFilter(this);
    }

    ColBtn1 =
        MakeColourButton(this, "ColBtn1", tr("Мои слова "), vbKvadrat, lrLeft, QRect(0, 0, 89, 23));
    ColBtn1->setFont(FontOf(kSerifFamilies, 12));
    RBox2 = new QCheckBox(tr("Вопрос при рестарте"), this);
    RBox2->setObjectName("RBox2");
    RBox2->adjustSize();
    // Two lines: the table colour's box leaves no room for one.
    WinnableBox = new QCheckBox(tr("Только выигрышные\nраскладки"), this);
    WinnableBox->setObjectName("WinnableBox");
    WinnableBox->adjustSize();

    gb8 = MakeGroup(this, "gb8", tr("Цвет стола"), kTableBox);
    TestPanel3 = MakePreview(gb8, "TestPanel3", QRect(6, 18, 58, 28));
    ColBtn2 = MakeColourButton(gb8, "ColBtn2", tr("Выбор"), vbRomb, lrRight, QRect(6, 52, 58, 25));
    // Its caption's area is 32 pixels wide: the word fits whole one pixel smaller.
    ColBtn2->setFont(FontOf(kSansFamilies, 10));

    GB7 = MakeGroup(this, "GB7", tr("Радуга"), kRainbowBox);
    TestPanel2 = MakePreview(GB7, "TestPanel2", QRect(6, 18, 80, 62));
    Brig = new QSlider(Qt::Horizontal, GB7);
    Brig->setObjectName("Brig");
    Brig->setRange(-10, 10);
    Brig->setValue(0);
    Brig->setTickInterval(2);
    Brig->setTickPosition(QSlider::TicksBelow);
    Brig->setSingleStep(1);
    Brig->setPageStep(2);
    Brig->setGeometry(4, 84, 84, 30);
    Label2 = new QLabel(BrightnessText(0), GB7);
    Label2->setObjectName("Label2");
    Label2->setGeometry(8, 120, 76, 16);

    GB6 = MakeGroup(this, "GB6", tr(" Градиент "), kGradientBox);
    ColBtn5 = MakeColourButton(GB6, "ColBtn5", tr("Верх"), vb3Up, lrRight, QRect(6, 18, 58, 25));
    TestPanel1 = MakePreview(GB6, "TestPanel1", QRect(6, 47, 58, 66));
    ColBtn6 = MakeColourButton(GB6, "ColBtn6", tr("Низ"), vb3Dn, lrRight, QRect(6, 117, 58, 25));

    GB9 = MakeGroup(this, "GB9", tr("Библиотека картинок"), QSize(0, kLibraryBoxHeight));
    Label3 = new QLabel(GB9);
    Label3->setObjectName("Label3");
    Label3->setFont(FontOf(kSansFamilies, 13));
    Button1 = new QPushButton(tr("Подключить"), GB9);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    Button1->resize(kDialogButton);

    SuitsBox = MakeGroup(this, "SuitsBox", tr("Масти"), QSize(0, kSuitsBoxHeight));
    const char* const suitTexts[] = {QT_TR_NOOP("Одна масть"), QT_TR_NOOP("Две масти"),
                                     QT_TR_NOOP("Четыре масти")};
    const char* const suitNames[] = {"Suits1", "Suits2", "Suits4"};
    for (size_t i = 0; i < SuitsButtons.size(); ++i) {
        SuitsButtons[i] = new QRadioButton(tr(suitTexts[i]), SuitsBox);
        SuitsButtons[i]->setObjectName(suitNames[i]);
        SuitsButtons[i]->adjustSize();
    }
    SuitsButtons[2]->setChecked(true);

    DeckGroup = MakeGroup(this, "DeckGroup", tr("Колода"), QSize(0, kDeckBoxHeight));
    DeckList = new QComboBox(DeckGroup);
    DeckList->setObjectName("DeckList");
    DeckBackBox = new QCheckBox(tr("Рубашка колоды"), DeckGroup);
    DeckBackBox->setObjectName("DeckBackBox");
    DeckBackBox->adjustSize();

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->resize(kDialogButton);
    BitBtn2 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Уйди"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAutoDefault(false);
    BitBtn2->resize(kDialogButton);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(0, kClientHeight - kBottomStrip, kClientWidth, kBottomStrip);
    RBox10 = new QCheckBox(tr("Не показывать это окно перед новой игрой"), this);
    RBox10->setObjectName("RBox10");
    RBox10->setFont(FontOf(kSerifFamilies, 12, false, true));
    RBox10->setGeometry(8, Bevel1->y() + 1, kClientWidth - 16, kBottomStrip - 2);

    connect(ColBtn1, &TColBtn::ColorChange, this, &TRubDlg::ColBtn1ColorChange);
    connect(ColBtn2, &TColBtn::ColorChange, this, &TRubDlg::ColBtn2ColorChange);
    connect(ColBtn5, &TColBtn::ColorChange, this, &TRubDlg::ColBtn5ColorChange);
    connect(ColBtn6, &TColBtn::ColorChange, this, &TRubDlg::ColBtn6ColorChange);
    connect(Brig, &QSlider::valueChanged, this, &TRubDlg::BrigChange);
    connect(Button1, &QPushButton::clicked, this, &TRubDlg::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Lays the controls out from their design sizes: the five backs in one row
// with equal gaps, the group boxes right-aligned under them, the buttons
// above the bottom strip.
void TRubDlg::FormCreate() {
    GB5->setGeometry(kMargin, 12, kClientWidth - 12, Label1->height() + 98);
    const int gap = (GB5->width() - 5 * kBackWidth) / 6;
    const int pictureTop = Label1->height() + (GB5->height() - kBackHeight - Label1->height()) / 2;
    Label1->move(gap - 6, 1);
    for (int k = 1; k <= 5; ++k)
        Images[k - 1]->setGeometry(k * gap + (k - 1) * kBackWidth, pictureTop, kBackWidth,
                                   kBackHeight);
    Bevel3->setGeometry(Images[0]->x() - kBevelMargin, pictureTop - kBevelMargin,
                        kBackWidth + 2 * kBevelMargin, kBackHeight + 2 * kBevelMargin);
    Bevel3->lower();

    ColBtn1->move(kMargin, BottomOf(GB5) + kMargin);
    RBox2->move(kMargin, BottomOf(ColBtn1) + kMargin);
    WinnableBox->move(kMargin, BottomOf(RBox2));

    const int top = BottomOf(GB5) + kMargin;
    GB6->move(RightOf(GB5) - GB6->width(), top);
    GB7->move(GB6->x() - kMargin - GB7->width(), top);
    gb8->move(GB7->x() - kMargin - gb8->width(), top);

    GB9->setGeometry(kMargin, BottomOf(gb8) + kMargin, GB7->x() - 12, GB9->height());
    Button1->move(GB9->width() - 8 - Button1->width(), 20);
    Label3->setGeometry(8, 24, Button1->x() - 12, 18);

    // The suits under everything else, the buttons under them.
    SuitsBox->setGeometry(kMargin, std::max(BottomOf(GB9), BottomOf(GB6)) + kMargin,
                          kClientWidth - 2 * kMargin, kSuitsBoxHeight);
    const int third = SuitsBox->width() / 3;
    for (size_t i = 0; i < SuitsButtons.size(); ++i)
        SuitsButtons[i]->move(8 + static_cast<int>(i) * third, 16);
    DeckGroup->setGeometry(kMargin, BottomOf(SuitsBox) + kMargin, SuitsBox->width(),
                           kDeckBoxHeight);
    DeckBackBox->move(DeckGroup->width() - 8 - DeckBackBox->width(), 20);
    DeckList->setGeometry(8, 17, DeckBackBox->x() - 16, 24);
    const int buttonTop = Bevel1->y() - kMargin - BitBtn1->height();
    BitBtn1->move(kMargin, buttonTop);
    BitBtn2->move(GB7->x() - kMargin - BitBtn2->width(), buttonTop);
}

void TRubDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    FormActivate();
}

void TRubDlg::FormActivate() {
    bool cardsMissing = false;
    if (std::optional<PictureLookup> cards = openLibrary_(kCardLibrary)) {
        for (int k = 0; k < 5; ++k)
            Images[k]->setPixmap(QPixmap::fromImage((*cards)(QString("BK%1").arg(k + 1))));
    } else {
        for (QLabel* image : Images) image->clear();
        ShowMessage(LibraryNotFound(kCardLibrary));
        cardsMissing = true;
    }

    const TRubValues& v = values_;
    ColBtn1->SetBtnColor(v.Commentary);
    ColBtn2->SetBtnColor(v.Table);
    ColBtn6->SetBtnColor(v.GradientBottom);
    ColBtn5->SetBtnColor(v.GradientTop);
    TestPanel1->SetGradientEnd(v.GradientBottom);
    TestPanel1->SetGradientStart(v.GradientTop);
    TestPanel1->SetFillMode(TOrvPanel::kFillGradient);
    TestPanel2->SetFillMode(TOrvPanel::kFillRainbow);
    TestPanel3->SetFillMode(TOrvPanel::kFillPlain);
    TestPanel3->SetColor(v.Table);
    TestPanel2->SetBrightness(v.Brightness);
    Label3->setText(v.Library);
    Brig->setValue(v.Brightness);
    Label2->setText(BrightnessText(Brig->value()));
    RBox2->setChecked(v.AskBeforeRestart);
    RBox10->setChecked(v.NoDialogBeforeDeal);
    WinnableBox->setChecked(v.WinnableOnly);
    SetSuits(v.Suits);
    ListDecks(v.Deck);
    DeckBackBox->setChecked(v.DeckBack);
    ChosenBack = v.Back;
    // A back outside 0..4 has no image: the frame stays where it was.
    if (ChosenBack < Images.size()) FrameBack(Images[ChosenBack]);

    // Without the card library the showing ends as Cancel, once exec's own
    // loop runs (closing from inside the show would leave exec waiting).
    if (cardsMissing) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool TRubDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* image = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (image && mouse->button() == Qt::LeftButton &&
            image->rect().contains(mouse->position().toPoint()))
            Image3Click(image);
    }
    return QDialog::eventFilter(watched, event);
}

void TRubDlg::FrameBack(QLabel* image) {
    Bevel3->setGeometry(image->x() - kBevelMargin, image->y() - kBevelMargin,
                        kBackWidth + 2 * kBevelMargin, kBackHeight + 2 * kBevelMargin);
}

void TRubDlg::Image3Click(QLabel* sender) {
    const int tag = sender->property("Tag").toInt();
    if (tag == ChosenBack) return;
    ChosenBack = std::uint8_t(tag);
    FrameBack(sender);
}

std::optional<TRubValues> TRubDlg::Edit(const TRubValues& values) {
    SetValues(values);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Values();
}

TRubValues TRubDlg::Values() const {
    TRubValues v;
    v.Back = ChosenBack;
    v.Commentary = ColBtn1->BtnColor();
    v.Table = ColBtn2->BtnColor();
    v.GradientTop = ColBtn5->BtnColor();
    v.GradientBottom = ColBtn6->BtnColor();
    v.Brightness = Brig->value();
    v.Library = Label3->text();
    v.AskBeforeRestart = RBox2->isChecked();
    v.NoDialogBeforeDeal = RBox10->isChecked();
    v.WinnableOnly = WinnableBox->isChecked();
    v.Suits = Suits();
    v.Deck = DeckList->currentData().toString();
    v.DeckBack = DeckBackBox->isChecked();
    return v;
}

void TRubDlg::ColBtn1ColorChange() {
    if (OnCommentaryColor) OnCommentaryColor(ColBtn1->BtnColor());
}
void TRubDlg::ColBtn2ColorChange() { TestPanel3->SetColor(ColBtn2->BtnColor()); }
void TRubDlg::ColBtn5ColorChange() { TestPanel1->SetGradientStart(ColBtn5->BtnColor()); }
void TRubDlg::ColBtn6ColorChange() { TestPanel1->SetGradientEnd(ColBtn6->BtnColor()); }

void TRubDlg::BrigChange() {
    TestPanel2->SetBrightness(Brig->value());
    Label2->setText(BrightnessText(Brig->value()));
}

// Made at its first use: a file dialog is costly to build, and most games
// never open it, so the program starts faster without it.
QFileDialog* TRubDlg::OpenDialog1() {
    if (!openDialog_) {
        openDialog_ = new QFileDialog(this);
        openDialog_->setObjectName("OpenDialog1");
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::ExistingFile);
        openDialog_->setDefaultSuffix("dll");
        openDialog_->setNameFilter(tr("Pictures library (dtop*.dll)"));
        // Qt's own dialog behaves the same on every desktop and can be answered
        // by the tests.
        openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    }
    return openDialog_;
}

void TRubDlg::Button1Click() {
    QFileDialog* dialog = OpenDialog1();
    dialog->setDirectory(QFileInfo(FindDataFile(kTableLibrary)).path());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    // Only the bare name counts: the library is looked for where the game
    // looks for its libraries, never in the folder the player browsed to.
    const QString bareName = QFileInfo(dialog->selectedFiles().first()).fileName();
    std::optional<PictureLookup> library = openLibrary_(bareName);
    if (!library) {
        ShowMessage(tr("Библиотека должна находиться в папке программы"));
        return;
    }
    if ((*library)("DT7").isNull())
        ShowMessage("file " + bareName + "\nincorrect library format");
    else
        Label3->setText(bareName);
}

void TRubDlg::ShowMessage(const QString& text) { ShowGameMessage(this, text); }

int TRubDlg::Suits() const {
    if (SuitsButtons[0]->isChecked()) return 1;
    return SuitsButtons[1]->isChecked() ? 2 : 4;
}

void TRubDlg::SetSuits(int suits) { SuitsButtons[tarlen::SuitCountIndex(suits)]->setChecked(true); }

void TRubDlg::ListDecks(const QString& chosen) {
    DeckList->clear();
    const QList<DeckEntry> decks =
        listDecks_ ? listDecks_() : QList<DeckEntry>{{OwnDeckName(), {}}};
    bool themes = false;
    for (const DeckEntry& deck : decks) {
        if (DeckList->count() == 1 || (deck.Theme && !themes))
            DeckList->insertSeparator(DeckList->count());
        themes = deck.Theme;
        DeckList->addItem(deck.Name, deck.Path);
    }
    // A deck kept in the settings but not found now (a disk not mounted)
    // stays the choice, so OK does not drop it unasked.
    if (!chosen.isEmpty() && DeckList->findData(chosen) < 0)
        DeckList->addItem(tr("%1 (не найдена)").arg(QFileInfo(chosen).fileName()), chosen);
    DeckList->setCurrentIndex(std::max(0, DeckList->findData(chosen)));
}
