#include "ThinLensWindow.h"

#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/PdfPages.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include "platform/Help.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// "Beenden" and the window's close both end the message loop, whatever else is open.
TEST_F(ThinLensWindow, BeendenAndClosingTheWindowEndTheProgram)
{
    for (const auto& [what, command] : {
             std::pair<const char*, std::function<void(thinlens::TForm1&)>>{"Beenden", [](thinlens::TForm1& f) { uiOf(f).Beenden1->trigger(); }},
             {"closing the window with the screen and help windows open", [](thinlens::TForm1& f) {
                  f.MenuSchirm1Click();
                  f.Fenster1Click();
                  f.Inhalt1Click();
                  f.close();
              }}}) {
        open();
        bool ended = false;
        QTimer::singleShot(0, &form(), [&, command = command] { command(form()); });
        QTimer::singleShot(0, &form(), [&] { ended = true; });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << what;
        EXPECT_TRUE(ended) << what;
    }
}

// "Inhalt" opens the help at its contents, F1 in the window at context 1, and the help window
// goes when the main window is destroyed.
TEST_F(ThinLensWindow, HelpOpensAtItsContentsAndClosesWithTheWindow)
{
    const auto opened = [](const char* what) {
        EXPECT_NE(platform::Help::window(), nullptr) << what;
        EXPECT_EQ(platform::Help::currentTopic(), "Inhalt") << what;
        EXPECT_TRUE(platform::Help::currentTopicText().contains("Inhalt")) << what;
    };
    open();
    ui().Inhalt1->trigger();
    opened("Inhalt");
    platform::Help::quit();

    form().activateWindow();
    QTest::keyClick(&form(), Qt::Key_F1);
    opened("F1");

    QPointer<QWidget> help = platform::Help::window();
    open();
    EXPECT_TRUE(help.isNull()) << "the help window outlived the main window";
    EXPECT_EQ(platform::Help::window(), nullptr);
}

// The print dialog answered with a PDF file as the printer.
platform::ModalHook choosingPdf(const QString& file)
{
    return [file](QDialog& dialog) {
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return int(QDialog::Accepted);
    };
}

// The column holding the most pixels that lie inside an area of the colour (their 3 × 3
// neighbourhood is all of it), so that the blurred edges of thin lines do not count.
int solidestColumn(const QImage& page, platform::Color color)
{
    const auto solid = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!testing_support::near(page.pixel(x + dx, y + dy), color))
                    return false;
        return true;
    };
    int best = -1;
    int most = 0;
    for (int x = 1; x + 1 < page.width(); ++x) {
        int count = 0;
        for (int y = 1; y + 1 < page.height(); ++y)
            count += solid(x, y);
        if (count > most) {
            most = count;
            best = x;
        }
    }
    return best;
}

class Printing : public ThinLensWindow {
protected:
    QString pdf() const { return dir_.filePath(QStringLiteral("bank.pdf")); }
    // The frame lines: both sides of the bench, and the strip's sides and bottom.
    void expectFrameLines(const std::string& what)
    {
        const QImage& strip = ui().Image2->bitmap();
        for (const auto& [image, point] : {std::pair{&bench(), QPoint(0, 20)}, {&bench(), QPoint(bench().width() - 2, 20)},
                                           {&strip, QPoint(0, 20)}, {&strip, QPoint(strip.width() - 2, 20)},
                                           {&strip, QPoint(strip.width() / 3, strip.height() - 1)}})
            EXPECT_NE(testing_support::colorAt(*image, point.x(), point.y()), platform::clWhite)
                << what << " at " << point.x() << "," << point.y();
    }

    QTemporaryDir dir_;
};

// Printing through the set-up: the frame lines, then one page that shows the window's image:
// the silver lens on white, below the panels.
TEST_F(Printing, PrintsTheWindowOnAPageOfThePrinterChosenInTheSetUp)
{
    open();
    testing_support::MessageRecorder messages;
    {
        testing_support::ModalAnswer answer(choosingPdf(pdf()));
        ui().Druckereinrichten1->trigger();
    }
    ui().Drucken1->trigger();
    expectFrameLines("after printing");
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(testing_support::pageCount(pdf()), 1);
    const QImage page = testing_support::renderFirstPage(pdf(), 72);
    // The window fills the page's width: the silver lens stands in its middle, the red object
    // left of it and the green image right of it, as on the screen.
    const int lens = solidestColumn(page, platform::clSilver);
    EXPECT_NEAR(lens, page.width() / 2, page.width() / 20);
    const QRect red = testing_support::boundsNear(page, platform::clRed);
    const QRect green = testing_support::boundsNear(page, platform::clGreen);
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(green.isEmpty());
    EXPECT_LT(red.right(), lens);
    EXPECT_GT(green.left(), lens);

    // Printing again leaves the same frame lines, and the erase keeps them.
    const QImage once = bench().copy();
    ui().Drucken1->trigger();
    EXPECT_EQ(bench(), once);
    form().EraseAll();
    form().RedrawAll();
    expectFrameLines("after a redraw");
}

// Where no printer is set up, "Drucken" offers the set-up first; cancelled, nothing is printed.
TEST_F(Printing, WithoutAPrinterDruckenOpensTheSetUp)
{
    open();
    if (form().PrinterSetupDialog1.HasPrinter())
        GTEST_SKIP() << "this machine has a default printer";
    {
        testing_support::ModalAnswer cancel([](QDialog&) { return int(QDialog::Rejected); });
        ui().Drucken1->trigger();
        EXPECT_EQ(cancel.count(), 1);
    }
    EXPECT_FALSE(form().PrinterSetupDialog1.HasPrinter());
    testing_support::ModalAnswer answer(choosingPdf(pdf()));
    ui().Drucken1->trigger();
    EXPECT_EQ(answer.count(), 1);
    EXPECT_TRUE(QFile::exists(pdf()));
}

// Strg+P prints only while "Datei" is enabled, that is while the window is maximised.
TEST_F(Printing, StrgPPrintsOnlyWhileTheFileMenuIsEnabled)
{
    open();
    {
        testing_support::ModalAnswer answer(choosingPdf(pdf()));
        form().Druckereinrichten1Click();
    }
    form().showNormal();
    testing_support::settle();
    QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(pdf()));
    form().showMaximized();
    testing_support::settle();
    QTest::keyClick(&form(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pdf()));
}

} // namespace
