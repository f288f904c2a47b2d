#pragma once
// Every message box of the game looks the same: titled "Tarlen", with its
// icon, modal over the window that asks.

#include <QMessageBox>

// A plain message with an OK button.
void ShowGameMessage(QWidget* parent, const QString& text);
// A question with Yes and No; true only for Yes.
bool AskGameQuestion(QWidget* parent, const QString& text);
