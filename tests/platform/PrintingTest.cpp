/*
 * Prints small widgets into PDF files in a temporary directory, renders the page back to an image
 * and measures where two marker colours landed. The fixture's setup dialog supplies the QPrinter,
 * which a test either configures directly or through a print dialog answered in code. Messages
 * raised while printing are collected by a recorder, so a failure to print can be checked by its
 * text. The recorder and the dialog's answer have to exist before the call under test, as they act
 * while it runs.
 */
#include "platform/Color.h"
#include "platform/Printing.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/PdfPages.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

using testing_support::boundsNear;
using testing_support::pageCount;
using testing_support::renderFirstPage;

// White, with a blue bar across the top quarter and a silver block filling the bottom right
// quarter, so that the printed image's corners are marked by colour.
class ColorWidget : public QWidget {
public:
    explicit ColorWidget(QSize size) { resize(size); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, 0, width(), height() / 4, QColor(platform::clBlue));
        // The block takes what is left after the half, so it reaches the right and bottom edges
        // for odd sizes too: a width of 75 starts it at 37 and makes it 38 wide.
        painter.fillRect(width() / 2, height() / 2, width() - width() / 2, height() - height() / 2,
                         QColor(platform::clSilver));
    }
};

void printToPdf(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

class PrintingTest : public ::testing::Test {
protected:
    QString pdfPath(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Declared before setup_ and so destroyed after it: the dialog object is gone by the time the
    // directory and its files are removed.
    QTemporaryDir dir_;
    platform::PrinterSetupDialog setup_;
};

struct PageFit {
    const char* name;
    QSize widget;
    // Names the page edge that limits the scaling. On an upright page the 240 by 120 widget meets
    // the page's width first, the 100 by 300 one its height.
    bool fillsWidth; // else it fills the height
};

// GoogleTest finds this overload by the argument's type and shows the case's name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const PageFit& fit, std::ostream* os)
{
    *os << fit.name;
}

class PrintWindowFit : public PrintingTest, public ::testing::WithParamInterface<PageFit> {};

// The window's image lands on one page at its top-left, as large as the printable page lets
// it be, with its proportions and its colours where they were on the window.
TEST_P(PrintWindowFit, PrintsTheImageAsLargeAsFitsAtTheTopLeft)
{
    const PageFit fit = GetParam();
    const QString pdf = pdfPath("fenster.pdf");
    printToPdf(setup_.printer(), pdf);
    ColorWidget window(fit.widget);

    ASSERT_TRUE(platform::PrintWindow(window, setup_.printer()));

    EXPECT_EQ(pageCount(pdf), 1);
    const QImage page = renderFirstPage(pdf);
    ASSERT_FALSE(page.isNull());
    const QRect blue = boundsNear(page, platform::clBlue);
    const QRect silver = boundsNear(page, platform::clSilver);
    // An empty rectangle has no usable edges, so the test stops here instead of comparing
    // meaningless positions.
    ASSERT_FALSE(blue.isEmpty()) << "no blue on the page";
    ASSERT_FALSE(silver.isEmpty()) << "no silver on the page";
    EXPECT_LT(blue.bottom(), silver.top()) << "the bar lies above the block";
    EXPECT_LT(blue.left(), silver.left()) << "the bar starts left of the block";

    // Blue marks the image's top-left corner, silver its bottom-right one.
    const QRect printed(blue.topLeft(), silver.bottomRight());
    // The printable page begins a narrow margin in from the paper's edge.
    const int margin = page.width() / 40;
    // The limit for both edges comes from the page's width: 20 pixels on a page 800 pixels wide.
    EXPECT_LE(printed.left(), margin);
    EXPECT_LE(printed.top(), margin);
    // The casts prevent an integer division. For the wide widget the ratio is 2.0, so anything
    // from 1.95 to 2.05 passes, which leaves room for edges that fall on part of a pixel.
    EXPECT_NEAR(double(printed.width()) / printed.height(),
                double(fit.widget.width()) / fit.widget.height(), 0.05);
    // Nine tenths of the page leaves room for the unprintable margins while still failing an image
    // printed at its small original size.
    if (fit.fillsWidth)
        EXPECT_GE(printed.width(), page.width() * 9 / 10);
    else
        EXPECT_GE(printed.height(), page.height() * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrintWindowFit,
                         ::testing::Values(PageFit{"Wide", QSize(240, 120), true},
                                           PageFit{"Tall", QSize(100, 300), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintingTest, AcceptedSetupKeepsTheChosenPdfFileAndPrintsThere)
{
    const QString pdf = pdfPath("gewaehlt.pdf");
    testing_support::MessageRecorder recorder;
    QWidget owner;
    // Runs while Execute waits in its modal dialog, and the returned value becomes the dialog's
    // result.
    testing_support::ModalAnswer answer([&](QDialog& shown) {
        auto* dialog = dynamic_cast<QPrintDialog*>(&shown);
        // An ASSERT macro cannot stand here, as it returns without a value and the lambda returns
        // an int. The check below therefore rejects an unexpected dialog, which ends the modal
        // wait instead of using a null pointer.
        EXPECT_NE(dialog, nullptr) << "not a print dialog";
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->printer(), &setup_.printer());
        EXPECT_EQ(dialog->parentWidget(), &owner);
        // The dialog works on the very printer that setup_ hands out, so the file chosen here must
        // still be set after Execute returns.
        printToPdf(*dialog->printer(), pdf);
        return int(QDialog::Accepted);
    });

    EXPECT_TRUE(setup_.Execute(&owner));

    EXPECT_EQ(answer.count(), 1);
    EXPECT_TRUE(setup_.HasPrinter());
    EXPECT_EQ(setup_.printer().outputFileName(), pdf);
    ColorWidget window(QSize(80, 60));
    EXPECT_TRUE(platform::PrintWindow(window, setup_.printer()));
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintingTest, CancelledSetupChangesNothing)
{
    const QString pdf = pdfPath("vorher.pdf");
    printToPdf(setup_.printer(), pdf);
    // A copy taken before the dialog runs, to compare with the printer's layout afterwards.
    const QPageLayout layout = setup_.printer().pageLayout();
    testing_support::ModalAnswer answer([](QDialog&) { return int(QDialog::Rejected); });

    EXPECT_FALSE(setup_.Execute(nullptr));

    EXPECT_EQ(answer.count(), 1);
    // The expected value depends on the machine: cancelling must neither gain nor lose a printer,
    // so it is true just where a default printer exists.
    EXPECT_EQ(setup_.HasPrinter(), !QPrinterInfo::defaultPrinter().isNull());
    EXPECT_EQ(setup_.printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(setup_.printer().outputFileName(), pdf);
    EXPECT_TRUE(setup_.printer().pageLayout().isEquivalentTo(layout));
}

struct UnopenablePrinter {
    const char* name;
    const char* file; // relative to the temporary directory; empty for none
    const char* mentioned; // what the message must name
};

void PrintTo(const UnopenablePrinter& printer, std::ostream* os)
{
    *os << printer.name;
}

class PrintWindowFailure : public PrintingTest, public ::testing::WithParamInterface<UnopenablePrinter> {};

// A printer that cannot be opened gives one stop message saying why, and nothing printed.
TEST_P(PrintWindowFailure, SaysSoAndReturnsFalse)
{
    const UnopenablePrinter printer = GetParam();
    // Tests the first character, so an empty string in the table gives a null QString and no path
    // inside the directory.
    const QString file = *printer.file ? pdfPath(printer.file) : QString();
    setup_.printer().setOutputFormat(QPrinter::PdfFormat);
    // Without a printer name, the case with no file has nothing left to print to, even on a
    // machine that has a default printer.
    setup_.printer().setPrinterName(QString());
    setup_.printer().setOutputFileName(file);
    testing_support::MessageRecorder recorder;
    ColorWidget window(QSize(80, 60));

    EXPECT_FALSE(platform::PrintWindow(window, setup_.printer()));

    // Has to stop the test on a wrong count, as front() on an empty container is undefined.
    ASSERT_EQ(recorder.messages().size(), 1u);
    const platform::Message& message = recorder.messages().front();
    EXPECT_EQ(message.kind, platform::Message::Kind::Box);
    EXPECT_EQ(message.icon, platform::MessageIcon::Stop);
    EXPECT_FALSE(message.caption.isEmpty());
    EXPECT_TRUE(message.text.contains(QString::fromUtf8(printer.mentioned))) << message.text.toStdString();
    if (!file.isEmpty()) {
        EXPECT_FALSE(QFile::exists(file));
    }
}

// The folder "fehlt" is not created in the fresh temporary directory, so the first case fails on
// opening its file and the message must name the path. The second has neither file nor printer,
// and its message must say so in German.
INSTANTIATE_TEST_SUITE_P(Printers, PrintWindowFailure,
                         ::testing::Values(UnopenablePrinter{"FileInMissingFolder", "fehlt/seite.pdf", "fehlt/seite.pdf"},
                                           UnopenablePrinter{"NoPrinterNorFile", "", "kein Drucker"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
