#pragma once
// What the game teaches: the demonstration, and the analysis of a game with
// what it offers afterwards (go back to the table before the losing move
// and play on, watch the win from there, or close). Both make the game no
// longer the player's: the demonstration from its first move, the analysis
// from its start, which is asked first while useful moves are left.

#include <QString>
#include <functional>
#include <vector>

#include "AnalysisAid.h"

class TForm1;

class TGameLessons {
public:
    explicit TGameLessons(TForm1& form);

    // "Демонстрация": starts it, or stops it when it runs.
    void DemonstrationClick();
    // "Разбор партии".
    void AnalyseClick();

    // What the player may do once the analysis has spoken.
    enum class Choice { Close, GoBack, Watch };
    // The box of the analysis' words and its buttons, through here so that
    // tests can answer it; Close for a box closed without a choice.
    using ChoiceHook =
        std::function<Choice(const QString& text, const std::vector<Choice>& offered)>;
    void SetChoiceHook(ChoiceHook hook) { choiceHook_ = std::move(hook); }
    const Analysis& LastAnalysis() const { return last_; }

private:
    void Finished(const Analysis& analysis);
    Choice Choose(const QString& text, const std::vector<Choice>& offered);
    // The game taken back to its table `moves`, the later moves waiting for
    // redo, nothing lost.
    void GoBack(int moves);

    TForm1& form_;
    ChoiceHook choiceHook_;
    Analysis last_;
};
