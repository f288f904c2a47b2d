#include "TableAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <array>

#include "Engine.h"
#include "SpokenNames.h"
#include "TableZoom.h"

namespace {

QString TableName() { return QCoreApplication::translate("TableAccessible", "стол"); }

// What assistive tools were last told of one table: each pile's name and
// contents, and the pile that had the focus (-1 for none).
struct Told {
    const tarlen::TEngine* engine = nullptr;
    std::array<QString, tarlen::kPileCount> names, descriptions;
    int focused = -1;
};

// The tables and commentary lines assistive tools may ask about.
QHash<const QObject*, Told>& Tables() {
    static QHash<const QObject*, Told> tables;
    return tables;
}
QSet<const QObject*>& Commentaries() {
    static QSet<const QObject*> commentaries;
    return commentaries;
}

// The engine behind `table`, or nullptr once the table is gone.
const tarlen::TEngine* EngineOf(const QWidget* table) {
    if (!table) return nullptr;
    const auto found = Tables().constFind(table);
    return found == Tables().cend() ? nullptr : found->engine;
}

TableEventListener& Listener() {
    static TableEventListener listener;
    return listener;
}

// Events cost a pass over every pile: only sent while something listens.
bool Listened() { return QAccessible::isActive() || Listener(); }

void Send(QAccessibleEvent& event) {
    if (Listener())
        Listener()(event);
    else
        QAccessible::updateAccessibility(&event);
}

// The pile the keyboard stands on: a held run's chosen place, else the mark's.
int CursorPile(const tarlen::TEngine& engine) {
    const tarlen::TKeyCursor& cursor = engine.Cursor();
    if (cursor.Lifted && cursor.Target < static_cast<int>(engine.Drag().Targets.size()))
        return engine.Drag().Targets[static_cast<size_t>(cursor.Target)].Pile;
    return cursor.Pile;
}

QString PileDescription(const tarlen::TEngine& engine, int pile) {
    // Under the mark a column tells the run it would take first.
    const bool marked = !engine.Cursor().Lifted && engine.Cursor().Pile == pile;
    return SpokenPileContents(engine, pile, marked ? engine.Cursor().Index : 0);
}

// One pile: no widget of its own, so it answers from the engine.
class PileAccessible : public QAccessibleInterface {
public:
    PileAccessible(QWidget* table, int pile) : table_(table), pile_(pile) {}

    bool isValid() const override { return EngineOf(table_) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        const tarlen::TEngine* known = EngineOf(table_);
        if (!known) return {};
        const tarlen::TEngine& engine = *known;
        if (kind == QAccessible::Name) return SpokenPileName(engine, pile_);
        if (kind == QAccessible::Description) return PileDescription(engine, pile_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const tarlen::TEngine* engine = EngineOf(table_);
        if (!engine) return {};
        const QRect r = TableZoom::Of(table_).Screen(engine->PileRect(pile_));
        return QRect(table_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        const tarlen::TEngine* engine = EngineOf(table_);
        state.focused = engine && table_->hasFocus() && CursorPile(*engine) == pile_;
        return state;
    }

private:
    QPointer<QWidget> table_;
    int pile_;
};

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(QWidget* table)
        : QAccessibleWidget(table, QAccessible::Pane, TableName()) {
        for (int pile = 0; pile < tarlen::kPileCount; ++pile)
            piles_[static_cast<size_t>(pile)] =
                QAccessible::registerAccessibleInterface(new PileAccessible(table, pile));
    }
    ~TableAccessible() override {
        for (QAccessible::Id id : piles_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tarlen::kPileCount + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index >= 0 && index < tarlen::kPileCount) return Pile(index);
        return QAccessibleWidget::child(index - tarlen::kPileCount);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int pile = 0; pile < tarlen::kPileCount; ++pile)
            if (Pile(pile) == child) return pile;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : widget + tarlen::kPileCount;
    }
    QAccessibleInterface* focusChild() const override {
        const tarlen::TEngine* engine = EngineOf(widget());
        if (!engine || !engine->Cursor().Shown) return nullptr;
        return Pile(CursorPile(*engine));
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return TableName();
        return QAccessibleWidget::text(kind);
    }

private:
    QAccessibleInterface* Pile(int pile) const {
        return QAccessible::accessibleInterface(piles_[static_cast<size_t>(pile)]);
    }
    std::array<QAccessible::Id, tarlen::kPileCount> piles_{};
};

// The commentary line speaks each new text as a status bar does.
class CommentaryAccessible : public QAccessibleWidget {
public:
    explicit CommentaryAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (Tables().contains(widget)) return new TableAccessible(widget);
    if (Commentaries().contains(widget)) return new CommentaryAccessible(widget);
    return nullptr;
}

void InstallFactory() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace

void InstallTableAccessibility(QWidget* table, const tarlen::TEngine& engine) {
    InstallFactory();
    Tables().insert(table, Told{&engine, {}, {}, -1});
    QObject::connect(table, &QObject::destroyed, [table] { Tables().remove(table); });
}

void InstallCommentaryAccessibility(QLabel* commentary) {
    InstallFactory();
    Commentaries().insert(commentary);
    QObject::connect(commentary, &QObject::destroyed,
                     [commentary] { Commentaries().remove(commentary); });
}

void AnnounceTable(QWidget* tableWidget, bool markMoved) {
    const auto found = Tables().find(tableWidget);
    if (found == Tables().end() || !Listened()) return;
    Told& told = *found;
    const tarlen::TEngine& engine = *told.engine;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(tableWidget);
    if (!table) return;
    // What changed first, so that a tool reading the pile the focus comes to
    // reads it as it now is.
    for (int pile = 0; pile < tarlen::kPileCount; ++pile) {
        const auto at = static_cast<size_t>(pile);
        const QString name = SpokenPileName(engine, pile);
        const QString description = PileDescription(engine, pile);
        if (name != told.names[at]) {
            told.names[at] = name;
            QAccessibleEvent changed(table->child(pile), QAccessible::NameChanged);
            Send(changed);
        }
        if (description != told.descriptions[at]) {
            told.descriptions[at] = description;
            QAccessibleEvent changed(table->child(pile), QAccessible::DescriptionChanged);
            Send(changed);
        }
    }
    const int focused = engine.Cursor().Shown ? CursorPile(engine) : -1;
    QAccessible::State focus;
    focus.focused = true;
    if (focused != told.focused && told.focused >= 0) {
        QAccessibleStateChangeEvent left(table->child(told.focused), focus);
        Send(left);
    }
    if (focused >= 0 && (markMoved || focused != told.focused)) {
        if (focused != told.focused) {
            QAccessibleStateChangeEvent came(table->child(focused), focus);
            Send(came);
        }
        QAccessibleEvent moved(table->child(focused), QAccessible::Focus);
        Send(moved);
    }
    told.focused = focused;
}

void SetTableEventListener(TableEventListener listener) { Listener() = std::move(listener); }
