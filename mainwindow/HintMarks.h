#pragma once
// The frames of a hint, over the table's cards: a colour of their own,
// dashed over a dark edge, never taken for the keyboard's yellow mark.

#include <QColor>
#include <QRect>
#include <QWidget>
#include <vector>

class THintMarks : public QWidget {
public:
    explicit THintMarks(QWidget* table);
    // Shows `frames` (screen pixels of the table) over everything on it.
    void Show(std::vector<QRect> frames);
    const std::vector<QRect>& Frames() const { return frames_; }
    static QColor Colour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QRect> frames_;
};
