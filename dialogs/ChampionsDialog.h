#pragma once
// The champions table: the twelve best results of won games with the
// players' names, kept in tarlen.re. Shown modally by the main window, either
// to view the table or, after a win, to take the new result:
//
//     champions->SetNewResult(score);        // after a won game
//     champions->SetViewOnly(false);
//     champions->exec();
//
//     champions->SetViewOnly(true);          // "Таблица чемпионов"
//     champions->exec();
//
// A result is taken once: a good enough one gets its place and the name cell
// opens for typing; afterwards the window counts as ViewOnly again, so any
// later showing only views the table. The table is written when the
// entry ends: Enter, leaving the grid, another cell, "Закрой", "Обнулить" or
// closing the window, so a won result is never lost.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "ChampionsFile.h"

class QTableWidget;
class QPushButton;
class QFrame;
class CupPicture;
class NameDelegate;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The score a won game hands over; read when the window is next shown
    // with ViewOnly false.
    void SetNewResult(int32_t result) { newResult_ = result; }
    int32_t NewResult() const { return newResult_; }
    // True: the window only shows the table. False: it takes NewResult.
    void SetViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    bool ViewOnly() const { return viewOnly_; }

    // The suits whose table the window shows and takes results for (1, 2 or
    // 4); the title names one or two suits.
    void SetSuits(int suits);
    int Suits() const { return suits_; }

    // The folder of tarlen.re: the user's data folder unless set (tests).
    void SetFolder(const QString& folder) { folder_ = folder; }
    QString Folder() const;
    QString FilePath() const;

    // How a file error reaches the player: a message box unless replaced.
    using MessageSink = std::function<void(QWidget* parent, const QString& text)>;
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    const std::vector<tarlen::TChampion>& Champions() const { return champions_; }
    // Whether the name of a new result is being typed.
    bool Entering() const { return entering_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing ends a name entry first, so the result is written.
    void done(int result) override;

private:
    void FormCreate();
    void FormActivate();
    void ReadTab();
    void ShowGrid();
    // Changes the table on disk (see UpdateChampions) and shows what it holds.
    using Change = std::function<void(std::vector<tarlen::TChampion>&)>;
    void WriteTab(const Change& change);
    // The new result with the typed name goes into the table as it now is;
    // its row is selected when the player `stayed` on it.
    void WriteEntry(bool stayed);
    void OpenEntry(int index);
    void StringGrid1Exit();
    void StringGrid1SelectCell(int row, int column);
    void FinishTyping();
    void Btn3Click();
    // A file error, with the file it concerns.
    void Report(const QString& error);
    void Tell(const QString& text);

    QTableWidget* StringGrid1 = nullptr;
    NameDelegate* nameDelegate_ = nullptr;
    QFrame* frame_ = nullptr;
    CupPicture* picture_ = nullptr;
    QPushButton* Btn3 = nullptr;
    QPushButton* Btn1 = nullptr;

    std::vector<tarlen::TChampion> champions_;
    int32_t newResult_ = 0;
    bool viewOnly_ = true;
    bool entering_ = false;
    int entryRow_ = -1;
    int suits_ = 4;
    QString folder_;
    MessageSink message_;
};
