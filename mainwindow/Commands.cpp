#include "Commands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "CardCode.h"
#include "CardSaver.h"
#include "ChoiceMenu.h"
#include "DealChoice.h"
#include "DeckChoice.h"
#include "GameLessons.h"
#include "MainWindow.h"
#include "PlayerAids.h"
#include "PlayerOptions.h"
#include "ProgramPictures.h"

namespace {

// The commands' texts are the main window's.
QString Text(const char* source) { return QCoreApplication::translate("TForm1", source); }

}  // namespace

TCommands::TCommands(TForm1& form, QLabel* commentary) : form_(form) {
    createActions();
    connectActions();
    createMenus();
    createTablePopup();
    createToolBar(commentary);
}

void TCommands::CancelsAids(QAction* command) {
    QObject::connect(command, &QAction::triggered, &form_, [this] { form_.Aids().CancelAll(); });
}

void TCommands::createActions() {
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
        {Demo1, "Demo1", QT_TRANSLATE_NOOP("TForm1", "Демонстрация"), QKeySequence(Qt::Key_D),
         true},
        {Analyse1, "Analyse1", QT_TRANSLATE_NOOP("TForm1", "Разбор партии"),
         QKeySequence(Qt::Key_A), true},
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
        auto* a = new QAction(Text(e.text), &form_);
        a->setObjectName(e.name);
        a->setShortcut(e.shortcut);
        a->setEnabled(e.enabled);
        form_.addAction(a);  // shortcuts work while the menus are closed
        e.member = a;
        // The demonstration's own command stops it, rather than start it afresh.
        if (a != Demo1) CancelsAids(a);
    }
    // U and R show in the menu, and screen readers hear them as the entries'
    // keys, but the window's key handler alone triggers them, for it knows
    // them under any keyboard layout: as shortcuts they only work in their
    // open menu.
    for (auto [command, key] : {std::pair{Undo1, Qt::Key_U}, {Redo1, Qt::Key_R}}) {
        command->setShortcut(QKeySequence(key));
        command->setShortcutContext(Qt::WidgetShortcut);
    }
    // The solver knows what the player does not: the command says so.
    CanWin1->setToolTip(
        Text(QT_TRANSLATE_NOOP("TForm1", "Решатель смотрит на все карты, и на закрытые тоже")));
    Analyse1->setToolTip(CanWin1->toolTip());
    Demo1->setToolTip(Text(QT_TRANSLATE_NOOP(
        "TForm1",
        "Компьютер играет сам, видя только открытые карты; любая клавиша его остановит")));
    AnalyseOffer = new QAction(Analyse1->text(), &form_);
    AnalyseOffer->setObjectName("AnalyseOffer");
    AnalyseOffer->setToolTip(Analyse1->toolTip());
    AnalyseOffer->setVisible(false);
    QObject::connect(AnalyseOffer, &QAction::triggered, Analyse1, &QAction::trigger);
    for (QAction* option : {Resume1, AutoSuits1, Animation1, FitCards1}) option->setCheckable(true);
    Resume1->setChecked(true);
    Animation1->setChecked(true);
    FitCards1->setChecked(true);

    auto* looks = new QActionGroup(&form_);
    looks->setExclusive(true);
    for (int tag = 0; tag <= 9; ++tag) {
        QString text;
        if (tag == 0)
            text = QCoreApplication::translate("TForm1", "Только цвет");
        else if (tag <= 7)
            text = QCoreApplication::translate("TForm1", "Фон    %1").arg(tag);
        else
            text = tag == 8 ? QCoreApplication::translate("TForm1", "Градиент")
                            : QCoreApplication::translate("TForm1", "Радуга");
        auto* a = new QAction(text, looks);
        a->setObjectName(QString("F%1").arg(tag));
        a->setCheckable(true);
        a->setData(tag);
        CancelsAids(a);
        F[tag] = a;
    }
}

void TCommands::connectActions() {
    TForm1& f = form_;
    auto on = [&f](QAction* command, auto handler) {
        QObject::connect(command, &QAction::triggered, &f, handler);
    };
    on(N8, [&f] { f.Button2Click(tarlen::TDealMode::NewGame); });
    on(N18, [&f] { f.Button2Click(tarlen::TDealMode::Restart); });
    on(Sv, [&f] { f.TB5Click(); });
    on(Ld, [&f] { f.TB6Click(); });
    on(N2, [&f] { f.N2Click(); });
    on(N10, [&f] { f.close(); });
    on(Exit1, [&f] { f.close(); });
    on(Undo1, [&f] { f.Engine().UndoMov(); });
    on(Redo1, [&f] { f.Engine().RedoMov(); });
    on(Hint1, [&f] { f.HintClick(); });
    on(CanWin1, [&f] { f.CanWinClick(); });
    on(Demo1, [&f] { f.Lessons().DemonstrationClick(); });
    on(Analyse1, [&f] { f.Lessons().AnalyseClick(); });
    on(Resume1, [&f](bool on) { f.Options().ResumeClick(on); });
    on(AutoSuits1, [&f](bool on) { f.Options().AutoSuitsClick(on); });
    on(Animation1, [&f](bool on) { f.Options().AnimationClick(on); });
    on(FitCards1, [&f](bool on) { f.Options().FitCardsClick(on); });
    on(ChooseGame1, [&f] { f.Deals().ChooseGameClick(); });
    on(Statistics1, [&f] { f.StatisticsClick(); });
    on(Cardsaver2, [&f] { f.Saver().Cardsaver2Click(); });
    on(N3, [&f] { f.Options().N3Click(); });
    on(N20, [&f] { f.N20Click(); });
    on(N5, [&f] { f.N5Click(); });
    for (QAction* look : F) on(look, [&f, look] { f.Options().N4aClick(look); });
}

void TCommands::createMenus() {
    QMenuBar* bar = form_.menuBar();
    auto addMenu = [&](const char* name, const char* title) {
        QMenu* menu = bar->addMenu(Text(title));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(QString(name) + "Item");
        // Opening a menu ends the card saver.
        QObject::connect(menu, &QMenu::aboutToShow, &form_,
                         [this] { form_.Saver().Panel1Click(); });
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
    game->addAction(Demo1);
    game->addAction(Analyse1);
    game->setToolTipsVisible(true);
    game->addSeparator();
    game->addAction(Cardsaver2);

    QMenu* options = addMenu("Options1", QT_TRANSLATE_NOOP("TForm1", "Параметры"));
    options->addAction(N3);
    QMenu* picture = options->addMenu(QCoreApplication::translate("TForm1", "Картинка"));
    picture->setObjectName("N4");
    for (int tag = 0; tag <= 9; ++tag) {
        picture->addAction(F[tag]);
        if (tag == 0 || tag == 7) picture->addSeparator();
    }
    form_.Decks().AddMenu(options);
    TForm1& f = form_;
    ScaleItems = AddScaleMenu(
        options, [&f](int32_t percent) { f.Options().ScaleClick(percent); },
        [&f](int32_t percent) { return f.Options().ScaleFitsScreen(percent); });
    LanguageItems = AddLanguageMenu(
        options, [&f](const QString& choice) { f.Options().LanguageClick(choice); });
    static constexpr int kSuitsChoices[] = {1, 2, 4};
    SuitsItems = AddChoiceMenu(
        options, QCoreApplication::translate("TForm1", "Масти новой игры"), "SuitsMenu",
        std::array<MenuChoice, 3>{
            {{"SuitsItem1", QCoreApplication::translate("TForm1", "Одна масть")},
             {"SuitsItem2", QCoreApplication::translate("TForm1", "Две масти")},
             {"SuitsItem4", QCoreApplication::translate("TForm1", "Четыре масти")}}},
        2, [&f](size_t i) {
            f.Options().SetNextSuits(kSuitsChoices[i]);
            // The winnable deals look for a deal of these suits.
            f.Options().SetWinnableOnly(f.Options().Settings().WinnableOnly);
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

void TCommands::createTablePopup() {
    PopupMenu1 = new QMenu(&form_);
    PopupMenu1->setObjectName("PopupMenu1");
    // Each entry is its command's own picture of it in the popup: its text
    // and thumbnail, running the command's one action.
    struct PopupEntry {
        const char* name;
        const char* text;
        QAction* command;
        int picture;  // the thumbnail shown (the gradient and the rainbow swap places)
    };
    const PopupEntry entries[] = {
        {"N7", QT_TRANSLATE_NOOP("TForm1", "---Нет---"), F[0], 0},
        {"N11", QT_TRANSLATE_NOOP("TForm1", "Фон 1"), F[1], 1},
        {"N21", QT_TRANSLATE_NOOP("TForm1", "Фон 2"), F[2], 2},
        {"N31", QT_TRANSLATE_NOOP("TForm1", "Фон 3"), F[3], 3},
        {"N41", QT_TRANSLATE_NOOP("TForm1", "Фон 4"), F[4], 4},
        {"N51", QT_TRANSLATE_NOOP("TForm1", "Фон 5"), F[5], 5},
        {"N61", QT_TRANSLATE_NOOP("TForm1", "Фон 6"), F[6], 6},
        {"N71", QT_TRANSLATE_NOOP("TForm1", "Фон 7"), F[7], 7},
        {"N16", QT_TRANSLATE_NOOP("TForm1", "Градиент"), F[8], 9},
        {"N17", QT_TRANSLATE_NOOP("TForm1", "Радуга"), F[9], 8},
        {nullptr, nullptr, nullptr, 0},
        {"N13", QT_TRANSLATE_NOOP("TForm1", "Настройки"), N3, 10},
    };
    for (const PopupEntry& e : entries) {
        if (!e.command) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction* a = PopupMenu1->addAction(Text(e.text));
        a->setObjectName(e.name);
        QObject::connect(a, &QAction::triggered, e.command, &QAction::trigger);
        popupByPicture_[e.picture] = a;
    }
}

void TCommands::createToolBar(QLabel* commentary) {
    TBar1 = new QToolBar(&form_);
    TBar1->setObjectName("TBar1");
    TBar1->setMovable(false);
    TBar1->setFloatable(false);
    TBar1->setIconSize(QSize(22, 20));
    TBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    form_.addToolBar(Qt::BottomToolBarArea, TBar1);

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
        a->setToolTip(Text(b.hint));
        a->setIconText(b.keyInHint ? a->text() : Text(b.hint));
        TBar1->addAction(a);
        *b.alias = a;
        if (auto* button = qobject_cast<QToolButton*>(TBar1->widgetForAction(a))) {
            button->setObjectName(b.name);
            button->setFixedSize(36, 26);
            button->setAutoRaise(true);
        }
    }
    TBar1->addWidget(commentary);
    TBar1->addAction(AnalyseOffer);
    if (auto* button = qobject_cast<QToolButton*>(TBar1->widgetForAction(AnalyseOffer)))
        button->setObjectName("AnalyseButton");
}

QAction* TCommands::Of(tarlen::Command command) const {
    switch (command) {
        case tarlen::Command::Restart:
            return N18;
        case tarlen::Command::Save:
            return Sv;
        case tarlen::Command::Load:
            return Ld;
        case tarlen::Command::Undo:
            return Undo1;
        case tarlen::Command::Redo:
            return Redo1;
    }
    return nullptr;
}

QList<QAction*> TCommands::Held() const {
    return {N8, N18, Sv, Ld, Undo1, Redo1, Cardsaver2, Demo1, Analyse1};
}

void TCommands::CheckSuits(int suits) {
    SuitsItems[tarlen::SuitCountIndex(suits)]->setChecked(true);
}
