#pragma once
// Answers a modal dialog from a test: polls until a visible modal widget of
// type T is the active one, then hands it to `answer` (which accepts, rejects
// or clicks it). Set it up before the call that opens the dialog. If no such
// dialog comes within `timeoutMs`, the test fails and whatever modal dialog
// is open is rejected, so a wrong guess never hangs the test program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>

template <class T>
void AnswerModal(std::function<void(T*)> answer, int timeoutMs = 5000) {
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, answer] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "the expected modal dialog never came";
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                open->reject();
        }
    });
    poll->start(5);
}
