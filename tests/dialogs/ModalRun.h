#pragma once
// Runs a dialog modally, as the game does, and answers it from inside its own
// event loop, so no person is needed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <functional>

// `whileOpen` runs once the dialog's loop is running; a dialog it leaves open
// is closed by the title bar's close button.
inline int ExecWith(QDialog& dialog, const std::function<void()>& whileOpen) {
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        whileOpen();
        if (dialog.isVisible()) dialog.close();
    });
    const int result = dialog.exec();
    EXPECT_TRUE(ran);
    return result;
}
