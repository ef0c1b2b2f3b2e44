// Answers a modal window from inside its own event loop, so no test ever waits on one.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace wordlist::test
{

// Calls act with the modal window of type W once it is up. Should act fail a check and
// leave the window open, or should no such window come up within a few seconds, the
// window is rejected so that its exec() returns.
template <typename W> void whenModal(std::function<void(W*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, act] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        auto* wanted = qobject_cast<W*>(modal.data());
        if (!wanted && ++*ticks < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (wanted)
            act(wanted);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

} // namespace wordlist::test
