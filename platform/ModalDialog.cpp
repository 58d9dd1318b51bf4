/*
 * Runs a dialog through the installed hook or Qt's own loop and then announces its closing.
 */
#include "platform/ModalDialog.h"

#include "platform/ModalEvents.h"

#include <QDialog>

namespace platform {

namespace {

ModalHook& currentHook()
{
    static ModalHook hook;
    return hook;
}

} // namespace

ModalHook setModalHook(ModalHook hook)
{
    ModalHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

int ShowModal(QDialog& dialog)
{
    const int result = currentHook() ? currentHook()(dialog) : dialog.exec();
    // Announced after a hook too, so listeners behave the same without a real modal loop.
    announceModalClosed();
    return result;
}

} // namespace platform
