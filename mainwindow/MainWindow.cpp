#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <random>

#include "AboutBox.h"
#include "CardGlides.h"
#include "ChampionsDialog.h"
#include "ChoiceMenu.h"
#include "Fonts.h"
#include "KeyboardPlay.h"
#include "MessageBoxes.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "ProgramPictures.h"
#include "SettingsDialog.h"
#include "SolverLink.h"
#include "StatisticsDialog.h"
#include "TableAccessible.h"
#include "TableScale.h"

using tarlen::Command;

namespace {

const QColor kOlive(128, 128, 0);
const QColor kHintGreen(0, 255, 0);

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      engine_(*this),
      settingsPath_(SettingsFile::DefaultPath()),
      statistics_([this](const QString& text) { ShowMessage(text); }),
      keptGame_([this](const QString& text) { ShowMessage(text); }) {
    setObjectName("Form1");
    setWindowTitle("Tarlen");
    setMinimumSize(kSmallestWindow);
    createTable();
    createActions();
    createMenus();
    createTablePopup();
    createToolBar();
    createStatusBar();
    hint_ = new THint(engine_, Panel3, Label2, SolverHintSearch());
    winCheck_ = new TWinCheck(engine_, Label2, SolverWinCheck(kWinnableNodes), this);
    savedGames_ = std::make_unique<TSavedGames>(
        engine_,
        TSavedGames::Window{this,
                            statusBar(),
                            statusPanels_[0],
                            statusPanels_[1],
                            {Panel3, TBar1},
                            {N8, N18, Sv, Ld, Undo1, Redo1, Cardsaver2},
                            Undo1,
                            Redo1},
        [this](const QString& text) { ShowMessage(text); });
    Form1Create();
    SetDealJudge(SolverDealJudge(), std::random_device{}());
    // The dialogs live as long as the window, built when first used: they
    // cost more than the table, and the first frame shows none of them.
    RubDlg.SetMaker([this] {
        auto* settings = new TRubDlg(this);
        settings->OnCommentaryColor = [this](TColor color) { SetMyWords(color); };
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

TForm1::~TForm1() = default;

void TForm1::Form1Create() {
    ShowCount = 0;
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, kHintGreen);
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

void TForm1::createTable() {
    Panel3 = new TOrvPanel(this);
    InstallTableAccessibility(Panel3, engine_);
    Panel3->setObjectName("Panel3");
    Panel3->SetBColor(clOlive);
    setCentralWidget(Panel3);
    for (int n = 1; n <= tarlen::kPileCount; ++n) {
        auto* image = new QLabel(Panel3);
        image->setObjectName(QString("Image%1").arg(n));
        image->setGeometry(-100, -100, tarlen::kBaseWidth, tarlen::kBaseHeight);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setScaledContents(true);  // grows with the cards
        images_[n] = image;
    }
    Panel1 = new TPictPanel(Panel3);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, tarlen::kCardWidth, 0);
    Panel1->hide();
    keyboard_ = std::make_unique<TKeyboardPlay>(engine_, Panel3, Panel1);
    glides_ = new TCardGlides(Panel3);
    // Keys reach the window through the table, which assistive tools follow.
    Panel3->setFocusPolicy(Qt::StrongFocus);
}

void TForm1::createActions() {
    struct Entry {
        QAction*& member;
        const char* name;
        const char* text;
        QKeySequence shortcut;
        bool enabled;
    };
    const Entry entries[] = {
        {N8, "N8", QT_TRANSLATE_NOOP("TForm1", "Новая игра"), QKeySequence(Qt::Key_F2), true},
        {N18, "N18", QT_TRANSLATE_NOOP("TForm1", "Рестарт"), QKeySequence(Qt::Key_F3), false},
        {Sv, "Sv", QT_TRANSLATE_NOOP("TForm1", "Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S),
         false},
        {Ld, "Ld", QT_TRANSLATE_NOOP("TForm1", "Загрузить"), QKeySequence(Qt::CTRL | Qt::Key_L),
         true},
        {N2, "N2", QT_TRANSLATE_NOOP("TForm1", "Таблица чемпионов"), QKeySequence(Qt::Key_F4),
         true},
        {N10, "N10", QT_TRANSLATE_NOOP("TForm1", "Выход"), QKeySequence(Qt::Key_F10), true},
        {Undo1, "Undo1", QT_TRANSLATE_NOOP("TForm1", "Undo"), QKeySequence(), false},
        {Redo1, "Redo1", QT_TRANSLATE_NOOP("TForm1", "Redo"), QKeySequence(), false},
        {Hint1, "Hint1", QT_TRANSLATE_NOOP("TForm1", "Подсказка"), QKeySequence(Qt::Key_H), true},
        {CanWin1, "CanWin1", QT_TRANSLATE_NOOP("TForm1", "Можно ли выиграть?"), QKeySequence(),
         true},
        {Resume1, "Resume1", QT_TRANSLATE_NOOP("TForm1", "Продолжать начатую игру"), QKeySequence(),
         true},
        {AutoSuits1, "AutoSuits1", QT_TRANSLATE_NOOP("TForm1", "Убирать собранные масти"),
         QKeySequence(), true},
        {Animation1, "Animation1", QT_TRANSLATE_NOOP("TForm1", "Анимация"), QKeySequence(), true},
        {FitCards1, "FitCards1", QT_TRANSLATE_NOOP("TForm1", "Карты по размеру окна"),
         QKeySequence(), true},
        {ChooseGame1, "ChooseGame1", QT_TRANSLATE_NOOP("TForm1", "Выбрать игру..."), QKeySequence(),
         true},
        {Statistics1, "Statistics1", QT_TRANSLATE_NOOP("TForm1", "Статистика"), QKeySequence(),
         true},
        {Cardsaver2, "Cardsaver2", QT_TRANSLATE_NOOP("TForm1", "Card saver"),
         QKeySequence(Qt::Key_F12), true},
        {N3, "N3", QT_TRANSLATE_NOOP("TForm1", "Настройки..."), QKeySequence(Qt::Key_F5), true},
        {N20, "N20", QT_TRANSLATE_NOOP("TForm1", "Содержание"),
         QKeySequence(Qt::SHIFT | Qt::Key_F1), true},
        {N5, "N5", QT_TRANSLATE_NOOP("TForm1", "О программе"), QKeySequence(Qt::Key_F1), true},
        {Exit1, "Exit1", QT_TRANSLATE_NOOP("TForm1", "Выход !!!"), QKeySequence(), true},
    };
    for (const Entry& e : entries) {
        auto* a = new QAction(tr(e.text), this);
        a->setObjectName(e.name);
        a->setShortcut(e.shortcut);
        a->setEnabled(e.enabled);
        addAction(a);  // shortcuts work while the menus are closed
        CancelsHint(a);
        e.member = a;
    }
    // U and R show in the menu, and screen readers hear them as the entries'
    // keys, but act through the key handler alone, which knows them under
    // any keyboard layout: as shortcuts they only work in their open menu.
    for (auto [command, key] : {std::pair{Undo1, Qt::Key_U}, {Redo1, Qt::Key_R}}) {
        command->setShortcut(QKeySequence(key));
        command->setShortcutContext(Qt::WidgetShortcut);
    }

    connect(N8, &QAction::triggered, this, [this] { Button2Click(tarlen::TDealMode::NewGame); });
    connect(N18, &QAction::triggered, this, [this] { Button2Click(tarlen::TDealMode::Restart); });
    connect(Sv, &QAction::triggered, this, &TForm1::TB5Click);
    connect(Ld, &QAction::triggered, this, &TForm1::TB6Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N10, &QAction::triggered, this, &QWidget::close);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    connect(Undo1, &QAction::triggered, this, [this] { engine_.UndoMov(); });
    connect(Redo1, &QAction::triggered, this, [this] { engine_.RedoMov(); });
    connect(Hint1, &QAction::triggered, this, &TForm1::HintClick);
    connect(CanWin1, &QAction::triggered, this, &TForm1::CanWinClick);
    // The solver knows what the player does not: the command says so.
    CanWin1->setToolTip(tr("Решатель смотрит на все карты, и на закрытые тоже"));
    for (QAction* option : {Resume1, AutoSuits1, Animation1, FitCards1}) option->setCheckable(true);
    Resume1->setChecked(true);
    Animation1->setChecked(true);
    FitCards1->setChecked(true);
    connect(Resume1, &QAction::triggered, this, &TForm1::ResumeClick);
    connect(AutoSuits1, &QAction::triggered, this, &TForm1::AutoSuitsClick);
    connect(Animation1, &QAction::triggered, this, &TForm1::AnimationClick);
    connect(FitCards1, &QAction::triggered, this, &TForm1::FitCardsClick);
    connect(ChooseGame1, &QAction::triggered, this, &TForm1::ChooseGameClick);
    connect(Statistics1, &QAction::triggered, this, &TForm1::StatisticsClick);
    connect(Cardsaver2, &QAction::triggered, this, &TForm1::Cardsaver2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N20, &QAction::triggered, this, &TForm1::N20Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);

    auto* looks = new QActionGroup(this);
    looks->setExclusive(true);
    for (int tag = 0; tag <= 9; ++tag) {
        QString text;
        if (tag == 0)
            text = tr("Только цвет");
        else if (tag <= 7)
            text = tr("Фон    %1").arg(tag);
        else
            text = tag == 8 ? tr("Градиент") : tr("Радуга");
        auto* a = new QAction(text, looks);
        a->setObjectName(QString("F%1").arg(tag));
        a->setCheckable(true);
        a->setData(tag);
        CancelsHint(a);
        connect(a, &QAction::triggered, this, [this, a] { N4aClick(a); });
        F[tag] = a;
    }
}

void TForm1::createMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [&](const char* name, const char* title) {
        QMenu* menu = bar->addMenu(tr(title));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(QString(name) + "Item");
        connect(menu, &QMenu::aboutToShow, this, &TForm1::Panel1Click);
        return menu;
    };
    QMenu* file = addMenu("N1", QT_TRANSLATE_NOOP("TForm1", "Файл"));
    file->addActions({N8, ChooseGame1, N18, Sv, Ld, N2, Statistics1});
    file->addSeparator();
    file->addAction(N10);

    QMenu* game = addMenu("GGm", QT_TRANSLATE_NOOP("TForm1", "Игра"));
    game->addAction(Undo1);
    game->addAction(Redo1);
    game->addAction(Hint1);
    game->addAction(CanWin1);
    game->setToolTipsVisible(true);
    game->addSeparator();
    game->addAction(Cardsaver2);

    QMenu* options = addMenu("Options1", QT_TRANSLATE_NOOP("TForm1", "Параметры"));
    options->addAction(N3);
    QMenu* picture = options->addMenu(tr("Картинка"));
    picture->setObjectName("N4");
    for (int tag = 0; tag <= 9; ++tag) {
        picture->addAction(F[tag]);
        if (tag == 0 || tag == 7) picture->addSeparator();
    }
    ScaleItems = AddScaleMenu(
        options, [this](int32_t percent) { ScaleClick(percent); },
        [this](int32_t percent) { return ScaleFitsScreen(percent); });
    LanguageItems =
        AddLanguageMenu(options, [this](const QString& choice) { LanguageClick(choice); });
    static constexpr int kSuitsChoices[] = {1, 2, 4};
    SuitsItems = AddChoiceMenu(options, tr("Масти новой игры"), "SuitsMenu",
                               std::array<MenuChoice, 3>{{{"SuitsItem1", tr("Одна масть")},
                                                          {"SuitsItem2", tr("Две масти")},
                                                          {"SuitsItem4", tr("Четыре масти")}}},
                               2, [this](size_t i) {
                                   SetNextSuits(kSuitsChoices[i]);
                                   // The winnable deals look for a deal of these suits.
                                   SetWinnableOnly(settings_.WinnableOnly);
                               });
    options->addSeparator();
    options->addActions({Resume1, AutoSuits1});
    options->addSeparator();
    options->addAction(Animation1);
    options->addAction(FitCards1);

    QMenu* help = addMenu("N6", QT_TRANSLATE_NOOP("TForm1", "Справка"));
    help->addAction(N20);
    help->addSeparator();
    help->addAction(N5);

    bar->addAction(Exit1);
}

void TForm1::createTablePopup() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    struct PopupEntry {
        const char* name;
        const char* text;
        int tag;
        int picture;  // the thumbnail shown (the gradient and the rainbow swap places)
    };
    const PopupEntry entries[] = {
        {"N7", QT_TRANSLATE_NOOP("TForm1", "---Нет---"), 0, 0},
        {"N11", QT_TRANSLATE_NOOP("TForm1", "Фон 1"), 1, 1},
        {"N21", QT_TRANSLATE_NOOP("TForm1", "Фон 2"), 2, 2},
        {"N31", QT_TRANSLATE_NOOP("TForm1", "Фон 3"), 3, 3},
        {"N41", QT_TRANSLATE_NOOP("TForm1", "Фон 4"), 4, 4},
        {"N51", QT_TRANSLATE_NOOP("TForm1", "Фон 5"), 5, 5},
        {"N61", QT_TRANSLATE_NOOP("TForm1", "Фон 6"), 6, 6},
        {"N71", QT_TRANSLATE_NOOP("TForm1", "Фон 7"), 7, 7},
        {"N16", QT_TRANSLATE_NOOP("TForm1", "Градиент"), 8, 9},
        {"N17", QT_TRANSLATE_NOOP("TForm1", "Радуга"), 9, 8},
    };
    for (const PopupEntry& e : entries) {
        QAction* a = PopupMenu1->addAction(tr(e.text));
        a->setObjectName(e.name);
        a->setData(e.tag);
        CancelsHint(a);
        connect(a, &QAction::triggered, this, [this, a] { N71Click(a); });
        popupByPicture_[e.picture] = a;
    }
    PopupMenu1->addSeparator();
    QAction* settings = PopupMenu1->addAction(tr("Настройки"));
    settings->setObjectName("N13");
    CancelsHint(settings);
    connect(settings, &QAction::triggered, this, &TForm1::N3Click);
    popupByPicture_[10] = settings;

    Panel3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel3, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Activation builds the thumbnails; a desktop that never activated
        // the window still gets them before the menu shows.
        if (ImageList1.isEmpty()) MakeMenuPictures(kAllPictures);
        PopupMenu1->popup(Panel3->mapToGlobal(at));
    });
}

void TForm1::createToolBar() {
    TBar1 = new QToolBar(this);
    TBar1->setObjectName("TBar1");
    TBar1->setMovable(false);
    TBar1->setFloatable(false);
    TBar1->setIconSize(QSize(22, 20));
    TBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::BottomToolBarArea, TBar1);

    // Each button is its menu command's own action, under the toolbar's
    // established name too, with the toolbar's picture and hint.
    struct Button {
        QAction** alias;
        QAction* command;
        const char* name;
        const char* hint;
        int picture;
        bool keyInHint = false;  // the hint names the key: the button is named as the command
    };
    const Button buttons[] = {
        {&TB0, N8, "TB0", QT_TRANSLATE_NOOP("TForm1", "New game"), 0},
        {&TB1, N18, "TB1", QT_TRANSLATE_NOOP("TForm1", "Restart game"), 1},
        {nullptr, nullptr, nullptr, nullptr, 0},
        {&TB5, Sv, "TB5", QT_TRANSLATE_NOOP("TForm1", "Save game"), 2},
        {&TB6, Ld, "TB6", QT_TRANSLATE_NOOP("TForm1", "Load game"), 3},
        {nullptr, nullptr, nullptr, nullptr, 0},
        {&TB2, Undo1, "TB2", QT_TRANSLATE_NOOP("TForm1", "Undo (U)"), 4, true},
        {&TB3, Redo1, "TB3", QT_TRANSLATE_NOOP("TForm1", "Redo (R)"), 5, true},
        {&TB7, Hint1, "TB7", QT_TRANSLATE_NOOP("TForm1", "Подсказка (H)"), 6, true},
        {nullptr, nullptr, nullptr, nullptr, 0},
    };
    for (const Button& b : buttons) {
        if (!b.command) {
            auto* gap = new QWidget(TBar1);
            gap->setFixedWidth(8);
            TBar1->addWidget(gap);
            continue;
        }
        QAction* a = b.command;
        a->setIcon(ProgramIcon(QString("toolbar/%1").arg(b.picture),
                               QString("toolbar/%1-disabled").arg(b.picture)));
        a->setIconVisibleInMenu(false);
        // The button's tip, and its name for screen readers: a clean name,
        // the key left to the tip they read after it.
        a->setToolTip(tr(b.hint));
        a->setIconText(b.keyInHint ? a->text() : tr(b.hint));
        TBar1->addAction(a);
        *b.alias = a;
        if (auto* button = qobject_cast<QToolButton*>(TBar1->widgetForAction(a))) {
            button->setObjectName(b.name);
            button->setFixedSize(36, 26);
            button->setAutoRaise(true);
        }
    }

    Label2 = new QLabel(TBar1);
    InstallCommentaryAccessibility(Label2);
    Label2->setObjectName("Label2");
    Label2->setFont(FontOf(kSansFamilies, 16));
    // On the toolbar's button-coloured ground a label would paint in the
    // button-text colour; the commentary keeps its own colour (MyWords).
    Label2->setForegroundRole(QPalette::WindowText);
    Label2->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Label2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    TBar1->addWidget(Label2);
}

void TForm1::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, kOlive);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        panel->setFont(FontOf(kSansFamilies, 15, true));
        panel->setPalette(palette);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(50);
        bar->addWidget(panel, i == 2 ? 1 : 0);
        statusPanels_[i] = panel;
    }
    statusPanels_[2]->setMinimumWidth(0);
    statusPanels_[2]->setMaximumWidth(QWIDGETSIZE_MAX);
}

QAction* TForm1::commandAction(Command command) const {
    switch (command) {
        case Command::Restart:
            return N18;
        case Command::Save:
            return Sv;
        case Command::Load:
            return Ld;
        case Command::Undo:
            return Undo1;
        case Command::Redo:
            return Redo1;
    }
    return nullptr;
}

void TForm1::TB5Click() { savedGames_->Save(); }

void TForm1::TB6Click() {
    savedGames_->Load();
    KeepGame();  // the replay kept nothing while it ran
}

void TForm1::ShowMessage(const QString& text) {
    if (messageHook_) {
        messageHook_(text);
        return;
    }
    ShowGameMessage(this, text);
}
