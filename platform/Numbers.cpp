/*
 * Converts between floating-point values and text with a decimal comma. For output, a value
 * becomes a string of decimal digits with an exponent, is rounded on those digits, and is then
 * laid out in fixed or scientific form. For input, the text is checked and rewritten into the form
 * from_chars expects before it is converted. Malformed or out-of-range input gives an empty
 * optional, not an exception.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr int generalPrecision = 15;
// Far beyond the exponent range of a double, so that in rounded() the limit on significant digits
// decides alone, yet small enough that adding an exponent cannot overflow an int.
constexpr int noDecimalLimit = 1 << 20;

// A rounded value as its significant digits: value = 0.digits × 10^exponent. Zero has no
// digits and no sign.
struct Decimal {
    // For example, 1500 is held as digits "15" with exponent 4, and 0.05 as "5" with exponent -1.
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The shortest decimal that reads back as `value`.
Decimal shortestDecimal(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific).ptr;
    const std::string text(buffer, end); // "d.ddde±xx"
    const auto e = text.find('e');
    Decimal decimal;
    decimal.negative = std::signbit(value);
    decimal.digits = text.substr(0, std::min<size_t>(1, e));
    // A single-digit mantissa such as "5e-02" has no point, and the "e" then stands at index 1.
    if (e > 2)
        decimal.digits += text.substr(2, e - 2);
    // One is added because the point moves from behind the first digit to before it: "1.5e+03"
    // becomes 0.15 × 10^4.
    decimal.exponent = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

void dropTrailingZeros(Decimal& decimal)
{
    const auto last = decimal.digits.find_last_not_of('0');
    decimal.digits.erase(last == std::string::npos ? 0 : last + 1);
    // A value with no digits left becomes plain zero, which also drops the sign: -0.001 at two
    // decimals shows as "0,00", not "-0,00".
    if (decimal.digits.empty())
        decimal = Decimal{};
}

// Keeps at most `significant` digits and at most `decimals` of them right of the point,
// rounding the first dropped digit half away from zero.
Decimal rounded(double value, int significant, int decimals)
{
    // Rounding works on the shortest decimal, not the exact binary value: 1.005 at two decimals
    // gives 1.01, although the stored double lies slightly below 1.005.
    Decimal decimal = shortestDecimal(value);
    const int keep = std::min(significant, decimal.exponent + decimals);
    // The value is then less than a tenth of the last place shown and cannot round up. With keep
    // at 0 it still can: 0.006 at two decimals has exponent -2, drops its "6" and becomes 0.01.
    if (keep < 0)
        return Decimal{};
    if (keep < int(decimal.digits.size())) {
        const bool up = decimal.digits[size_t(keep)] >= '5';
        decimal.digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && decimal.digits[size_t(i)] == '9')
                decimal.digits[size_t(i--)] = '0';
            if (i >= 0) {
                ++decimal.digits[size_t(i)];
            } else {
                // The carry ran past the first digit. 9.996 at two decimals keeps "999", which
                // turns to "000", then "1000" with exponent 2, that is 10.
                decimal.digits.insert(decimal.digits.begin(), '1');
                ++decimal.exponent;
            }
        }
    }
    dropTrailingZeros(decimal);
    return decimal;
}

QString sign(const Decimal& decimal)
{
    return decimal.negative ? QStringLiteral("-") : QString();
}

// "1,5E-7": the mantissa without trailing zeros, the exponent without plus or leading zeros.
QString scientific(const Decimal& decimal)
{
    // Needs at least one digit, so zero must not get here.
    QString text = sign(decimal) + QLatin1Char(decimal.digits[0]);
    if (decimal.digits.size() > 1)
        text += QLatin1Char(',') + QLatin1String(decimal.digits.substr(1));
    return text + QLatin1Char('E') + QString::number(decimal.exponent - 1);
}

// The digit at `position` places left of the point (1 = units, 0 = first decimal, ...).
char digitAt(const Decimal& decimal, int position)
{
    // Places outside the stored digits read as zero. For 12.5, digits "125" and exponent 2, the
    // units are at index 1 and the first decimal at index 2.
    const int index = decimal.exponent - position;
    return index >= 0 && index < int(decimal.digits.size()) ? decimal.digits[size_t(index)] : '0';
}

QString fixedPoint(const Decimal& decimal, int decimals)
{
    QString text = sign(decimal);
    // Starts at the units at least, so that a value below one gets its leading zero, as in "0,05".
    for (int position = std::max(decimal.exponent, 1); position >= 1; --position)
        text += QLatin1Char(digitAt(decimal, position));
    if (decimals > 0)
        text += QLatin1Char(',');
    for (int position = 0; position > -decimals; --position)
        text += QLatin1Char(digitAt(decimal, position));
    return text;
}

// Reads `text` from `pos` on as long as it holds decimal digits, appending them to `out`.
int readDigits(const QString& text, qsizetype& pos, std::string& out)
{
    const qsizetype start = pos;
    while (pos < text.size() && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9'))
        out += char(text[pos++].unicode());
    return int(pos - start);
}

void readSign(const QString& text, qsizetype& pos, std::string& out)
{
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        // A plus is skipped but not copied, since from_chars does not accept one in front of a
        // number.
        if (text[pos] == QLatin1Char('-'))
            out += '-';
        ++pos;
    }
}

// The number in `text` rewritten for from_chars ("-12.5e3"), or nothing if it is malformed.
std::optional<std::string> normalised(const QString& text)
{
    std::string out;
    qsizetype pos = 0;
    readSign(text, pos, out);
    int mantissaDigits = readDigits(text, pos, out);
    if (pos < text.size() && text[pos] == QLatin1Char(',')) {
        out += '.';
        ++pos;
        mantissaDigits += readDigits(text, pos, out);
    }
    // Digits on one side of the comma are enough: ",5" and "5," pass, a lone comma or sign does
    // not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        out += 'e';
        ++pos;
        readSign(text, pos, out);
        if (readDigits(text, pos, out) == 0)
            return std::nullopt;
    }
    // Whatever is left over makes the text malformed, including a decimal point: "1.5" stops after
    // the 1.
    if (pos != text.size())
        return std::nullopt;
    return out;
}

// Strips spaces at both ends but no other white space; a tab stays and makes the number malformed.
QString withoutBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// NaN and the infinities have no digits to show.
std::optional<QString> nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return std::nullopt;
}

} // namespace

QString formatFixed(double value, int precision, int digits)
{
    if (const auto text = nonFinite(value))
        return *text;
    const Decimal decimal = rounded(value, precision, digits);
    // Tested after rounding, which can add a place: 999.6 with precision 3 and no decimals rounds
    // to 1000, has exponent 4 and is shown as "1E3".
    if (decimal.exponent > precision)
        return scientific(decimal);
    return fixedPoint(decimal, digits);
}

QString formatGeneral(double value)
{
    if (const auto text = nonFinite(value))
        return *text;
    const Decimal decimal = rounded(value, generalPrecision, noDecimalLimit);
    if (decimal.digits.empty())
        return QStringLiteral("0");
    // Fixed form reaches from 0.00001 to below 10^15: 0.0000123 has exponent -4 and stays fixed,
    // 0.00000123 becomes "1,23E-6".
    if (decimal.exponent > generalPrecision || decimal.exponent < -4)
        return scientific(decimal);
    // As many decimals as there are digits behind the point: 123.45 has five digits and exponent
    // 3, so two. For 1500 the difference is negative and none are shown.
    return fixedPoint(decimal, std::max(0, int(decimal.digits.size()) - decimal.exponent));
}

std::optional<double> textToFloat(const QString& text)
{
    const std::optional<std::string> number = normalised(withoutBlanks(text));
    if (!number)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number->data(), number->data() + number->size(), value);
    // A well-formed number can still be too large for a double, such as "1e999", and is refused
    // here.
    if (error != std::errc() || end != number->data() + number->size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> textToSingle(const QString& text)
{
    const std::optional<double> value = textToFloat(text);
    // The range is checked before the cast, because converting a double beyond the range of float
    // is undefined.
    if (!value || std::fabs(*value) > FLT_MAX)
        return std::nullopt;
    return float(*value);
}

} // namespace platform
