#include "MessageBoxes.h"

namespace {

QMessageBox::StandardButton ShowGameBox(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QStringLiteral("Tarlen"), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void ShowGameMessage(QWidget* parent, const QString& text) {
    ShowGameBox(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

bool AskGameQuestion(QWidget* parent, const QString& text) {
    return ShowGameBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
