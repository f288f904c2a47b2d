#include <QApplication>

#include "MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the folders the game keeps its files in (~/.config/tarlen, ...).
    QApplication::setApplicationName("tarlen");
    QApplication::setOrganizationName(QString());
    TForm1 form;
    form.show();
    return app.exec();
}
