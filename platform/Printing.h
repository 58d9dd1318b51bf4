#pragma once

#include <QPrinter>

#include <memory>

class QWidget;

namespace platform {

// The printer-setup component a main window carries: it owns the printer the window prints
// on and lets the user choose it, or a PDF file, in Qt's print dialog.
class PrinterSetupDialog {
public:
    // Opens the print dialog on the printer, modally over `owner`, and returns whether the
    // user accepted. The printer keeps what was chosen; a cancel leaves it as it was.
    bool Execute(QWidget* owner);
    // Whether there is a printer to print on: the dialog was accepted once, or the system
    // has a default printer.
    bool HasPrinter() const;

    // Made when it is first asked for: making a printer loads the system's print support.
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
    bool chosen_ = false;
};

// Prints the window's image on one page, as large as fits the printable page, keeping its
// proportions, at the page's top-left. If the printer cannot be opened it says so in a
// message box and returns false.
bool PrintWindow(QWidget& window, QPrinter& printer);

} // namespace platform
