// The faces: corner indexes, the pips of 2 to 10, the ace, and the frame the
// court figures stand in (the figures themselves are in Courts.cpp).

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <vector>

#include "CardArt.h"
#include "Courts.h"
#include "Density.h"
#include "Suits.h"

namespace {

// What shows beyond the rounded corners: a tone between the border and a
// table, so a corner reads as the card's edge on any background.
const QColor kCornerTone(112, 116, 112);
constexpr double kCornerRadius = 3.5;

QString RankText(int rank) {
    switch (rank) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return QString::number(rank);
    }
}

// The index: rank and suit side by side along the top edge, so a card covered
// but for its top 15 pixels still tells what it is. The suit mark is nearly as
// tall as the rank and sits on whole pixels at 1x, so the spade's point and
// stem and the club's three lobes stay apart even on that strip.
void DrawIndex(QPainter& painter, int rank, Suit suit) {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    font.setBold(true);
    if (rank == 10) font.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString text = RankText(rank);
    const QFontMetricsF metrics(font);
    const double left = 2.5;
    const double baseline = 12;
    painter.setFont(font);
    painter.setPen(SuitInk(suit));
    painter.drawText(QPointF(left, baseline), text);
    const double textRight = left + metrics.horizontalAdvance(text) + (rank == 10 ? 1.5 : 0);
    painter.fillPath(SuitPath(suit, QRectF(std::round(textRight + 0.8), 1.5, 10, 12)),
                     SuitInk(suit));
}

struct Pip {
    double column;  // 0 left, 0.5 middle, 1 right
    double row;     // 0 top .. 1 bottom
};

// Where the pips of 2..10 lie, as on a real pack.
std::vector<Pip> PipLayout(int rank) {
    std::vector<Pip> pips;
    auto sides = [&](std::initializer_list<double> rows) {
        for (double row : rows) {
            pips.push_back({0, row});
            pips.push_back({1, row});
        }
    };
    auto middle = [&](std::initializer_list<double> rows) {
        for (double row : rows) pips.push_back({0.5, row});
    };
    switch (rank) {
        case 2:
            middle({0, 1});
            break;
        case 3:
            middle({0, 0.5, 1});
            break;
        case 4:
            sides({0, 1});
            break;
        case 5:
            sides({0, 1});
            middle({0.5});
            break;
        case 6:
            sides({0, 0.5, 1});
            break;
        case 7:
            sides({0, 0.5, 1});
            middle({0.25});
            break;
        case 8:
            sides({0, 0.5, 1});
            middle({0.25, 0.75});
            break;
        case 9:
            sides({0, 1.0 / 3, 2.0 / 3, 1});
            middle({0.5});
            break;
        case 10:
            sides({0, 1.0 / 3, 2.0 / 3, 1});
            middle({1.0 / 6, 5.0 / 6});
            break;
    }
    return pips;
}

void DrawPips(QPainter& painter, int rank, Suit suit) {
    const double pipWidth = 10.5, pipHeight = 11.5;
    const double left = 17.5, right = 41.5;  // column centres
    const double top = 22, bottom = 58;      // row centres
    for (const Pip& pip : PipLayout(rank)) {
        const QPointF centre(left + pip.column * (right - left), top + pip.row * (bottom - top));
        painter.save();
        painter.translate(centre);
        // Pips on the lower half stand on their heads, as printed packs do.
        if (pip.row > 0.5) painter.rotate(180);
        painter.fillPath(SuitPath(suit, QRectF(-pipWidth / 2, -pipHeight / 2, pipWidth, pipHeight)),
                         SuitInk(suit));
        painter.restore();
    }
}

void DrawAce(QPainter& painter, Suit suit) {
    const QRectF box(14.5, 22.5, 30, 35);
    const QPainterPath pip = SuitPath(suit, box);
    painter.fillPath(pip, SuitInk(suit));
    if (suit == Suit::Spades) {
        // The ace of spades gets its traditional flourish: a ring around it.
        painter.setPen(QPen(ink::kBlack, 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(29.5, 40), 20, 22);
    }
}

}  // namespace

QImage BlankCard(const QColor& inside, double scale) {
    QImage card(DevicePixels(kCardWidth, scale), DevicePixels(kCardHeight, scale),
                QImage::Format_RGB32);
    card.fill(kCornerTone);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(ink::kBorder, 1));
    painter.setBrush(inside);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), kCornerRadius,
                            kCornerRadius);
    return card;
}

QImage DrawFace(int value, double scale) {
    const Suit suit = Suit(value % 4 == 0 ? 4 : value % 4);
    const int rank = (value - 1) / 4 + 2;
    QImage card = BlankCard(Qt::white, scale);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (rank <= 10)
        DrawPips(painter, rank, suit);
    else if (rank == 14)
        DrawAce(painter, suit);
    else
        DrawCourt(painter, rank, suit);
    // Top-left, then the same turned about the centre into the bottom-right.
    DrawIndex(painter, rank, suit);
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    DrawIndex(painter, rank, suit);
    return card;
}
