#include "platform/Printing.h"

#include "platform/Messages.h"
#include "platform/ModalDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QWidget>

namespace platform {

namespace {

// What the user reads when the printer cannot be opened: the file for PDF output, else the
// printer's name.
QString cannotOpenText(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    if (target.isEmpty())
        return QStringLiteral("Drucken nicht möglich: Es ist kein Drucker eingerichtet.");
    return QStringLiteral("Drucken nicht möglich: „%1“ lässt sich nicht öffnen.").arg(target);
}

} // namespace

QPrinter& PrinterSetupDialog::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PrinterSetupDialog::Execute(QWidget* owner)
{
    QPrintDialog dialog(&printer(), owner);
    if (ShowModal(dialog) != QDialog::Accepted)
        return false;
    chosen_ = true;
    return true;
}

bool PrinterSetupDialog::HasPrinter() const
{
    return chosen_ || !QPrinterInfo::defaultPrinter().isNull();
}

bool PrintWindow(QWidget& window, QPrinter& printer)
{
    const QImage image = window.grab().toImage();
    QPainter painter;
    if (!painter.begin(&printer)) {
        MessageBox(cannotOpenText(printer), QStringLiteral("Drucken"));
        return false;
    }
    // The painter's origin is the printable page's top-left, its viewport the printable page.
    const QSize size = image.size().scaled(painter.viewport().size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}

} // namespace platform
