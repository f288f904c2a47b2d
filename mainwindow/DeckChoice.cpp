#include "DeckChoice.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <cmath>

#include "Card.h"
#include "CardPictures.h"
#include "DeckCatalogue.h"
#include "DeckFaces.h"
#include "DeckModule.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PlayerOptions.h"
#include "TableView.h"
#include "TableZoom.h"

namespace {

// A card's size in the screen's pixels at `zoom`, as the card pictures size it.
QSize CardPixels(qreal ratio, qreal zoom) {
    const TableZoom table(zoom);
    return {int(std::lround(table.Screen(tarlen::kCardWidth) * ratio)),
            int(std::lround(table.Screen(tarlen::kCardHeight) * ratio))};
}

}  // namespace

TDeckChoice::TDeckChoice(TForm1& form) : form_(form) {}

TDeckChoice::~TDeckChoice() = default;

QStringList TDeckChoice::Languages() const {
    // The decks are named in the language the game shows, in the desktop's
    // variant of it where there is one (en-GB).
    const QString shown = QCoreApplication::translate(
        "TForm1", "ru", "the code of this translation's language: en, de, pl, zh_CN...");
    QStringList languages;
    for (const QString& desktop : QLocale::system().uiLanguages())
        if (desktop.section('-', 0, 0) == shown.section('_', 0, 0)) languages << desktop;
    return languages << shown;
}

DeckFaces& TDeckChoice::Faces() {
    if (!faces_) {
        faces_ =
            std::make_unique<DeckFaces>(DeckModuleFolders(QCoreApplication::applicationDirPath()));
        connect(faces_.get(), &DeckFaces::Opened, this, &TDeckChoice::Opened);
        connect(faces_.get(), &DeckFaces::Refused, this, &TDeckChoice::Refused);
        connect(faces_.get(), &DeckFaces::Drawn, this, [this] {
            for (int n = 1; n <= tarlen::kCardCount; ++n)
                if (TMCard* card = form_.Table().Card(n)) card->UpdatePicture();
        });
    }
    return *faces_;
}

void TDeckChoice::Start() {
    const TSettings& settings = form_.Options().Settings();
    if (settings.Deck.isEmpty()) return;  // our own deck: no SVG is ever loaded
    starting_ = true;
    wantedBack_ = settings.DeckBack;
    const QWidget* panel = form_.Table().Panel();
    Faces().Open(settings.Deck,
                 CardPixels(panel->devicePixelRatioF(), TableZoom::Of(panel).Factor()),
                 panel->devicePixelRatioF());
}

void TDeckChoice::Choose(const QString& path, bool deckBack) {
    starting_ = false;
    wantedBack_ = deckBack;
    if (path.isEmpty()) {
        if (faces_) faces_->Close();
        form_.Options().SetDeck(path, deckBack);
        ShowOnCards(false);
        return;
    }
    if (faces_ && faces_->IsOpen() && faces_->Path() == path) {
        form_.Options().SetDeck(path, deckBack);
        ShowOnCards(deckBack);
        return;
    }
    const QWidget* panel = form_.Table().Panel();
    Faces().Open(path, CardPixels(panel->devicePixelRatioF(), TableZoom::Of(panel).Factor()),
                 panel->devicePixelRatioF());
}

void TDeckChoice::Opened() {
    // A stored deck is stored already; a chosen one is kept once it works.
    if (!starting_) form_.Options().SetDeck(faces_->Path(), wantedBack_);
    starting_ = false;
    ShowOnCards(wantedBack_);
}

void TDeckChoice::Refused(const QString& message) {
    // At start the game goes on with our own deck and says so on its line;
    // the stored choice stays, for a deck on a disk mounted later.
    if (starting_)
        form_.Label2->setText(
            QCoreApplication::translate("TForm1", "Колода не открылась, карты пока свои. %1")
                .arg(message));
    else
        form_.ShowMessage(
            QCoreApplication::translate("TForm1", "Колода не подошла, карты остаются прежними. %1")
                .arg(message));
    starting_ = false;
}

void TDeckChoice::ShowOnCards(bool deckBack) {
    const CardLookup cards = [this](int n) -> TCard* { return form_.Table().Card(n); };
    if (!faces_ || !faces_->IsOpen()) {
        UseDeck(cards, nullptr, nullptr);
        return;
    }
    DeckFaces* faces = faces_.get();
    const DeckPicture draw = [faces](int picture, qreal ratio, qreal zoom) {
        return faces->Picture(picture, CardPixels(ratio, zoom), ratio);
    };
    UseDeck(cards, draw, deckBack ? draw : nullptr);
}

void TDeckChoice::AddMenu(QMenu* options) {
    QMenu* menu = options->addMenu(QCoreApplication::translate("TForm1", "Колода"));
    menu->setObjectName("DeckMenu");
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillMenu(menu); });
}

void TDeckChoice::FillMenu(QMenu* menu) {
    menu->clear();
    const TSettings& settings = form_.Options().Settings();
    auto* group = new QActionGroup(menu);
    int index = 0;
    bool themes = false;
    for (const DeckEntry& deck : ListDecks(DeckFolderList(), Languages())) {
        // Our own, the freedesktop decks and GNOME's themes, apart: the two
        // desktops ship some decks of the same name.
        if (index == 1 || (deck.Theme && !themes)) menu->addSeparator();
        themes = deck.Theme;
        QAction* entry = menu->addAction(deck.Name);
        entry->setObjectName(QString("Deck%1").arg(index++));
        entry->setCheckable(true);
        entry->setChecked(deck.Path == settings.Deck);
        entry->setActionGroup(group);
        connect(entry, &QAction::triggered, this,
                [this, path = deck.Path] { Choose(path, form_.Options().Settings().DeckBack); });
    }
    menu->addSeparator();
    QAction* back = menu->addAction(QCoreApplication::translate("TForm1", "Рубашка колоды"));
    back->setObjectName("DeckBackItem");
    back->setCheckable(true);
    back->setChecked(settings.DeckBack);
    back->setEnabled(!settings.Deck.isEmpty());  // our own deck has only our backs
    connect(back, &QAction::toggled, this,
            [this](bool on) { Choose(form_.Options().Settings().Deck, on); });
}
