#include "AboutBox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "DataFolders.h"
#include "LibraryNames.h"
#include "Model.h"
#include "PictureLibrary.h"
#include "WindowPlacement.h"

namespace {

constexpr int kClientWidth = 298;
constexpr int kClientHeight = 155;
constexpr QRect kPanelBounds(8, 8, 281, 105);
constexpr QRect kIconBounds(10, 10, tarlen::kCardWidth, tarlen::kCardHeight);
constexpr QRect kOkBounds(111, 124, 75, 25);
constexpr int kTextLeft = 82;
constexpr int kSmallFontPixels = 11;
constexpr int kLinkFontPixels = 16;
const QColor kNavy(0, 0, 128);
const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);
const char kFeedbackAddress[] = "tarlen-feedback@example.org";

// A navy panel framed by a lowered outer and a raised inner bevel.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, kNavy);
        const QColor light(255, 255, 255), shadow(128, 128, 128);
        Frame(p, r, shadow, light);                         // lowered
        Frame(p, r.adjusted(1, 1, -1, -1), light, shadow);  // raised
    }

private:
    static void Frame(QPainter& p, const QRect& r, const QColor& topLeft,
                      const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

QLabel* TextLabel(QWidget* parent, const QString& text, int top, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(kTextLeft, top);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kNavy);
    setPalette(ground);
    setAutoFillBackground(true);

    auto* panel = new BevelPanel(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(kPanelBounds);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(kIconBounds);
    ProgramIcon->setScaledContents(true);

    const QFont small = FontOf(kSansFamilies, kSmallFontPixels);
    // The version is the build's, as the package and the solver say it.
    ProductName =
        TextLabel(panel, tr("Игрушка \"Tarlen\".   v%1").arg(TARLEN_VERSION), 9, small, kAqua);
    ProductName->setObjectName("ProductName");
    TextLabel(panel, tr("© Tarlen, свободная программа"), 24, small, kAqua)
        ->setObjectName("Copyright");
    TextLabel(panel, tr("Автор: команда Tarlen"), 39, small, kAqua)->setObjectName("Comments");

    QFont link = FontOf(kSerifFamilies, kLinkFontPixels);
    link.setUnderline(true);
    Label2 = TextLabel(panel, tr("Home Page"), 54, link, kYellow);
    Label2->setObjectName("Label2");
    Label2->setToolTip(HomePageUrl().toDisplayString(QUrl::PreferLocalFile));
    Label1 = TextLabel(panel, tr("Почта"), 75, link, kYellow);
    Label1->setObjectName("Label1");
    Label1->setToolTip(kFeedbackAddress);
    for (QLabel* label : {Label2, Label1}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(kOkBounds);
    OKButton->setPalette(QPalette());  // a plain button on the navy ground
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

QUrl TAboutBox::HomePageUrl() { return QUrl::fromLocalFile(HelpPage()); }

QUrl TAboutBox::MailUrl() { return QUrl(QStringLiteral("mailto:") + kFeedbackAddress); }

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    FormActivate();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label2) Label2Click();
        if (watched == Label1) Label1Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::FormActivate() {
    // Read afresh each time; without the library the picture stays empty and
    // nothing is said.
    QImage ace;
    if (const auto library = PictureLibrary::Load(kCardLibrary))
        ace = library->Picture("AS", devicePixelRatioF());
    ProgramIcon->setPixmap(QPixmap::fromImage(ace));
}

void TAboutBox::Label2Click() { Open(HomePageUrl()); }

void TAboutBox::Label1Click() { Open(MailUrl()); }

void TAboutBox::Open(const QUrl& url) {
    if (openUrl_)
        openUrl_(url);
    else
        QDesktopServices::openUrl(url);
}
