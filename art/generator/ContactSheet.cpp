/*
 * Lays out finished pictures on two opaque sheets for checking by eye. Faces and backs are taken
 * from the pack by position, so the order and length of that list matter, while table and program
 * pictures are looked up by name and a missing one simply comes back as a null image. The sample
 * tables use fixed steps in game pixels, so the second sheet expects pictures of one pixel a game
 * pixel; the first takes its cell size from the pack.
 */
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

#include "CardArt.h"

namespace {

const QColor kSheet(58, 96, 70);
constexpr int kGap = 8;

// A linear search; with repeated names the first picture wins.
QImage Find(const NamedPictures& pictures, const QString& name) {
    for (const auto& [key, image] : pictures)
        if (key == name) return image;
    return {};
}

// The list counts from 0 and card values from 1, hence the -1: the ace of hearts is 4 x 12 + 4 - 1
// = 51, the last face. The index is not checked, and the reference lives only as long as `pack`.
const QImage& Face(const NamedPictures& pack, int rank, int suit) {
    return pack[4 * (rank - 2) + suit - 1].second;
}

void Label(QPainter& p, QPointF at, const QString& text) {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(at, text);
}

// A little table: the stock, slots and columns with cards at the game's
// 15-pixel step, tiled with `table`.
void TableScene(QPainter& p, const QRect& area, const QImage& table, const NamedPictures& pack,
                const NamedPictures& program) {
    p.save();
    p.setClipRect(area);
    // A texture is tiled from the brush origin, so this starts the pattern at the area's own
    // corner. The save and restore keep the origin and the clip from leaking to the caller.
    p.setBrushOrigin(area.topLeft());
    p.fillRect(area, QBrush(table));
    const QImage bases = Find(program, "BASES"), target = Find(program, "TARGET"),
                 stock = Find(program, "ALLMAST");
    // Backs follow the 52 faces, so this is design 2.
    const QImage back = pack[52 + 1].second;
    const int step = 15, pitch = 70;
    const QPoint origin = area.topLeft() + QPoint(10, 10);
    p.drawImage(origin + QPoint(-2, -2), stock);
    p.drawImage(origin + QPoint(pitch - 2, -2), target);
    p.drawImage(origin + QPoint(2 * pitch - 2, -2), target);
    p.drawImage(origin + QPoint(2 * pitch, 0), Face(pack, 14, 4));  // a slot holding a suit
    // Columns: a few face-down cards, then runs.
    const struct {
        int down;
        std::vector<std::pair<int, int>> up;  // rank, suit
    } columns[] = {
        {3, {{13, 1}, {12, 1}, {11, 1}, {10, 1}, {9, 1}}},
        {4, {{10, 4}, {9, 4}, {8, 4}, {7, 4}, {6, 4}, {5, 4}}},
        {2, {{14, 2}, {13, 3}, {12, 3}, {11, 3}}},
        {5, {{4, 2}, {3, 2}, {2, 2}}},
        {0, {}},
        {1, {{8, 3}, {7, 3}}},
    };
    // The stock and the two slots take the first three pitches.
    int x = origin.x() + 3 * pitch;
    for (const auto& column : columns) {
        const QPoint top(x, origin.y());
        p.drawImage(top + QPoint(-2, -2), bases);
        int y = top.y();
        // Later cards cover earlier ones, so each column is drawn from the top down. The longest
        // has ten cards and ends at 9 x 15 + 80 = 215, which fits the scene's 250 with the margin
        // of 10.
        for (int i = 0; i < column.down; ++i, y += step) p.drawImage(x, y, back);
        for (auto [rank, suit] : column.up) {
            p.drawImage(x, y, Face(pack, rank, suit));
            y += step;
        }
        x += pitch;
    }
    p.restore();
}

}  // namespace

QImage CardSheet(const NamedPictures& pack) {
    const int columns = 13, rows = 5;
    // The first picture sets the cell for all, so the pack must hold 57 pictures of one size. At
    // 59 x 80 the sheet is 879 x 448.
    const int width = pack[0].second.width(), height = pack[0].second.height();
    QImage sheet(kGap + columns * (width + kGap), kGap + rows * (height + kGap),
                 QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter p(&sheet);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            p.drawImage(kGap + (rank - 2) * (width + kGap), kGap + (suit - 1) * (height + kGap),
                        Face(pack, rank, suit));
    for (int design = 0; design < 5; ++design)
        p.drawImage(kGap + design * (width + kGap), kGap + 4 * (height + kGap),
                    pack[52 + design].second);
    return sheet;
}

QImage TableSheet(const NamedPictures& pack, const NamedPictures& tables,
                  const NamedPictures& program) {
    const int swatchW = 290, swatchH = 200, labelH = 16;
    const int width = kGap + 4 * (swatchW + kGap);
    const int sceneH = 250;
    // Two rows of swatches, two scenes and a strip of 110 for the toolbar: 8 + 448 + 516 + 110 =
    // 1082. Only eight tables fit; a ninth swatch would start at 456, where the first scene is
    // drawn.
    const int height = kGap + 2 * (swatchH + labelH + kGap) + 2 * (sceneH + kGap) + 110;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kSheet);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Each table picture tiled, so a seam would show as a line or a jump.
    for (int i = 0; i < tables.size(); ++i) {
        const QRect swatch(kGap + (i % 4) * (swatchW + kGap),
                           kGap + (i / 4) * (swatchH + labelH + kGap), swatchW, swatchH);
        p.setBrushOrigin(swatch.topLeft());
        p.fillRect(swatch, QBrush(tables[i].second));
        Label(p, swatch.bottomLeft() + QPoint(0, 13),
              QString("%1  %2 x %3")
                  .arg(tables[i].first)
                  .arg(tables[i].second.width())
                  .arg(tables[i].second.height()));
    }
    int y = kGap + 2 * (swatchH + labelH + kGap);
    for (const char* table : {"DT1", "DT5"}) {
        TableScene(p, QRect(kGap, y, width - 2 * kGap, sceneH), Find(tables, table), pack, program);
        y += sceneH + kGap;
    }

    // The toolbar on a light button face, normal and disabled.
    constexpr int kButtons = 7;
    const QRect bar(kGap, y, 2 * kButtons * 36 + 20, 40);
    p.fillRect(bar, QColor(236, 236, 232));
    for (int i = 0; i < kButtons; ++i) {
        p.drawImage(bar.x() + 7 + i * 36, bar.y() + 10,
                    Find(program, QString("toolbar/%1").arg(i)));
        // The disabled set follows the seven normal buttons after a gap of 13.
        p.drawImage(bar.x() + 20 + (kButtons + i) * 36, bar.y() + 10,
                    Find(program, QString("toolbar/%1-disabled").arg(i)));
    }
    // "Tool" at its size and enlarged, then the menu thumbnails.
    const QImage tool = Find(program, "Tool");
    int x = bar.right() + 20;
    p.drawImage(x, y, tool);
    // Smooth scaling, set above, applies to this enlargement and to the thumbnails.
    p.drawImage(QRect(x + 40, y, 96, 96), tool);
    x += 150;
    for (const auto& [name, table] : tables) {
        p.drawImage(QRect(x, y, 32, 32), table);
        x += 40;
    }
    return sheet;
}
