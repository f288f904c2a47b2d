#pragma once
// A table without a screen: a window that only keeps what it is told and has
// no cards to show, and an engine on it ready to play. The window's searches
// deal on it, and the tests build their recording tables on it; the
// saved-game check and the tools need no engine, only its game core.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"
#include "WindowPort.h"

namespace tarlen {

// Keeps status texts, enabled states and the last drag picture and answers
// the question with `sureAnswer`; everything else does nothing. It has no
// card controls: GetCard gives nullptr for every number.
class HeadlessWindow : public WindowPort {
public:
    explicit HeadlessWindow(int width = 653, int height = 400);

    CardPort* GetCard(int) override { return nullptr; }
    void FreeCards() override {}
    int TableWidth() const override { return width; }
    int TableHeight() const override { return height; }
    void ShowCounters(int32_t moves, int32_t undos) override;
    void ShowDeal(uint32_t number, int suits) override {
        shownDeal = number;
        shownSuits = suits;
    }
    void SetStatusPanelWidth(int panel, int value) override;
    int StatusBarWidth() const override { return statusBarWidth; }
    void SetEnabled(Command command, bool enabled) override;
    // What SetEnabled last said of `command`.
    bool IsEnabled(Command command) const;
    void PlaceBase(int image, int x, int y) override;
    bool AskSure() override { return sureAnswer; }
    void OpenSettings() override {}
    void ShowSpeech(int code) override { speech = code; }
    void ProcessEvents() override {}
    void ShowDragPicture(int x, int y, const std::vector<int>& cards) override;
    void MoveDragPicture(int x, int y) override;
    void HideDragPicture() override { dragShown = false; }
    void ShowWin() override {}
    void ShowChampions(int32_t result) override { championsResult = result; }

    int width;
    int height;
    int statusBarWidth;  // as wide as the table
    bool sureAnswer = true;
    int32_t shownMoves = -1;  // the counters last shown, -1 before any
    int32_t shownUndos = -1;
    uint32_t shownDeal = 0;  // the deal number shown, 0 for none
    int shownSuits = 0;
    std::array<int, 3> statusWidth{};
    std::array<int, 20> baseX{};  // index 1..19
    std::array<int, 20> baseY{};
    int speech = -1;  // last commentary code, -1 before any
    bool dragShown = false;
    int dragX = 0;
    int dragY = 0;
    std::vector<int> dragCards;
    int32_t championsResult = 0;

private:
    std::array<bool, static_cast<size_t>(Command::Redo) + 1> enabled_{};
};

// An engine on a window of its own, laid out and ready for a deal, a saved
// game or a table set up by hand: as a window shown for the first time.
template <class Window = HeadlessWindow>
struct HeadlessTable {
    template <class... Args>
    explicit HeadlessTable(Args&&... windowArgs)
        : window(std::forward<Args>(windowArgs)...), engine(window) {
        engine.Open();
        engine.RelayOut();
    }
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    Window window;
    TEngine engine;
};

}  // namespace tarlen
