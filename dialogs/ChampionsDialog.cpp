#include "ChampionsDialog.h"

#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>

#include "ChampionsArt.h"
#include "ChampionsStore.h"
#include "Cp1251.h"
#include "MessageBoxes.h"
#include "WholeFile.h"
#include "WindowPlacement.h"

using tarlen::TChampion;

namespace {

constexpr int kClientWidth = 351;
constexpr int kClientHeight = 211;
constexpr QRect kGridBounds(4, 4, 242, 203);
constexpr QRect kFrameBounds(250, 4, 97, 203);
constexpr int kPictureBottom = 133;  // the bevel line under the picture
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 25;
constexpr int kResetTop = 144;
constexpr int kCloseTop = 176;
constexpr int kRowHeight = 17;
constexpr int kCellFontPixels = 12;
constexpr int kPlaceColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kResultColumn = 2;
constexpr int kColumnPercents[] = {20, 45, 32};

const char kGridStyle[] =
    "QTableWidget { background-color: rgb(192, 192, 192); color: navy;"
    " gridline-color: rgb(128, 128, 128);"
    " selection-background-color: navy; selection-color: white; }"
    "QTableWidget QLineEdit { color: navy; background-color: white; }"
    "QHeaderView::section { background-color: rgb(128, 255, 128); color: navy;"
    " border: none; border-right: 1px solid rgb(128, 128, 128);"
    " border-bottom: 1px solid rgb(128, 128, 128); padding-left: 2px; }";

// Whole pixels, exact halves to the even neighbour.
int PercentOf(int width, int percent) {
    return static_cast<int>(std::nearbyint(width * percent / 100.0));
}

}  // namespace

// The editor of the name cell: no longer than the file keeps, and still open
// when the player only switches to another program for a moment.
class NameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(static_cast<int>(tarlen::kChampionNameSize));
        editor_ = editor;
        return editor;
    }
    QWidget* OpenEditor() const { return editor_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    mutable QPointer<QWidget> editor_;
};

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName("Form5");
    SetSuits(suits_);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    FormCreate();
}

void TForm5::FormCreate() {
    StringGrid1 = new QTableWidget(0, 3, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(kGridBounds);
    StringGrid1->setFont(FontOf(kSansFamilies, kCellFontPixels));
    StringGrid1->setStyleSheet(kGridStyle);
    StringGrid1->setHorizontalHeaderLabels({tr("Место"), tr("Имя"), tr("Результат")});
    QHeaderView* header = StringGrid1->horizontalHeader();
    header->setFixedHeight(kRowHeight);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 3; ++column)
        StringGrid1->setColumnWidth(column,
                                    PercentOf(kGridBounds.width(), kColumnPercents[column]));
    QHeaderView* rows = StringGrid1->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setWordWrap(false);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nameDelegate_ = new NameDelegate(StringGrid1);
    StringGrid1->setItemDelegateForColumn(kNameColumn, nameDelegate_);
    // Enter, leaving the grid or another cell closes the editor: the entry ends.
    connect(nameDelegate_, &QAbstractItemDelegate::closeEditor, this,
            [this] { StringGrid1Exit(); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { StringGrid1SelectCell(row, column); });

    frame_ = new QFrame(this);
    frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame_->setGeometry(kFrameBounds);
    picture_ = new CupPicture(this);
    picture_->setGeometry(kFrameBounds.left() + 1, kFrameBounds.top() + 1, kFrameBounds.width() - 2,
                          kPictureBottom - kFrameBounds.top() - 1);
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(kFrameBounds.left() + 1, kPictureBottom, kFrameBounds.width() - 2, 2);

    const int buttonLeft = kFrameBounds.left() + (kFrameBounds.width() - kButtonWidth) / 2;
    Btn3 = new QPushButton(ClearTableIcon(), tr("Обнулить"), this);
    Btn3->setObjectName("Btn3");
    Btn3->setGeometry(buttonLeft, kResetTop, kButtonWidth, kButtonHeight);
    Btn1 = new QPushButton(tr("Закрой"), this);
    Btn1->setObjectName("Btn1");
    Btn1->setGeometry(buttonLeft, kCloseTop, kButtonWidth, kButtonHeight);
    // Enter belongs to the name cell; it must not close the window.
    for (QPushButton* button : {Btn1, Btn3}) button->setAutoDefault(false);
    connect(Btn3, &QPushButton::clicked, this, [this] { Btn3Click(); });
    connect(Btn1, &QPushButton::clicked, this, &QDialog::accept);
}

QString TForm5::Folder() const {
    return folder_.isEmpty() ? tarlen::DefaultChampionsFolder() : folder_;
}

QString TForm5::FilePath() const { return Folder() + '/' + tarlen::ChampionsFileName(suits_); }

void TForm5::SetSuits(int suits) {
    suits_ = suits == 1 || suits == 2 ? suits : 4;
    if (suits_ == 1) {
        setWindowTitle(tr("Список чемпионов — одна масть"));
    } else if (suits_ == 2) {
        setWindowTitle(tr("Список чемпионов — две масти"));
    } else {
        setWindowTitle(tr("Список чемпионов"));
    }
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per showing, not at every activation: coming back from another
    // window must not take the same result twice.
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    FormActivate();
}

void TForm5::done(int result) {
    FinishTyping();
    QDialog::done(result);
}

void TForm5::FormActivate() {
    ReadTab();
    StringGrid1->scrollToTop();
    if (viewOnly_) return;
    // The result is taken once; showing the window again only views it.
    viewOnly_ = true;
    TChampion entry;
    entry.Result = newResult_;
    const int index = tarlen::InsertChampion(champions_, entry);
    if (index < 0) return;
    ShowGrid();
    OpenEntry(index);
}

void TForm5::ReadTab() {
    tarlen::ChampionsLoad load = tarlen::LoadChampions(FilePath());
    champions_ = std::move(load.Champions);
    // What could be read is shown even when the file was damaged.
    ShowGrid();
    if (!load.LockNotice.isEmpty()) Tell(load.LockNotice);
    if (!load.Error.isEmpty()) Report(load.Error);
}

void TForm5::ShowGrid() {
    const int count = static_cast<int>(champions_.size());
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max(count, 1));
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const TChampion* champion = row < count ? &champions_[row] : nullptr;
        const QString texts[] = {
            champion ? QString::number(champion->Place) : QString(),
            champion ? QString::fromStdU16String(tarlen::FromCp1251(champion->Name)) : QString(),
            champion ? QString::number(champion->Result) : QString()};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            StringGrid1->setItem(row, column, item);
        }
    }
}

void TForm5::WriteTab(const Change& change) {
    // The table is read again under the lock and changed there, so a result
    // another copy of the game wrote since this one read it stays.
    tarlen::ChampionsSave save = tarlen::UpdateChampions(FilePath(), change);
    champions_ = std::move(save.Champions);
    ShowGrid();
    if (!save.LockNotice.isEmpty()) Tell(save.LockNotice);
    if (!save.KeptAside.isEmpty())
        Tell(tarlen::KeptAsideText(tr("Файл таблицы чемпионов"), save.KeptAside));
    if (!save.Error.isEmpty()) Report(save.Error);
}

void TForm5::WriteEntry(bool stayed) {
    const QTableWidgetItem* typed = StringGrid1->item(entryRow_, kNameColumn);
    TChampion entry = champions_.at(static_cast<std::size_t>(entryRow_));
    entry.Name = tarlen::ToCp1251((typed ? typed->text() : QString()).toStdU16String())
                     .substr(0, tarlen::kChampionNameSize);
    int landed = -1;
    WriteTab([&entry, &landed](std::vector<TChampion>& table) {
        landed = tarlen::InsertChampion(table, entry);
    });
    // The new champion's whole row stands out, wherever the merge with the
    // file put it, unless the player went elsewhere.
    if (stayed && landed >= 0) StringGrid1->selectRow(landed);
}

void TForm5::OpenEntry(int index) {
    entryRow_ = index;
    QTableWidgetItem* name = StringGrid1->item(index, kNameColumn);
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setFocus();
    StringGrid1->setCurrentCell(index, kNameColumn);
    StringGrid1->scrollToItem(name);
    entering_ = true;
    StringGrid1->editItem(name);
}

void TForm5::StringGrid1SelectCell(int row, int column) {
    if (entering_ && (row != entryRow_ || column != kNameColumn)) StringGrid1Exit();
}

void TForm5::StringGrid1Exit() {
    if (!entering_) return;
    entering_ = false;
    if (QTableWidgetItem* name = StringGrid1->item(entryRow_, kNameColumn))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    WriteEntry(StringGrid1->currentRow() == entryRow_);
}

void TForm5::FinishTyping() {
    if (!entering_) return;
    // Take what is typed, as Enter would.
    if (QWidget* editor = nameDelegate_->OpenEditor()) {
        emit nameDelegate_->commitData(editor);
        emit nameDelegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    StringGrid1Exit();
}

void TForm5::Btn3Click() {
    FinishTyping();
    WriteTab([](std::vector<TChampion>& table) { table.clear(); });
}

void TForm5::Report(const QString& error) {
    Tell(error + '\n' + QDir::toNativeSeparators(FilePath()));
}

void TForm5::Tell(const QString& text) {
    if (message_) {
        message_(this, text);
        return;
    }
    ShowGameMessage(this, text);
}
