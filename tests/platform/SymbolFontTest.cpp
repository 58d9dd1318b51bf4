/*
 * Checks that text in the old symbol codes becomes Unicode letters, and that the fallback font can
 * draw the letters it becomes.
 */
#include "platform/SymbolFont.h"

#include <QFontMetrics>
#include <QFont>
#include <gtest/gtest.h>

TEST(SymbolFontTest, MapsTheOldSymbolCodesToTheirLetters)
{
    EXPECT_EQ(platform::symbolToUnicode(QString(QChar(0xA5))), QString(QChar(0x221E)));
    EXPECT_EQ(platform::symbolToUnicode(QStringLiteral("DC")), QString(QChar(0x0394)) + QChar(0x03A7));
    EXPECT_EQ(platform::symbolToUnicode(QStringLiteral("t")), QString(QChar(0x03C4)));
    EXPECT_EQ(platform::symbolToUnicode(QString(QChar(0xA2))), QString(QChar(0x2032)));
    // Characters without a mapping come back as they were.
    EXPECT_EQ(platform::symbolToUnicode(QStringLiteral("x1")), QStringLiteral("x1"));
}

TEST(SymbolFontTest, FallbackFontHasEveryMappedLetter)
{
    const QFontMetrics metrics(QFont(platform::symbolFallbackFamily(), 12));
    // These are the results expected above, repeated by hand, so a letter added there needs adding
    // here.
    for (const char16_t c : {u'\u221E', u'\u0394', u'\u03A7', u'\u03C4', u'\u2032'})
        EXPECT_TRUE(metrics.inFont(QChar(c))) << int(c);
}
