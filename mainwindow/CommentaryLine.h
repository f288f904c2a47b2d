#pragma once
// The commentary line (Label2) on the toolbar. It asks the toolbar for no
// more room than a few words, so the toolbar never puts it away behind its
// overflow button, and it shows whatever it says whole in the room it gets:
// in its own font while that fits, in a smaller one when not, and on two
// lines at the smallest.

#include <QFont>
#include <QLabel>

class TCommentaryLine : public QLabel {
public:
    // The smallest font's pixel size the line ever takes.
    static constexpr int kSmallestPixels = 9;

    explicit TCommentaryLine(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The font the present text is shown in, in the present room.
    QFont FittedFont() const;
    // Whether that text takes two lines.
    bool Wrapped() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
