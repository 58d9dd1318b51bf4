#include "platform/DialogForm.h"

#include "platform/Scaler.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace platform {

void makeDialogForm(QDialog* dialog, QScreen* screen, bool scaled)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setScreen(screen);
    dialog->move(screen->geometry().topLeft());
    if (scaled)
        scaleForm(dialog, QSize(800, 600), screen->geometry().size());
    dialog->setFixedSize(dialog->size());
    QRect frame(QPoint(), dialog->size());
    frame.moveCenter(screen->geometry().center());
    dialog->move(frame.topLeft());
}

void makeBitButton(QPushButton* button, BitButtonKind kind, std::function<void()> onClick)
{
    const bool ok = kind == BitButtonKind::Ok;
    button->setText(ok ? QStringLiteral("OK") : QStringLiteral("Abbruch"));
    button->setIcon(button->style()->standardIcon(ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton));
    button->setDefault(ok);
    QObject::connect(button, &QPushButton::clicked, button, [button, ok, onClick = std::move(onClick)] {
        if (onClick)
            onClick();
        if (auto* dialog = qobject_cast<QDialog*>(button->window()))
            dialog->done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

void makeOkCancelForm(QDialog* dialog, QScreen* screen, QPushButton* ok, QPushButton* cancel,
                      std::function<void()> onOk)
{
    makeBitButton(ok, BitButtonKind::Ok, std::move(onOk));
    makeBitButton(cancel, BitButtonKind::Cancel);
    makeDialogForm(dialog, screen);
    ok->setFocus();
}

} // namespace platform
