#pragma once
// Answers a modal dialog from a test: polls until a visible modal widget of
// type T is the active one, then hands it to `answer` (which accepts, rejects
// or clicks it). Set it up before the call that opens the dialog; it gives up
// after `timeoutMs`, and the test's own checks then fail.

#include <QApplication>
#include <QDeadlineTimer>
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
        }
    });
    poll->start(5);
}
