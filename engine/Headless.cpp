#include "Headless.h"

#include "Model.h"

namespace tarlen {

HeadlessCard::HeadlessCard(int number, int64_t& frontCounter)
    : number_(number), front_(frontCounter) {}

uint8_t HeadlessCard::Value() const { return static_cast<uint8_t>(FaceValue(number_)); }
uint8_t HeadlessCard::Suit() const { return static_cast<uint8_t>(SuitCode(number_)); }
uint8_t HeadlessCard::Rank() const { return static_cast<uint8_t>(CardRank(number_)); }

void HeadlessCard::Place(int left, int top) {
    x = left;
    y = top;
}

void HeadlessCard::BringToFront() { z = ++front_; }

void HeadlessCard::MoveTo(int left, int top, int, int, bool flip) {
    // Like the card control: a flip turns state 0 to the face, anything else
    // to the back.
    if (flip) state = state == kBackShown ? kFaceShown : kBackShown;
    Place(left, top);
    ++glides;
}

HeadlessWindow::HeadlessWindow(int tableWidth, int tableHeight)
    : width(tableWidth), height(tableHeight) {
    for (int n = 1; n <= kCardCount; ++n)
        cards_.push_back(std::make_unique<HeadlessCard>(n, front_));
    SetEnabled(Command::N8, true);
    SetEnabled(Command::TB6, true);
}

CardPort* HeadlessWindow::GetCard(int number) {
    if (freed_ || number < 1 || number > kCardCount) return nullptr;
    return cards_[static_cast<size_t>(number - 1)].get();
}

void HeadlessWindow::SetStatusText(int panel, const std::string& text) {
    if (panel >= 0 && panel < 3) statusText[static_cast<size_t>(panel)] = text;
}

void HeadlessWindow::SetStatusPanelWidth(int panel, int value) {
    if (panel >= 0 && panel < 3) statusWidth[static_cast<size_t>(panel)] = value;
}

void HeadlessWindow::SetEnabled(Command command, bool enabled) {
    enabled_[static_cast<size_t>(command)] = enabled;
}

bool HeadlessWindow::IsEnabled(Command command) const {
    return enabled_[static_cast<size_t>(command)];
}

void HeadlessWindow::PlaceBase(int image, int x, int y) {
    if (image < 1 || image > 19) return;
    baseX[static_cast<size_t>(image)] = x;
    baseY[static_cast<size_t>(image)] = y;
}

void HeadlessWindow::ShowSpeech(int code) { speech = code; }

void HeadlessWindow::ShowDragPicture(int x, int y, const std::vector<int>& cards) {
    dragShown = true;
    dragX = x;
    dragY = y;
    dragCards = cards;
}

void HeadlessWindow::MoveDragPicture(int x, int y) {
    dragX = x;
    dragY = y;
}

}  // namespace tarlen
