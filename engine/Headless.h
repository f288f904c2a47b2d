#pragma once
// A table without a screen: every card a plain record, a window that only
// keeps what it is told. The tests play on it, and the saved-game check
// replays a file on it before the real table is touched.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CardPort.h"
#include "WindowPort.h"

namespace tarlen {

class HeadlessCard : public CardPort {
public:
    // `frontCounter` is shared by all cards of one table: each bring-to-front
    // takes the next number, so a higher `Z` lies above a lower one.
    HeadlessCard(int number, int64_t& frontCounter);

    int Tag() const override { return number_; }
    uint8_t Value() const override;
    uint8_t Suit() const override;
    uint8_t Rank() const override;
    void Place(int x, int y) override;
    void BringToFront() override;
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    uint8_t CardState() const override { return state; }
    void SetCardState(uint8_t value) override { state = value; }
    bool IsMove() const override { return movable; }
    void SetIsMove(bool value) override { movable = value; }
    void SetOnClick(std::function<void()> action) override { onClick = std::move(action); }
    bool HasOnClick() const override { return static_cast<bool>(onClick); }
    void MoveTo(int x, int y, int delay, int step, bool flip) override;
    int Left() const override { return x; }
    int Top() const override { return y; }

    // The record, open for tests to read and to prepare tables.
    int x = 0;
    int y = 0;
    int64_t z = 0;
    bool visible = true;
    uint8_t state = kNothingShown;  // a new control shows nothing yet
    bool movable = false;
    std::function<void()> onClick;
    int glides = 0;  // MoveTo calls, to tell animated deals from instant ones

private:
    int number_;
    int64_t& front_;
};

// Keeps status texts, enabled states and the last drag picture and answers
// the question with `sureAnswer`; everything else does nothing.
class HeadlessWindow : public WindowPort {
public:
    explicit HeadlessWindow(int width = 653, int height = 400);

    CardPort* GetCard(int number) override;
    void FreeCards() override { freed_ = true; }
    int TableWidth() const override { return width; }
    int TableHeight() const override { return height; }
    void SetStatusText(int panel, const std::string& text) override;
    void SetStatusPanelWidth(int panel, int value) override;
    int StatusBarWidth() const override { return statusBarWidth; }
    void SetEnabled(Command command, bool enabled) override;
    bool IsEnabled(Command command) const override;
    void PlaceBase(int image, int x, int y) override;
    bool AskSure() override { return sureAnswer; }
    void OpenSettings() override {}
    void ShowSpeech(int code) override;
    void ProcessEvents() override {}
    void ShowDragPicture(int x, int y, const std::vector<int>& cards) override;
    void MoveDragPicture(int x, int y) override;
    void HideDragPicture() override { dragShown = false; }
    void ShowWin() override {}
    void ShowChampions(int32_t result) override { championsResult = result; }

    HeadlessCard& Card(int number) { return *cards_.at(static_cast<size_t>(number - 1)); }
    const HeadlessCard& Card(int number) const {
        return *cards_.at(static_cast<size_t>(number - 1));
    }

    int width;
    int height;
    int statusBarWidth = 653;
    bool sureAnswer = true;
    std::array<std::string, 3> statusText;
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
    int64_t front_ = 0;
    bool freed_ = false;
    std::array<bool, static_cast<size_t>(Command::Redo1) + 1> enabled_{};
    std::vector<std::unique_ptr<HeadlessCard>> cards_;
};

}  // namespace tarlen
