/*
 * Passes the closing of modal windows on through the signal of one notifier object, created at
 * first use.
 */
#include "platform/ModalEvents.h"

namespace platform {

namespace {

class ModalNotifier : public QObject {
    Q_OBJECT
signals:
    void closed();
};

ModalNotifier& notifier()
{
    static ModalNotifier instance;
    return instance;
}

} // namespace

void onModalClosed(QObject* context, std::function<void()> listener)
{
    // The context bounds the connection: once it is destroyed, the listener is no longer called.
    QObject::connect(&notifier(), &ModalNotifier::closed, context, std::move(listener));
}

void announceModalClosed()
{
    emit notifier().closed();
}

} // namespace platform

#include "ModalEvents.moc"
