#pragma once
// "Параметры → Колода" and the settings dialog's deck: which card deck the
// table draws, our own or one the desktop has. A desktop deck is opened and
// drawn on a worker (DeckFaces); the table shows what it showed before until
// the deck is ready, then every card changes at once. A deck that cannot be
// used changes nothing: chosen by the player, a box says why; stored from
// before and gone at start, the commentary line says so, our own deck is
// shown and the stored choice stays for a later start.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "DeckCatalogue.h"

class DeckFaces;
class QMenu;
class TForm1;

class TDeckChoice : public QObject {
    Q_OBJECT
public:
    explicit TDeckChoice(TForm1& form);
    ~TDeckChoice() override;

    // Adds the submenu to `options`; its entries are listed each time it opens.
    void AddMenu(QMenu* options);
    // The stored deck, once the cards are made: nothing at all for our own.
    void Start();
    // The player chose deck `path` (empty our own) and whether its back shows.
    void Choose(const QString& path, bool deckBack);
    // Where the decks are looked for; tests point it at their own.
    void SetDeckFolders(QStringList folders) { deckFolders_ = std::move(folders); }
    QStringList Languages() const;
    // The XDG data folders unless set; asked only when a list is made.
    QStringList DeckFolderList() const {
        return deckFolders_.isEmpty() ? DeckFolders() : deckFolders_;
    }

private:
    DeckFaces& Faces();
    // The cards show the open deck (or our own, with none), its back as chosen.
    void ShowOnCards(bool deckBack);
    void Opened();
    void Refused(const QString& message);
    void FillMenu(QMenu* menu);

    TForm1& form_;
    std::unique_ptr<DeckFaces> faces_;
    QStringList deckFolders_;
    bool starting_ = false;  // the deck being opened is the stored one, at start
    bool wantedBack_ = false;
};
