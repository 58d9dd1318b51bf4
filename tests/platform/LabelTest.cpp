/*
 * Checks how labels get their font size and how captions in the Symbol font become Unicode
 * letters, for single labels and for a whole form.
 */
#include "platform/Label.h"

#include "platform/Fonts.h"
#include "platform/Scaler.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(LabelTest, SymbolFontCaptionShowsTheInfinitySignAndArialShowsDigits)
{
    QLabel label;
    platform::setLabelFont(&label, QStringLiteral("Symbol"), 12);
    platform::setCaption(&label, QString(QChar(0xA5)));
    EXPECT_EQ(label.text(), QString(QChar(0x221E)));
    // The sizes agree with points at 96 dpi: 12 × 96 / 72 = 16, and 13 gives 17.33, so 17 below.
    EXPECT_EQ(label.font().pixelSize(), 16);

    platform::setLabelFont(&label, QStringLiteral("Arial"), 13);
    platform::setCaption(&label, QStringLiteral("8,57"));
    EXPECT_EQ(label.text(), QStringLiteral("8,57"));
    EXPECT_EQ(label.font().pixelSize(), 17);
}

TEST(LabelTest, FormLabelsInTheSymbolFontAreShownAsTheirLetters)
{
    QWidget form;
    auto* delta = new QLabel(QStringLiteral("DC"), &form);
    delta->setFont(QFont(QStringLiteral("Symbol")));
    auto* plain = new QLabel(QStringLiteral("DC"), &form);
    platform::showSymbolCaptions(&form);
    EXPECT_EQ(delta->text(), QString(QChar(0x0394)) + QChar(0x03A7));
    EXPECT_EQ(plain->text(), QStringLiteral("DC"));
}

TEST(LabelTest, SizeGrowsWithAFormScaledUpAndStaysOnSmallerOnes)
{
    struct Case {
        QSize screen;
        int pixels;
    };
    // The smaller ratio counts: 1920 / 800 = 2.4, 1080 / 600 = 1.8, and 17 × 1.8 = 30.6 gives 31.
    // The 17 is already rounded: 17 × 3.6 = 61.2 gives 61, where 17.33 would give 62.
    for (const Case& c : {Case{{800, 600}, 17}, Case{{1920, 1080}, 31}, Case{{3840, 2160}, 61}, Case{{640, 480}, 17}}) {
        SCOPED_TRACE(c.screen.width());
        QWidget form;
        auto* label = new QLabel(&form);
        // The form is scaled first, since the label's size is to follow its form's scale.
        platform::scaleForm(&form, {800, 600}, c.screen);
        platform::setLabelFont(label, QStringLiteral("Arial"), 13);
        EXPECT_EQ(label->font().pixelSize(), c.pixels);
    }
}
