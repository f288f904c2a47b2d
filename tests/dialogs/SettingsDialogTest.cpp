// The settings dialog driven as the player drives it: it opens modally, the
// test clicks inside it and closes it, and checks what it gave back to the
// main window. Libraries come from a fake opener, so no library file is needed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>

#include "PictureLibrary.h"
#include "SettingsDialog.h"
#include "support/AnswerModal.h"

namespace {

// The main window as the dialog sees it: the values it hands in, what OK
// gave back, and the commentary colour told at once.
struct FakeHost {
    TOrvPanel table;
    TColor commentary = clNavy;
    QString dtDll = "dtop.dll";
    // Index of the card back counted from zero, so 2 means the third picture, BK3.
    std::uint8_t bGround = 2;
    // Counts the showings that ended with OK. A cancel test needs it because bGround alone can't
    // tell "not written" from "written with the same value".
    int bGroundWrites = 0;
    bool askBeforeRestart = false;
    bool noDialogBeforeDeal = false;

    // Takes a fresh snapshot at each call, so a test changes the host first and then hands the
    // values in. Fields not assigned here, such as Deck, Suits and WinnableOnly, keep the defaults
    // of TRubValues.
    TRubValues Values() const {
        TRubValues values;
        values.Back = bGround;
        values.Commentary = commentary;
        values.Table = table.Color();
        values.GradientTop = table.GradientStart();
        values.GradientBottom = table.GradientEnd();
        values.Brightness = table.Brightness();
        values.Library = dtDll;
        values.AskBeforeRestart = askBeforeRestart;
        values.NoDialogBeforeDeal = noDialogBeforeDeal;
        return values;
    }
    // Shows `dialog` from these values and keeps the back OK gave.
    int Edit(TRubDlg& dialog) {
        // The commentary colour comes through this callback while the dialog is still open, not
        // through the returned values. The lambda holds `this`, so the host has to live as long as
        // the dialog can call it.
        dialog.OnCommentaryColor = [this](TColor color) { commentary = color; };
        const std::optional<TRubValues> chosen = dialog.Edit(Values());
        // An empty result means the showing did not end with OK. Returning here leaves both
        // bGround and its write count untouched.
        if (!chosen) return QDialog::Rejected;
        // Back is the one field copied into the host. A test that checks the other chosen values
        // calls the dialog's own Edit and looks at the result itself.
        bGround = chosen->Back;
        ++bGroundWrites;
        return QDialog::Accepted;
    }
};

using Pictures = std::map<QString, QImage>;

// The size matches the 59 by 80 picture labels, and one solid colour lets a test recognise a
// picture from any single pixel.
QImage Plain(QColor color) {
    QImage image(59, 80, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The five backs in five plain colours.
Pictures CardBacks() {
    Pictures backs;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    // Library names count from 1 while the index counts from 0: k = 2 stores the blue picture as
    // BK3, which the tests then expect in Images[2].
    for (int k = 0; k < 5; ++k) backs[QString("BK%1").arg(k + 1)] = Plain(colours[k]);
    return backs;
}

// Joins a fake host, libraries held in memory and one dialog per test. Edit blocks until the
// dialog closes, so whatever answers a dialog or message box has to be arranged before the call
// that opens it.
class RubDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.table.SetColor(RGBColor(0, 128, 0));
        host.table.SetGradientStart(RGBColor(10, 20, 30));
        host.table.SetGradientEnd(RGBColor(200, 150, 100));
        host.table.SetBrightness(4);
        libraries["c52.dll"] = CardBacks();
        dialog = std::make_unique<TRubDlg>();
        dialog->SetValues(host.Values());
        // Stands in for reading library files and notes each requested name in `opened`. An
        // unknown library gives nullopt, while a missing picture inside a known library gives a
        // null QImage, so the dialog can tell the two cases apart.
        dialog->SetLibraryOpener(
            [this](const QString& name) -> std::optional<TRubDlg::PictureLookup> {
                opened << name;
                auto found = libraries.find(name);
                if (found == libraries.end()) return std::nullopt;
                // The lookup carries its own copy of the pictures, so erasing or replacing an
                // entry in `libraries` later doesn't disturb a lookup already handed out.
                return [pictures = found->second](const QString& picture) {
                    auto it = pictures.find(picture);
                    return it == pictures.end() ? QImage() : it->second;
                };
            });
    }

    // Opens the dialog modally, lets `steps` act in it, and returns how it ended.
    int Run(std::function<void(TRubDlg*)> steps) {
        // Arranged before Edit, which doesn't return until the dialog has ended. `steps` therefore
        // has to close the dialog, by a button, a key, reject or close.
        AnswerModal<TRubDlg>(std::move(steps));
        return host.Edit(*dialog);
    }

    // Answers the next message box with OK, noting its text.
    void ExpectMessage() {
        AnswerModal<QMessageBox>([this](QMessageBox* box) {
            messages << box->text();
            EXPECT_EQ(box->windowTitle(), "Tarlen");  // as the main window's boxes
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            box->accept();
        });
    }

    QRect BevelAround(QWidget* image) const {
        // The frame stands 6 pixels outside the picture on each side: 59 + 12 = 71 wide and 80 +
        // 12 = 92 high. For the picture at x = 160 it covers 154 to 224, short of the next picture
        // at 233.
        return QRect(image->x() - 6, image->y() - 6, 71, 92);
    }

    FakeHost host;
    std::map<QString, Pictures> libraries;
    QStringList opened, messages;
    // Declared last and so destroyed first: its callbacks point to this fixture and use `host`,
    // `libraries` and `opened`, which must still exist while the dialog does.
    std::unique_ptr<TRubDlg> dialog;
};

TEST_F(RubDlgTest, LayoutPutsTheBacksInOneRowAndAlignsTheGroups) {
    TRubDlg& d = *dialog;
    EXPECT_EQ(d.objectName(), "RubDlg");
    EXPECT_EQ(d.windowTitle(), "Настроечки");
    EXPECT_EQ(d.size(), QSize(392, 429));
    // Text height depends on the font in use, so it is read from the label and the expected
    // positions are built from it rather than from fixed numbers.
    const int label = d.Label1->height();
    EXPECT_EQ(d.GB5->geometry(), QRect(6, 12, 380, label + 98));
    EXPECT_EQ(d.Label1->pos(), QPoint(8, 1));  // gap 14, less 6
    // Centres the 80-pixel pictures in the space below the label. With a label 17 high the group
    // is 115 high, the top is 17 + (115 - 80 - 17) / 2 = 26, and 9 pixels remain below the
    // picture.
    const int pictureTop = label + (d.GB5->height() - 80 - label) / 2;
    // Each step is 73, a picture's 59 plus a gap of 14. The last picture ends at 306 + 59 = 365
    // inside the 380-wide group.
    const int lefts[] = {14, 87, 160, 233, 306};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(d.Images[k]->geometry(), QRect(lefts[k], pictureTop, 59, 80));

    const int belowBacks = d.GB5->y() + d.GB5->height() + 6;
    EXPECT_EQ(d.ColBtn1->pos(), QPoint(6, belowBacks));
    EXPECT_EQ(d.RBox2->pos(), QPoint(6, d.ColBtn1->y() + d.ColBtn1->height() + 6));
    for (QWidget* group : {(QWidget*)d.GB7, (QWidget*)d.GB6, (QWidget*)d.gb8})
        EXPECT_EQ(group->y(), belowBacks);
    // The three groups are placed from the right: GB6 ends level with GB5, GB7 ends 6 before GB6,
    // and gb8 ends 6 before GB7. A change in one width moves the groups to its left.
    EXPECT_EQ(d.GB6->x() + d.GB6->width(), d.GB5->x() + d.GB5->width());
    EXPECT_EQ(d.GB7->x() + d.GB7->width(), d.GB6->x() - 6);
    EXPECT_EQ(d.gb8->x() + d.gb8->width(), d.GB7->x() - 6);
    EXPECT_EQ(d.GB9->pos(), QPoint(6, d.gb8->y() + d.gb8->height() + 6));
    // Starting at x = 6 with this width, GB9 ends at GB7->x() - 6, the same right edge as gb8
    // above it.
    EXPECT_EQ(d.GB9->width(), d.GB7->x() - 12);
    // The suits go below whichever column reaches lower, GB9 on the left or GB6 on the right, so a
    // larger font in either one can't push it into this box.
    EXPECT_EQ(d.SuitsBox->geometry(),
              QRect(6, std::max(d.GB9->y() + d.GB9->height(), d.GB6->y() + d.GB6->height()) + 6,
                    380, 38));
    for (size_t i = 0; i < d.SuitsButtons.size(); ++i) {
        const QRect button = d.SuitsButtons[i]->geometry();
        EXPECT_TRUE(d.SuitsBox->rect().contains(button)) << i;
        if (i > 0) {
            EXPECT_LE(d.SuitsButtons[i - 1]->geometry().right(), button.left()) << i;
        }
    }
    // The deck under the suits, its list and its back's box side by side.
    EXPECT_EQ(d.DeckGroup->geometry(),
              QRect(6, d.SuitsBox->y() + d.SuitsBox->height() + 6, 380, 46));
    EXPECT_TRUE(d.DeckGroup->rect().contains(d.DeckList->geometry()));
    EXPECT_TRUE(d.DeckGroup->rect().contains(d.DeckBackBox->geometry()));
    EXPECT_LE(d.DeckList->geometry().right(), d.DeckBackBox->x());
    EXPECT_EQ(d.Bevel1->geometry(), QRect(0, 429 - 19, 392, 19));
    // Counted up from the bottom: the strip takes the last 19 of 429 pixels and starts at 410, so
    // the buttons end at 404 whatever their height.
    EXPECT_EQ(d.BitBtn1->pos(), QPoint(6, d.Bevel1->y() - 6 - d.BitBtn1->height()));
    EXPECT_EQ(d.BitBtn2->y(), d.BitBtn1->y());
    EXPECT_EQ(d.BitBtn2->x() + d.BitBtn2->width(), d.GB7->x() - 6);
    // Nothing overlaps its neighbour or leaves the window.
    EXPECT_LE(d.RBox2->x() + d.RBox2->width(), d.gb8->x());
    EXPECT_LE(d.DeckGroup->y() + d.DeckGroup->height(), d.BitBtn1->y());
}

TEST_F(RubDlgTest, ControlsCarryTheirTextsAndSettings) {
    TRubDlg& d = *dialog;
    const std::vector<std::pair<QString, QString>> texts{
        {"Label1", "Рубашка"},
        {"ColBtn1", "Мои слова "},
        {"RBox2", "Вопрос при рестарте"},
        {"gb8", "Цвет стола"},
        {"ColBtn2", "Выбор"},
        {"GB7", "Радуга"},
        {"GB6", " Градиент "},
        {"ColBtn5", "Верх"},
        {"ColBtn6", "Низ"},
        {"GB9", "Библиотека картинок"},
        {"Button1", "Подключить"},
        {"BitBtn1", "OK"},
        {"BitBtn2", "Уйди"},
        {"RBox10", "Не показывать это окно перед новой игрой"},
        {"SuitsBox", "Масти"},
        {"Suits1", "Одна масть"},
        {"Suits2", "Две масти"},
        {"Suits4", "Четыре масти"}};
    for (const auto& [name, text] : texts) {
        QObject* control = d.findChild<QObject*>(name);
        // ASSERT rather than EXPECT, because the next lines dereference the pointer and a missing
        // control has to end the test here.
        ASSERT_NE(control, nullptr) << name.toStdString();
        // Labels and buttons offer a "text" property. A group box has none and yields an empty
        // string here, so its title is taken instead on the next line.
        QString shown = control->property("text").toString();
        if (auto* group = qobject_cast<QGroupBox*>(control)) shown = group->title();
        EXPECT_EQ(shown, text) << name.toStdString();
    }
    struct Swatch {
        TColBtn* button;
        TVid vid;
        TLorR side;
    };
    for (const Swatch& s :
         {Swatch{d.ColBtn1, vbKvadrat, lrLeft}, Swatch{d.ColBtn2, vbRomb, lrRight},
          Swatch{d.ColBtn5, vb3Up, lrRight}, Swatch{d.ColBtn6, vb3Dn, lrRight}}) {
        const std::string name = s.button->objectName().toStdString();
        EXPECT_EQ(s.button->Vid(), s.vid) << name;
        EXPECT_EQ(s.button->LorR(), s.side) << name;
        // The caption is clipped to its area: the button's font must let it fit whole.
        const TRect area = TColBtn::BoxesFor(s.button->size(), s.side, false).Text;
        EXPECT_LE(QFontMetrics(s.button->font()).horizontalAdvance(s.button->text()),
                  area.Right - area.Left)
            << name;
    }
    EXPECT_EQ(d.Brig->minimum(), -10);
    EXPECT_EQ(d.Brig->maximum(), 10);
    EXPECT_EQ(d.Brig->tickInterval(), 2);
    EXPECT_EQ(d.Brig->pageStep(), 2);
    EXPECT_TRUE(d.BitBtn1->isDefault());
    EXPECT_EQ(d.OpenDialog1()->nameFilters(), QStringList{"Pictures library (dtop*.dll)"});
    // Qt adds this suffix to a typed name that has none, so "dtop7" is taken as "dtop7.dll".
    EXPECT_EQ(d.OpenDialog1()->defaultSuffix(), "dll");
}

TEST_F(RubDlgTest, EachShowingStartsFromTheMainWindowsValues) {
    TRubDlg& d = *dialog;
    host.askBeforeRestart = false;
    host.noDialogBeforeDeal = true;
    // SetUp handed its values in before the two options above were changed, so they have to be
    // handed in again.
    d.SetValues(host.Values());
    d.show();
    // One entry shows that handing in values opens no library by itself; the card library is
    // opened once, when the dialog is shown.
    EXPECT_EQ(opened, QStringList{"c52.dll"});
    EXPECT_EQ(d.Images[2]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(d.ColBtn1->BtnColor(), clNavy);
    EXPECT_EQ(d.ColBtn2->BtnColor(), RGBColor(0, 128, 0));
    EXPECT_EQ(d.ColBtn5->BtnColor(), RGBColor(10, 20, 30));
    EXPECT_EQ(d.ColBtn6->BtnColor(), RGBColor(200, 150, 100));
    EXPECT_EQ(d.TestPanel1->GradientStart(), RGBColor(10, 20, 30));
    EXPECT_EQ(d.TestPanel1->GradientEnd(), RGBColor(200, 150, 100));
    EXPECT_EQ(d.TestPanel1->FillMode(), TOrvPanel::kFillGradient);
    EXPECT_EQ(d.TestPanel2->FillMode(), TOrvPanel::kFillRainbow);
    EXPECT_EQ(d.TestPanel3->FillMode(), TOrvPanel::kFillPlain);
    EXPECT_EQ(d.TestPanel3->Color(), RGBColor(0, 128, 0));
    EXPECT_EQ(d.TestPanel2->Brightness(), 4);
    EXPECT_EQ(d.Brig->value(), 4);
    EXPECT_EQ(d.Label2->text(), "Яркость:4");
    EXPECT_EQ(d.Label3->text(), "dtop.dll");
    EXPECT_EQ(d.ChosenBack, 2);
    EXPECT_EQ(d.Bevel3->geometry(), BevelAround(d.Images[2]));
    // The two options come with the values too.
    EXPECT_FALSE(d.RBox2->isChecked());
    EXPECT_TRUE(d.RBox10->isChecked());

    // What this showing changed is gone at the next.
    d.ColBtn2->SetBtnColor(clAqua);
    d.Brig->setValue(-3);
    d.hide();
    host.table.SetBrightness(-7);
    host.dtDll = "dtop2.dll";
    d.SetValues(host.Values());
    d.show();
    EXPECT_EQ(d.ColBtn2->BtnColor(), RGBColor(0, 128, 0));
    EXPECT_EQ(d.Label2->text(), "Яркость:-7");
    EXPECT_EQ(d.TestPanel2->Brightness(), -7);
    EXPECT_EQ(d.Label3->text(), "dtop2.dll");
    // Two showings, two openings: the pictures are read afresh each time and not kept from the
    // first showing.
    EXPECT_EQ(opened.size(), 2);
    d.hide();
}

TEST_F(RubDlgTest, ClickedBackIsStoredByOk) {
    const int result = Run([this](TRubDlg* d) {
        // Clicks the back that is already chosen, which must keep it chosen and framed rather than
        // switch it off.
        QTest::mouseClick(d->Images[2], Qt::LeftButton);
        EXPECT_EQ(d->ChosenBack, 2);
        EXPECT_EQ(d->Bevel3->geometry(), BevelAround(d->Images[2]));
        QTest::mouseClick(d->Images[0], Qt::LeftButton);
        EXPECT_EQ(d->ChosenBack, 0);
        EXPECT_EQ(d->Bevel3->geometry(), BevelAround(d->Images[0]));
        EXPECT_EQ(host.bGround, 2);  // only OK stores it
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(host.bGround, 0);
}

TEST_F(RubDlgTest, OkGivesBackWhatEveryControlHolds) {
    // Calls the dialog's Edit directly instead of using Run, since the host would keep just the
    // back and drop the rest of the result.
    AnswerModal<TRubDlg>([](TRubDlg* d) {
        QTest::mouseClick(d->Images[4], Qt::LeftButton);
        for (QWidget* box : {(QWidget*)d->RBox2, (QWidget*)d->RBox10, (QWidget*)d->WinnableBox,
                             (QWidget*)d->SuitsButtons[1]})
            QTest::mouseClick(box, Qt::LeftButton);
        d->Brig->setValue(-6);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    const std::optional<TRubValues> chosen = dialog->Edit(host.Values());
    ASSERT_TRUE(chosen);
    // Starts from what was handed in, so the final comparison also catches any field that changed
    // although nobody touched its control.
    TRubValues expected = host.Values();
    expected.Back = 4;
    expected.AskBeforeRestart = expected.NoDialogBeforeDeal = expected.WinnableOnly = true;
    // SuitsButtons holds the choices one, two and four suits, so the button at index 1 stands for
    // 2 suits; the index is not the suit count.
    expected.Suits = 2;
    expected.Brightness = -6;
    EXPECT_TRUE(*chosen == expected);
}

TEST_F(RubDlgTest, EveryWayOfCancellingLeavesTheBackAlone) {
    const std::vector<std::pair<const char*, std::function<void(TRubDlg*)>>> cancels{
        {"Уйди", [](TRubDlg* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); }},
        {"Escape", [](TRubDlg* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close button", [](TRubDlg* d) { d->close(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        const int result = Run([&cancel](TRubDlg* d) {
            // Picks a back other than the host's 2 first; otherwise a cancel that wrongly stored
            // the choice would go unnoticed.
            QTest::mouseClick(d->Images[4], Qt::LeftButton);
            cancel(d);
        });
        EXPECT_EQ(result, QDialog::Rejected) << name;
        EXPECT_EQ(host.bGround, 2) << name;
        EXPECT_EQ(host.bGroundWrites, 0) << name;
    }
    // The next opening marks the old back again.
    Run([](TRubDlg* d) { d->reject(); });
    EXPECT_EQ(dialog->ChosenBack, 2);
    EXPECT_EQ(dialog->Bevel3->geometry(), BevelAround(dialog->Images[2]));
}

TEST_F(RubDlgTest, BackOutsideTheFiveLeavesTheFrameAndCanBeReplaced) {
    Run([](TRubDlg* d) { d->reject(); });  // frames the third back
    // Valid indexes run from 0 to 4, so 7 matches no picture. The frame then stays at the third
    // back, where the previous showing put it, until a click chooses another.
    host.bGround = 7;
    const int result = Run([this](TRubDlg* d) {
        EXPECT_EQ(d->Bevel3->geometry(), BevelAround(d->Images[2]));
        QTest::mouseClick(d->Images[1], Qt::LeftButton);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(host.bGround, 1);
}

TEST_F(RubDlgTest, CommentaryColourActsAtOnceAndOutlivesCancel) {
    Run([this](TRubDlg* d) {
        // Arranged inside the running dialog and before the click, because the click opens the
        // colour dialog and comes back after that has closed. The new colour can therefore be
        // checked on the very next line.
        AnswerModal<QColorDialog>([](QColorDialog* colours) {
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        });
        QTest::mouseClick(d->ColBtn1, Qt::LeftButton);
        EXPECT_EQ(host.commentary, RGBColor(255, 0, 0));
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(host.commentary, RGBColor(255, 0, 0));
}

TEST_F(RubDlgTest, TableColoursOnlyChangeThePreviews) {
    struct Case {
        // A pointer to member rather than a button, so the case table can be built without a
        // dialog and applied to whichever one is running.
        TColBtn* TRubDlg::*button;
        std::function<TColor(TRubDlg&)> preview;
    };
    const std::vector<Case> cases{
        {&TRubDlg::ColBtn2, [](TRubDlg& d) { return d.TestPanel3->Color(); }},
        {&TRubDlg::ColBtn5, [](TRubDlg& d) { return d.TestPanel1->GradientStart(); }},
        {&TRubDlg::ColBtn6, [](TRubDlg& d) { return d.TestPanel1->GradientEnd(); }},
    };
    for (const Case& c : cases) {
        Run([&c](TRubDlg* d) {
            AnswerModal<QColorDialog>([](QColorDialog* colours) {
                colours->setCurrentColor(QColor(0, 255, 255));
                colours->accept();
            });
            QTest::mouseClick(d->*c.button, Qt::LeftButton);
            // The QColor(0, 255, 255) picked above is clAqua in the table's own colour type.
            EXPECT_EQ(c.preview(*d), clAqua);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
        // Read after OK has closed the dialog: the button keeps its colour until the next showing
        // fills the controls again.
        EXPECT_EQ((dialog.get()->*c.button)->BtnColor(), clAqua);
    }
    EXPECT_EQ(host.table.Color(), RGBColor(0, 128, 0));
    EXPECT_EQ(host.table.GradientStart(), RGBColor(10, 20, 30));
    EXPECT_EQ(host.table.GradientEnd(), RGBColor(200, 150, 100));
}

TEST_F(RubDlgTest, BrightnessShowsAtOnceInThePreviewOnly) {
    Run([this](TRubDlg* d) {
        const QImage before = d->TestPanel2->grab().toImage();
        d->Brig->setFocus();
        // Home moves a slider to its minimum, here -10, and takes the same path as a player's key
        // press, unlike setValue.
        QTest::keyClick(d->Brig, Qt::Key_Home);
        EXPECT_EQ(d->Brig->value(), -10);
        EXPECT_EQ(d->Label2->text(), "Яркость:-10");
        EXPECT_EQ(d->TestPanel2->Brightness(), -10);
        const QImage after = d->TestPanel2->grab().toImage();
        // Both readings fit pure red shifted by ten levels per brightness step and held within 0
        // to 255: step 4 gives (255, 40, 40) and step -10 gives (155, 0, 0).
        EXPECT_EQ(before.pixelColor(10, 2), QColor(255, 40, 40));
        EXPECT_EQ(after.pixelColor(10, 2), QColor(155, 0, 0));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(dialog->Brig->value(), -10);
    EXPECT_EQ(host.table.Brightness(), 4);
}

TEST_F(RubDlgTest, WithoutTheCardLibraryTheShowingEndsAsCancel) {
    Run([](TRubDlg* d) { d->reject(); });  // a good showing leaves backs behind
    libraries.erase("c52.dll");
    ExpectMessage();
    // No steps are arranged for the dialog itself: once the message is answered, the showing has
    // to end on its own or this call would not return.
    const int result = host.Edit(*dialog);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(messages, QStringList{"c52.dll not found"});
    EXPECT_EQ(host.bGroundWrites, 0);
    // The earlier showing had filled these labels, so null pixmaps prove that the old backs were
    // cleared and not left on view.
    for (QLabel* image : dialog->Images) EXPECT_TRUE(image->pixmap().isNull());
    // The rest was still filled in.
    EXPECT_EQ(dialog->Label3->text(), "dtop.dll");
    EXPECT_EQ(dialog->Brig->value(), 4);
}

// Chooses `file` in the library chooser and returns the shown library name.
QString ChooseLibrary(TRubDlg& dialog, const QString& file) {
    AnswerModal<QFileDialog>([file](QFileDialog* chooser) {
        // Canonical paths resolve symbolic links, so two spellings of the same folder compare
        // equal.
        EXPECT_EQ(QDir(chooser->directory()).canonicalPath(),
                  QDir(QCoreApplication::applicationDirPath()).canonicalPath());
        // Typed into the file name box, as a player does: selectFile leaves
        // the box alone while it has the focus.
        QLineEdit* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(file);
        // QFileDialog makes accept protected while QDialog has it public. The call is virtual, so
        // the file dialog's own version still runs.
        static_cast<QDialog*>(chooser)->accept();  // runs the chooser's own checks
    });
    // Returns after the chooser, and any message that follows it, has closed, so the label can be
    // read straight away.
    dialog.Button1Click();
    return dialog.Label3->text();
}

TEST_F(RubDlgTest, LibraryChooserTakesOnlyALibraryWithTheLastTablePicture) {
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath("dtop7.dll");
    // An empty file is enough: the chooser needs it to exist, while the pictures come from the
    // fake opener.
    QFile(file).open(QIODevice::WriteOnly);
    Pictures sixPictures;
    for (int n = 1; n <= 6; ++n) sixPictures[QString("DT%1").arg(n)] = Plain(Qt::gray);
    Pictures seven = sixPictures;
    // DT7 is the sole difference between the refused library and the accepted one, which pins the
    // check to that picture.
    seven["DT7"] = Plain(Qt::gray);

    struct Case {
        const char* name;
        std::optional<Pictures> library;
        QStringList messages;
        QString shown;
    };
    const std::vector<Case> cases{
        {"not found", std::nullopt, {"Библиотека должна находиться в папке программы"}, "dtop.dll"},
        {"without DT7", sixPictures, {"file dtop7.dll\nincorrect library format"}, "dtop.dll"},
        {"good", seven, {}, "dtop7.dll"},
    };
    for (const Case& c : cases) {
        dialog->show();
        // Erased first so that the case without a library really finds none, whatever an earlier
        // case stored.
        libraries.erase("dtop7.dll");
        if (c.library) libraries["dtop7.dll"] = *c.library;
        // Cleared after show, which opens c52.dll itself; what is noted from here on comes from
        // the chooser.
        opened.clear();
        messages.clear();
        if (!c.messages.isEmpty()) ExpectMessage();
        EXPECT_EQ(ChooseLibrary(*dialog, file), c.shown) << c.name;
        // Looked up by its bare name, never in the folder it was picked from.
        EXPECT_EQ(opened, QStringList{"dtop7.dll"}) << c.name;
        EXPECT_EQ(messages, c.messages) << c.name;
        dialog->hide();
    }
}

TEST_F(RubDlgTest, CancelledLibraryChooserChangesNothing) {
    dialog->show();
    opened.clear();
    AnswerModal<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); });
    dialog->Button1Click();
    // Cancelling must not even try to open a library, which an unchanged label alone would not
    // show.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(dialog->Label3->text(), "dtop.dll");
    dialog->hide();
}

// The game's own reader finds libraries only where the game keeps them, so a
// library picked in another folder is refused even though the file exists.
TEST(RubDlgLibraries, LibraryOutsideTheGamesFoldersIsRefused) {
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath("dtop_only_elsewhere.dll");
    QFile(file).open(QIODevice::WriteOnly);
    // No fake opener is set here, so the dialog uses its own reader and the file's real place on
    // disk decides.
    TRubDlg dialog;
    QStringList messages;
    AnswerModal<QMessageBox>([&messages](QMessageBox* box) {
        messages << box->text();
        box->accept();
    });
    // This dialog was given no values, so its label starts empty, and the refusal has to leave it
    // that way.
    EXPECT_EQ(ChooseLibrary(dialog, file), "");
    EXPECT_EQ(messages, QStringList{"Библиотека должна находиться в папке программы"});
}

// With the game's own reader and no c52.dll where it looks, the showing ends
// as Cancel after the message.
TEST(RubDlgLibraries, MissingCardLibraryOnDiskEndsTheShowing) {
    // The result depends on what the machine has, so the test is skipped when a real c52.dll lies
    // in one of the searched folders.
    for (const QString& folder : PictureLibrary::SearchFolders())
        if (QFile::exists(QDir(folder).filePath("c52.dll"))) GTEST_SKIP() << "c52.dll is installed";
    FakeHost host;
    TRubDlg dialog;
    QStringList messages;
    AnswerModal<QMessageBox>([&messages](QMessageBox* box) {
        messages << box->text();
        box->accept();
    });
    EXPECT_EQ(host.Edit(dialog), QDialog::Rejected);
    EXPECT_EQ(messages, QStringList{"c52.dll not found"});
}

}  // namespace

// The decks as listed at each showing: our own first, the desktop's, GNOME's
// themes apart; a stored deck not found now stays the choice, so OK keeps it.
TEST_F(RubDlgTest, TheDeckListShowsTheDecksAndKeepsOneNotFound) {
    TRubDlg& d = *dialog;
    // Each entry is a shown name, a path and a flag that sets the deck apart as a theme. The empty
    // path belongs to our own deck.
    d.SetDeckLister([] {
        return QList<DeckEntry>{
            {"Своя", {}}, {"Oxygen", "/decks/svg-oxygen"}, {"Anglo", "/themes/anglo.svgz", true}};
    });
    TRubValues values = host.Values();
    // Matches none of the listed paths, so the dialog has to add a row for it, labelled with the
    // last part of the path.
    values.Deck = "/media/gone/svg-old";
    d.SetValues(values);
    d.show();
    QStringList shown;
    for (int i = 0; i < d.DeckList->count(); ++i) shown << d.DeckList->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Своя", "", "Oxygen", "", "Anglo", "svg-old (не найдена)"}));
    EXPECT_EQ(d.DeckList->currentText(), "svg-old (не найдена)");
    // The value is the full stored path, not the row's label, so pressing OK without touching the
    // list loses nothing.
    EXPECT_EQ(d.Values().Deck, values.Deck);
    EXPECT_FALSE(d.Values().DeckBack);

    // The empty rows between the groups count as items: 0 is our own deck, 2 is Oxygen and 4 is
    // Anglo.
    d.DeckList->setCurrentIndex(4);
    d.DeckBackBox->setChecked(true);
    EXPECT_EQ(d.Values().Deck, "/themes/anglo.svgz");
    EXPECT_TRUE(d.Values().DeckBack);
    d.hide();
    // An empty path means our own deck, the first row. The deck and the ticked box chosen above
    // must both give way to these values.
    values.Deck.clear();
    d.SetValues(values);
    d.show();
    EXPECT_EQ(d.DeckList->currentIndex(), 0);  // the showing starts from the values again
    EXPECT_TRUE(d.Values().Deck.isEmpty());
    EXPECT_FALSE(d.DeckBackBox->isChecked());
}
