/*
 * Checks the conversion between numbers and text with a decimal comma, whatever the locale. Tables
 * of cases drive formatFixed, formatGeneral and textToFloat, and each failure prints its case.
 * Reading returns an optional, which is empty for text that is no number or lies out of range.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::formatFixed;
using platform::formatGeneral;
using platform::textToFloat;
using platform::textToSingle;

namespace {

// precision counts significant digits, digits counts decimals. 123.456 with (3, 1) keeps the three
// digits 123 and fills the decimal with a zero: "123,0".
struct FixedCase {
    double value;
    int precision;
    int digits;
    const char* text;
};

struct GeneralCase {
    double value;
    const char* text;
};

struct ReadCase {
    const char* text;
    double value;
};

} // namespace

TEST(NumbersTest, FormatsFixed)
{
    const FixedCase cases[] = {
        {7, 3, 1, "7,0"},
        {-100, 5, 2, "-100,00"},
        {12.5, 5, 2, "12,50"},
        {8.571428, 5, 2, "8,57"},
        {5.026359, 6, 4, "5,0264"},
        {-2.857142, 6, 3, "-2,857"},
        {0, 5, 2, "0,00"},
        {0.5, 3, 0, "1"},             // no comma without decimals; halves away from zero
        {-0.5, 3, 0, "-1"},
        {2.675, 5, 2, "2,68"},         // rounded from the shortest decimal, not the binary value
        {9.996, 5, 2, "10,00"},        // the carry adds a digit
        {1.23456, 3, 4, "1,2300"},     // precision limits before the decimals do
        {0.0123, 3, 2, "0,01"},
        {123.456, 3, 1, "123,0"},
        {12345, 3, 1, "1,23E4"},       // more digits left of the point than the precision
        {-99999.9, 5, 1, "-1E5"},      // rounding up to a sixth digit
        {1e20, 15, 2, "1E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.precision, c.digits), QString::fromUtf8(c.text))
            << c.value << " fixed(" << c.precision << "," << c.digits << ")";
}

TEST(NumbersTest, FixedZeroHasNoSign)
{
    EXPECT_EQ(formatFixed(-0.0, 5, 2), "0,00");
    EXPECT_EQ(formatFixed(-0.001, 5, 2), "0,00");
    // Rounded to two decimals this is zero, so the minus is dropped. -0.005 is a half, rounds away
    // from zero and keeps its sign.
    EXPECT_EQ(formatFixed(-0.004999, 5, 2), "0,00");
    EXPECT_EQ(formatFixed(-0.005, 5, 2), "-0,01");
}

TEST(NumbersTest, FormatsGeneral)
{
    // Plain notation holds up to 15 digits before the comma; the 16 digits of 1234567890123456
    // switch to an exponent. Among small values 0.00001 is still plain, while 9.5e-6, just below
    // it, is not.
    const GeneralCase cases[] = {
        {7, "7"},
        {8.5, "8,5"},
        {1.25, "1,25"},
        {12.5, "12,5"},
        {0, "0"},
        {-0.0, "0"},
        {-3, "-3"},
        {0.1 + 0.2, "0,3"},                      // 15 significant digits hide the binary error
        {1.0 / 3, "0,333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {1e20, "1E20"},
        {-2.5e30, "-2,5E30"},
        {0.00001, "0,00001"},
        {0.000012, "0,000012"},
        {1.5e-7, "1,5E-7"},
        {-9.5e-6, "-9,5E-6"},
        {1e-300, "1E-300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(NumbersTest, WritesNonFiniteValuesByName)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatGeneral(std::nan("")), "NAN");
    EXPECT_EQ(formatGeneral(-inf), "-INF");
    // Precision and decimals have no effect on an infinite value.
    EXPECT_EQ(formatFixed(inf, 5, 2), "INF");
}

TEST(NumbersTest, ReadsNumbers)
{
    // Spaces around the number, a leading plus, leading zeros and a missing digit on one side of
    // the comma are accepted.
    const ReadCase cases[] = {
        {"7", 7},
        {"-100,00", -100},
        {"+12,5", 12.5},
        {"  8,5  ", 8.5},
        {"12,", 12},
        {",5", 0.5},
        {"-,25", -0.25},
        {"1E20", 1e20},
        {"1,5e-7", 1.5e-7},
        {"2e+3", 2000},
        {"007", 7},
        {"0", 0},
    };
    for (const auto& c : cases) {
        const auto value = textToFloat(QString::fromUtf8(c.text));
        // Fatal, as the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        // An exact comparison: the text must give the same double as the literal.
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(NumbersTest, RejectsWhatIsNoNumber)
{
    // A comma needs a digit on at least one side, an exponent needs digits, and spaces inside are
    // refused. 1e400 and 1e-400 are well formed but outside the range of double; they fail instead
    // of becoming infinity or zero.
    for (const char* text : {"", "   ", "-", "+", ",", "-,", "1,2,3", ",,5", "1.5", ".", "abc", "12a",
                             "1e", "1e+", "e5", "1 2", "--1", "+-1", "1,5 e3", "0x10", "inf", "nan",
                             "1e400", "-1e400", "1e-400"})
        EXPECT_FALSE(textToFloat(QString::fromUtf8(text)).has_value()) << '"' << text << '"';
}

TEST(NumbersTest, IgnoresTheLocale)
{
    // A default QLocale copies the current default, which is put back at the end so that other
    // tests don't run in English. The checks between are EXPECTs, so a failure doesn't skip that.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(formatGeneral(8.5), "8,5");
    EXPECT_EQ(textToFloat("8,5"), 8.5);
    EXPECT_FALSE(textToFloat("8.5").has_value());
    QLocale::setDefault(saved);
}

TEST(NumbersTest, SingleFailsBeyondTheFloatRange)
{
    EXPECT_EQ(textToSingle("12,5"), 12.5f);
    // The largest float is about 3.4E38, so 3E38 fits and 4E38 does not, though a double holds
    // both.
    EXPECT_EQ(textToSingle("-3E38"), -3e38f);
    EXPECT_FALSE(textToSingle("4E38").has_value());
    EXPECT_FALSE(textToSingle("-1E39").has_value());
    EXPECT_FALSE(textToSingle("1,5.").has_value());
}
