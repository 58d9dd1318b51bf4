/*
 * Draws text on a small canvas and checks the pixels it leaves, from single corners and colour
 * counts up to whole images. The tests on the shared fixture start from blue 16-pixel Arial and
 * change only the brush, font or pen they are about. The last test draws each text a second time
 * with QPainter and requires both images to be equal.
 */
#include "CanvasFixture.h"

#include "platform/Fonts.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class CanvasTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.canvas.font.name = QStringLiteral("Arial");
        f.canvas.font.pixelHeight = 16;
        f.canvas.font.color = clBlue;
    }

    CanvasFixture f{120, 40};
};

} // namespace

TEST_F(CanvasTextTest, SolidBrushGivesTheTextAnOpaqueCell)
{
    f.canvas.brush = {clYellow, BrushStyle::Solid};
    f.canvas.TextOut(10, 5, QStringLiteral("F1"));
    const QSize cell = f.canvas.TextExtent(QStringLiteral("F1"));
    ASSERT_GT(cell.width(), 10);
    ASSERT_GT(cell.height(), 12);
    EXPECT_EQ(f.at(10, 5), clYellow);
    // The cell's last pixel is anchor plus size minus one: a cell 14 wide and 16 high at (10, 5)
    // ends at (23, 20).
    EXPECT_EQ(f.at(10 + cell.width() - 1, 5 + cell.height() - 1), clYellow);
    EXPECT_EQ(f.at(9, 5), clWhite);
    EXPECT_EQ(f.at(10, 5 + cell.height()), clWhite);
    EXPECT_GT(f.count(clBlue), 20);
    // The sum equals the cell's area only if every pixel of the cell has one of the two colours
    // exactly; blended edges would make it smaller.
    EXPECT_EQ(f.count(clYellow) + f.count(clBlue), cell.width() * cell.height()) << "aliased: no blended pixels";
}

TEST_F(CanvasTextTest, ClearBrushLeavesTheGroundAndThePenModeDoesNotApply)
{
    f.canvas.brush = {clYellow, BrushStyle::Clear};
    // Blue combined with white by xor would come out yellow, so the count of blue pixels below
    // would fail if the pen mode reached the text.
    f.canvas.pen.mode = PenMode::Xor;
    f.canvas.TextOut(10, 5, QStringLiteral("F1"));
    EXPECT_GT(f.count(clBlue), 20);
    EXPECT_EQ(f.count(clBlue), f.countNotWhite());
}

TEST_F(CanvasTextTest, WhiteTextOnAWhiteCellErasesIt)
{
    // Slanted and underlined glyphs can reach past their cell, where the solid ground does not
    // help. The white glyphs must cover such pixels themselves, so both passes have to hit the
    // same places.
    f.canvas.font.italic = true;
    f.canvas.font.underline = true;
    f.canvas.brush = {clYellow, BrushStyle::Clear};
    f.canvas.TextOut(10, 5, QStringLiteral("f'(x) W"));
    ASSERT_GT(f.countNotWhite(), 0);
    f.canvas.font.color = clWhite;
    f.canvas.brush = {clWhite, BrushStyle::Solid};
    f.canvas.TextOut(10, 5, QStringLiteral("f'(x) W"));
    EXPECT_EQ(f.countNotWhite(), 0);
}

TEST_F(CanvasTextTest, SymbolFontShowsTheLettersItStandsFor)
{
    CanvasFixture unicode{120, 40};
    unicode.canvas.font = f.canvas.font;
    unicode.canvas.font.name = QStringLiteral("DejaVu Sans");
    // U+0394 is the capital delta and U+03C4 the small tau, which the Symbol font shows for D and
    // t.
    unicode.canvas.TextOut(10, 5, QString(QChar(0x0394)) + QChar(0x03C4));
    f.canvas.font.name = QStringLiteral("Symbol");
    f.canvas.TextOut(10, 5, QStringLiteral("Dt"));
    // Two blank images would also be equal, so some text must be there first.
    EXPECT_GT(f.count(clBlue), 10);
    EXPECT_EQ(f.image, unicode.image);
    EXPECT_EQ(f.canvas.TextExtent(QStringLiteral("Dt")), unicode.canvas.TextExtent(QString(QChar(0x0394)) + QChar(0x03C4)));
}

TEST_F(CanvasTextTest, TextFarOutsideDrawsNothing)
{
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.TextOut(-2000000000, 5, QStringLiteral("F1"));
    f.canvas.TextOut(10, 2000000000, QStringLiteral("F1"));
    EXPECT_EQ(f.countNotWhite(), 0);
    EXPECT_TRUE(damage.empty());
}

TEST(CanvasFontTest, SizeInPointsIsTakenAtNinetySixDotsPerInch)
{
    Font font;
    font.setSize(12);
    EXPECT_EQ(font.pixelHeight, 16);
    EXPECT_EQ(font.size(), 12);
    // 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11; back again, 11 * 72 / 96 = 8.25
    // gives 8.
    font.setSize(8);
    EXPECT_EQ(font.pixelHeight, 11);
    EXPECT_EQ(font.size(), 8);
}

namespace {

struct WrittenText {
    const char* name;
    int pixelHeight;
    bool bold;
    bool italic;
    bool underline;
    QString text;
};

// The text as Qt draws it aliased in the same font, top-left at the anchor, on a clear ground.
QImage drawnByQt(const WrittenText& w, const QSize& size, const QPoint& anchor)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = qtFont(QString::fromLatin1(w.name), w.pixelHeight, w.bold, w.italic, w.underline);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(clBlue));
    // drawText takes the baseline, not the top, so the ascent is added: with an ascent of 15, an
    // anchor at y = 5 puts the baseline at 20.
    painter.drawText(anchor + QPoint(0, QFontMetrics(font).ascent()), w.text);
    return image;
}

} // namespace

// Each font's texts are laid out once and kept: written again after other fonts and texts, at
// other places and cut by the edge, they still show exactly Qt's glyphs of their own font.
TEST(CanvasTextKeptTest, TextWrittenAgainInItsFontShowsThatFontsGlyphs)
{
    // The first two differ in bold alone, so a kept layout found by name, height and text only
    // would show the wrong glyphs.
    const WrittenText texts[] = {
        {"Arial", 16, false, false, false, QStringLiteral("F\u00B4 b = 12,5")},
        {"Arial", 16, true, false, false, QStringLiteral("F\u00B4 b = 12,5")},
        {"MS Sans Serif", 11, false, true, true, QStringLiteral("Brennweite f'")},
        {"Arial", 30, false, true, false, QStringLiteral("Wj")},
    };
    const QPoint places[] = {{10, 5}, {-7, 12}, {95, -6}};
    CanvasFixture f{120, 40};
    f.canvas.brush = {clWhite, BrushStyle::Clear};
    // With the places outside, each text comes back only after the three others have been written.
    for (const QPoint& place : places) {
        for (const WrittenText& w : texts) {
            f.image.fill(Qt::white);
            f.canvas.font = {QString::fromLatin1(w.name), w.pixelHeight, w.bold, w.italic, w.underline, clBlue};
            f.canvas.TextOut(place.x(), place.y(), w.text);
            EXPECT_EQ(f.image, drawnByQt(w, f.image.size(), place)) << w.name << " " << w.pixelHeight << " at "
                                                                     << place.x() << "," << place.y();
        }
    }
}
