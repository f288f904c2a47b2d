#pragma once
// The About box: the program's name and version, the ace of spades from the
// card library, and two links the desktop opens: the game's own help page
// beside the program, and a mail to the makers. Shown modally with exec().

#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // tarlen.html where the game finds its data files.
    static QUrl HomePageUrl();
    // mailto: the feedback address.
    static QUrl MailUrl();

    // How a link reaches the desktop: QDesktopServices unless replaced
    // (tests). Whatever the desktop answers, the box shows nothing.
    using UrlOpener = std::function<void(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void Label2Click();
    void Label1Click();
    void Open(const QUrl& url);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label2 = nullptr;  // "Home Page"
    QLabel* Label1 = nullptr;  // "Почта"
    QPushButton* OKButton = nullptr;
    UrlOpener openUrl_;
};
