#pragma once
// The status bar's three panels: the moves, the undos, and the deal's number
// with its suits; and the room they need, so the window is never made too
// narrow for the counters of a long game or the longest deal's words.

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QStatusBar;

class TStatusPanels {
public:
    explicit TStatusPanels(QStatusBar* bar);

    void ShowCounters(int32_t moves, int32_t undos);
    void ShowDeal(uint32_t number, int suits);
    // A counter's panel (0 moves, 1 undos) at `width`, but never narrower
    // than the counts of a long game need.
    void SetCounterWidth(int panel, int width);
    // The status bar's width with every panel's longest words whole.
    int SmallestWidth() const;
    QLabel* Panel(int panel) const { return panels_[static_cast<size_t>(panel)]; }

    static QString CounterText(int panel, int32_t count);
    static QString DealText(uint32_t number, int suits);

private:
    // The width panel `panel` needs to show `text` whole.
    int Room(int panel, const QString& text) const;
    int CounterRoom(int panel) const;
    static constexpr int32_t kLongGameMoves = 99'999;

    QStatusBar* bar_;
    std::array<QLabel*, 3> panels_{};
};
