#pragma once
// Pictures of the champions table, drawn in code: the winner's cup and the
// small picture of the "Обнулить" button.

#include <QIcon>
#include <QWidget>

// A golden cup between two laurel branches on a night-blue ground, stretched
// to the widget.
class CupPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A sheet of paper crossed out in red, 16 x 16.
QIcon ClearTableIcon();
