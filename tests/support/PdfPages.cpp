/*
 * Turns a PDF into something a test can measure: pdftoppm and pdfinfo run as child processes
 * through run, and a rendered page can be searched by boundsNear, which compares pixels by near.
 * Both tools must be installed, and one that hangs or exits with an error fails the test without
 * ending it.
 */
#include "support/PdfPages.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

bool near(QRgb pixel, platform::Color color)
{
    // Each channel may be off by 40 either way: for 0x204060 a red from 0 to 72 passes, as 0x20 is
    // 32.
    constexpr int tolerance = 40;
    return std::abs(qRed(pixel) - int((color >> 16) & 0xFF)) <= tolerance
        && std::abs(qGreen(pixel) - int((color >> 8) & 0xFF)) <= tolerance
        && std::abs(qBlue(pixel) - int(color & 0xFF)) <= tolerance;
}

QRect boundsNear(const QImage& image, platform::Color color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), color))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString() << " did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QImage renderFirstPage(const QString& pdf, int dotsPerInch)
{
    const QString prefix = pdf + QStringLiteral("-page");
    // -singlefile keeps a page number out of the file name, so the image is exactly the prefix
    // plus .png.
    run(QStringLiteral("pdftoppm"),
        {"-png", "-r", QString::number(dotsPerInch), "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int pageCount(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

} // namespace testing_support
