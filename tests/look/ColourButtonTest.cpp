// The colour button: the geometry of its face, what it draws, and when it
// raises ColorChange.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QTest>
#include <optional>
#include <vector>

#include "ColourButton.h"
#include "Pixels.h"
#include "support/AnswerModal.h"

namespace {

// The dialog cases further down rely on yellow as the starting colour.
TEST(ColourButton, StartsAsAYellowCircleOnTheRight) {
    TColBtn button;
    EXPECT_EQ(button.BtnColor(), clYellow);
    EXPECT_EQ(button.Vid(), vbKrug);
    EXPECT_EQ(button.LorR(), lrRight);
    EXPECT_EQ(button.VidStar(), vs5);
}

TEST(ColourButton, SwatchBoxAndTextArea) {
    struct Case {
        QSize size;
        TLorR side;
        bool pressed;
        TRect swatch, text;
    };
    // Rectangles are left, top, right, bottom. The swatch is a square of the height less 5: 25
    // gives 20, from 58 - 23 = 35 to 58 - 3 = 55. The text area takes the rest, one pixel short of
    // the swatch. Pressing moves both boxes by one pixel right and down.
    const std::vector<Case> cases{
        {{58, 25}, lrRight, false, {35, 2, 55, 22}, {2, 2, 34, 22}},
        {{58, 25}, lrRight, true, {36, 3, 56, 23}, {3, 3, 35, 23}},
        {{89, 23}, lrLeft, false, {2, 2, 20, 20}, {21, 2, 86, 20}},
        {{89, 23}, lrLeft, true, {3, 3, 21, 21}, {22, 3, 87, 21}},
    };
    for (const Case& c : cases) {
        const TColBtn::Boxes boxes = TColBtn::BoxesFor(c.size, c.side, c.pressed);
        EXPECT_EQ(boxes.Swatch, c.swatch) << c.size.width() << " pressed " << c.pressed;
        EXPECT_EQ(boxes.Text, c.text) << c.size.width() << " pressed " << c.pressed;
    }
}

TEST(ColourButton, ShapeVertices) {
    // The unpressed swatch of a 58 x 25 button, (35, 2, 55, 22), shrunk by one on each side. Its
    // centre is (45, 12) and its radius 9.
    const TRect box{36, 3, 54, 21};
    struct Case {
        TVid vid;
        QPolygon vertices;
    };
    // Star vertices start at the top and go round by the left, outer and inner in turn. With inner
    // radius 4 the second one is 4 sin 36° = 2.35 left of the centre and 4 cos 36° = 3.24 above
    // it, which rounds to (43, 9). A circle has no vertices, so its polygon is empty.
    const std::vector<Case> cases{
        {vb3Up, QPolygon({{36, 3}, {54, 3}, {45, 21}})},
        {vb3Dn, QPolygon({{36, 21}, {54, 21}, {45, 3}})},
        {vb3Left, QPolygon({{36, 12}, {54, 3}, {54, 21}})},
        {vb3Right, QPolygon({{36, 3}, {54, 12}, {36, 21}})},
        {vbRomb, QPolygon({{45, 3}, {54, 12}, {45, 21}, {36, 12}})},
        {vbStar, QPolygon({{45, 3},
                           {43, 9},
                           {36, 9},
                           {41, 13},
                           {40, 19},
                           {45, 16},
                           {50, 19},
                           {49, 13},
                           {54, 9},
                           {47, 9}})},
        {vbKrug, QPolygon()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TColBtn::SwatchPolygon(c.vid, vs5, box), c.vertices) << int(c.vid);
}

TEST(ColourButton, StarInnerRadiusByPoints) {
    struct Case {
        TVidStar star;
        int inner;
    };
    // Radius 9: 9 / 2.5, 9 / 2, 9 / 2, 9 / 1.7, 9 / 1.5, 9 / 1.5 rounded.
    for (const Case& c :
         std::vector<Case>{{vs5, 4}, {vs6, 4}, {vs7, 4}, {vs8, 5}, {vs9, 6}, {vs10, 6}}) {
        const QPolygon star = TColBtn::SwatchPolygon(vbStar, c.star, {36, 3, 54, 21});
        // The enumerators count from vs5 = 0, so 5 + c.star is the number of points, and each
        // point brings an outer and an inner vertex. This is an ASSERT because star[0] and star[1]
        // are read next.
        ASSERT_EQ(star.size(), 2 * (5 + c.star));
        EXPECT_EQ(star[0], QPoint(45, 3));
        // The vertex just left of the top point lies on the inner circle.
        const QPoint inner = star[1] - QPoint(45, 12);
        // Rounding both coordinates to whole pixels can move a vertex by up to 0.71, hence the
        // tolerance of 0.75. For vs5 the offset is (-2, -3), a length of 3.61 against 4.
        EXPECT_NEAR(std::hypot(inner.x(), inner.y()), c.inner, 0.75) << int(c.star);
    }
}

// A 58 x 25 button with a square red swatch on the right.
struct SquareButton {
    TColBtn button;
    SquareButton() {
        button.resize(58, 25);
        button.setText("Выбор");
        // A square reaches into the corners of its box, so the tests can sample corner pixels; a
        // circle would leave them unpainted.
        button.SetVid(vbKvadrat);
        button.SetBtnColor(RGBColor(255, 0, 0));
    }
};

TEST(ColourButton, DrawsTheSwatchOutlinedAndFilledAndShiftsItWhenHeld) {
    SquareButton b;
    const Rgb outline = [&] {
        // Taken from the button's own palette, so the test holds under whatever colours the
        // desktop sets.
        const QColor c = ToQColor(clBtnText, b.button.palette());
        return Rgb(c.red(), c.green(), c.blue());
    }();
    const QImage up = RenderOver(b.button, qRgb(1, 2, 3));
    // Drawing box (36, 3, 54, 21): outline on its edges, red inside.
    EXPECT_EQ(At(up, 36, 3), outline);
    // The right and bottom edges of the box are exclusive: 54 and 21 put the last outlined pixel
    // at (53, 20).
    EXPECT_EQ(At(up, 53, 20), outline);
    EXPECT_EQ(At(up, 37, 4), Rgb(255, 0, 0));
    EXPECT_EQ(At(up, 52, 19), Rgb(255, 0, 0));

    // Sets the held look without a click, so no colour dialog opens.
    b.button.setDown(true);
    const QImage down = RenderOver(b.button, qRgb(1, 2, 3));
    // The same pixel (37, 4) was red a moment ago; the outline's corner has moved onto it.
    EXPECT_EQ(At(down, 37, 4), outline);
    EXPECT_EQ(At(down, 54, 21), outline);
    EXPECT_EQ(At(down, 53, 20), Rgb(255, 0, 0));
}

TEST(ColourButton, DisabledButtonOutlinesInGreyTextAndStillFills) {
    SquareButton b;
    b.button.setEnabled(false);
    const QColor grey = ToQColor(clGrayText, b.button.palette());
    const QImage image = RenderOver(b.button, qRgb(1, 2, 3));
    EXPECT_EQ(At(image, 36, 3), Rgb(grey.red(), grey.green(), grey.blue()));
    // The centre of the swatch: disabling changes the outline but not the fill.
    EXPECT_EQ(At(image, 45, 12), Rgb(255, 0, 0));
}

TEST(ColourButton, CaptionIsClippedToItsArea) {
    // The two buttons differ in nothing but the caption, so any differing pixel comes from the
    // text.
    SquareButton blank, wide;
    blank.button.setText("");
    wide.button.setText(QString(40, QChar('W')));
    const QImage without = RenderOver(blank.button, qRgb(1, 2, 3));
    const QImage with = RenderOver(wide.button, qRgb(1, 2, 3));
    // A caption far wider than its area (2..33) leaves the frame, the gap and
    // the swatch as they are.
    for (int y = 0; y < 25; ++y)
        for (int x : {0, 1, 34, 35, 40, 56, 57})
            EXPECT_EQ(with.pixel(x, y), without.pixel(x, y)) << x << "," << y;
    // Guards the loop above, which would also pass if no caption were drawn at all.
    EXPECT_NE(with.copy(2, 2, 32, 20), without.copy(2, 2, 32, 20));
}

TEST(ColourButton, FocusMarkStaysInsideTheTextArea) {
    SquareButton b;
    b.button.show();
    b.button.activateWindow();
    // A widget gets the keyboard focus only in an active window, so hasFocus() below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.button));
    // Showing the window may already have given the button the focus; the first picture must be
    // without it.
    b.button.clearFocus();
    const QImage plain = RenderOver(b.button, qRgb(1, 2, 3));
    b.button.setFocus();
    ASSERT_TRUE(b.button.hasFocus());
    const QImage focused = RenderOver(b.button, qRgb(1, 2, 3));
    // Text area (2, 2, 34, 22) shrunk by 2: the mark keeps within (4, 4, 32, 20).
    int changed = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 58; ++x)
            if (plain.pixel(x, y) != focused.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(x >= 4 && x < 32 && y >= 4 && y < 20) << x << "," << y;
            }
    // Without a changed pixel the bounds check in the loop would never have run.
    EXPECT_GT(changed, 0);
}

// Clicks the button while the colour dialog is answered with `answer`
// (nothing: cancelled); returns how many ColorChange signals came.
int ClickAnswering(TColBtn& button, std::optional<QColor> answer) {
    int changes = 0;
    QObject::connect(&button, &TColBtn::ColorChange, [&changes] { ++changes; });
    // Arranged before the click, because the click opens the dialog and the count is read as soon
    // as it returns.
    AnswerModal<QColorDialog>([answer](QColorDialog* dialog) {
        if (answer) {
            dialog->setCurrentColor(*answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    return changes;
}

TEST(ColourButton, OnlyAConfirmedChoiceRaisesColorChange) {
    struct Case {
        const char* name;
        std::optional<QColor> answer;
        int changes;
        TColor color;
    };
    // Confirming yellow on a yellow button still counts as one change: the signal follows the
    // confirmation, not a difference in value.
    const std::vector<Case> cases{
        {"new colour", QColor(0, 0, 128), 1, clNavy},
        {"same colour confirmed", QColor(255, 255, 0), 1, clYellow},
        {"cancelled", std::nullopt, 0, clYellow},
    };
    for (const Case& c : cases) {
        // A new button for each case starts from yellow and carries a single counting connection.
        TColBtn button;
        button.resize(58, 25);
        button.show();
        EXPECT_EQ(ClickAnswering(button, c.answer), c.changes) << c.name;
        EXPECT_EQ(button.BtnColor(), c.color) << c.name;
    }
}

TEST(ColourButton, SettingTheColourByProgramRaisesNothing) {
    TColBtn button;
    int changes = 0;
    QObject::connect(&button, &TColBtn::ColorChange, [&changes] { ++changes; });
    // Navy differs from the starting yellow, so the silence is not due to an unchanged value.
    button.SetBtnColor(clNavy);
    EXPECT_EQ(button.BtnColor(), clNavy);
    EXPECT_EQ(changes, 0);
}

}  // namespace
