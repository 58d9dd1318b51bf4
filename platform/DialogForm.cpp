/*
 * Sets up fixed-size dialogs centred on a given screen and the buttons that close them.
 * makeOkCancelForm fits out its buttons before makeDialogForm, so captions and icons are in place
 * when the form is scaled and its size frozen.
 */
#include "platform/DialogForm.h"

#include "platform/Scaler.h"

#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVariant>

namespace platform {

namespace {

// The style's icon of a button kind, read once and kept with the style: the style reads its
// pictures anew every time it is asked.
QIcon buttonIcon(QStyle* style, QStyle::StandardPixmap kind)
{
    // The number of the kind is part of the key, so each kind has its own property on the style;
    // another style object starts without them and reads its own icons.
    const QByteArray key = "lumarinButtonIcon" + QByteArray::number(int(kind));
    QVariant icon = style->property(key.constData());
    if (!icon.isValid()) {
        icon = style->standardIcon(kind);
        style->setProperty(key.constData(), icon);
    }
    return icon.value<QIcon>();
}

} // namespace

void makeDialogForm(QDialog* dialog, QScreen* screen, bool scaled)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setScreen(screen);
    dialog->move(screen->geometry().topLeft());
    if (scaled)
        scaleForm(dialog, QSize(800, 600), screen->geometry().size());
    dialog->setFixedSize(dialog->size());
    // The size is read after scaling, so the final size is what gets centred.
    QRect frame(QPoint(), dialog->size());
    frame.moveCenter(screen->geometry().center());
    dialog->move(frame.topLeft());
}

void makeBitButton(QPushButton* button, BitButtonKind kind, std::function<void()> onClick)
{
    const bool ok = kind == BitButtonKind::Ok;
    button->setText(ok ? QStringLiteral("OK") : QStringLiteral("Abbruch"));
    button->setIcon(buttonIcon(button->style(), ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton));
    button->setDefault(ok);
    // The button is also the connection's context, so the captured pointer is not used after the
    // button is gone. The window is looked up at the click, so the button may be put into its
    // dialog after this call.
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
