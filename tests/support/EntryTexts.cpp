/*
 * Makes random texts for value fields and works out what Enter should make of them.
 * randomEntryText draws a text of one of several kinds; enteredValue judges a text through
 * typedNumber, then applies the refusal and the clamps in turn. The clamp tables are built once
 * and handed out by reference.
 */
#include "EntryTexts.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace testing_support {

namespace {

// Numbers at and around the bounds of the programs' fields, and texts a user might type or
// paste by mistake.
const std::vector<QString> kBoundTexts{"0", "0,3", "-0,3", "0,49", "0,5", "0,99", "1", "1,0", "19,5", "20,5",
                                       "99,99", "100", "100,5", "-100", "-100,5", "150", "-250"};
// Some of these, such as "1,2,3" and ",5", hold only permitted keys, so they pass typedNumber's
// key check and textToFloat decides.
const std::vector<QString> kOddTexts{"7.5", "-7.5", "+5", "--5", "5-", "-", ",", "-,5", ",5", "5,", "1,2,3",
                                     "abc", "x3", "3x", "e", "E5", "", " ", "1e1", "1E40", "1e40", "2,5e-3",
                                     "-1e-40", "1e400", "1E+2", "nan", "NaN", "inf", "-inf", "INF", "Infinity",
                                     " 7,5", "7,5 ", "7\n5", "7,5\n", "\t3", "1 000", "12,5 cm"};
// How far beside a bound a number is put.
const std::vector<double> kBesideBound{0, 0.001, -0.001, 0.01, -0.01, 0.05, -0.05, 0.5, -0.5};

QString withComma(QString number)
{
    return number.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString randomNumber(RandomChooser& random, double low, double high, int decimals)
{
    return withComma(QString::number(random.real(low, high), 'f', decimals));
}

// A bound of the field, or its negative, moved a little to either side.
QString besideBound(RandomChooser& random, const EntryTextKind& kind)
{
    if (kind.bounds.empty())
        return random.pick(kBoundTexts);
    double number = random.pick(kind.bounds) + random.pick(kBesideBound);
    // A field without the minus key gets a negated number now and then too, to try a sign it does
    // not take.
    if (random.chance(kind.signedKeys ? 50 : 10))
        number = -number;
    // Six significant digits keep the smallest offset for bounds up to the hundreds: 100 + 0.001
    // gives "100,001", but 1000 + 0.001 would give just "1000".
    return withComma(QString::number(number, 'g', 6));
}

QString manyDigits(RandomChooser& random)
{
    const QString digits(random.uniform(100, 400), QLatin1Char(random.chance(50) ? '9' : '0'));
    // With zeros these are a number far beyond a float, one all but 0, a plain -5 behind leading
    // zeros, and 7; with nines the last is all but 8.
    return random.pick(std::vector<QString>{"1" + digits, "0," + digits + "1", "-" + digits + "5", "7," + digits});
}

} // namespace

const std::vector<EntryClamp>& signedMagnitudeClamps()
{
    // The first clamp drops the sign: -0,3 becomes 0,5, not -0,5. The ranges do not overlap and no
    // limit lies beyond another clamp, so at most one acts.
    static const std::vector<EntryClamp> clamps{{[](float v) { return std::fabs(v) < 0.5f; }, 0.5f, "0,5"},
                                                {[](float v) { return v > 100; }, 100, "100"},
                                                {[](float v) { return v < -100; }, -100, "-100"}};
    return clamps;
}

const std::vector<EntryClamp>& within30Clamps()
{
    static const std::vector<EntryClamp> clamps{{[](float v) { return v > 30; }, 30, "30"},
                                                {[](float v) { return v < -30; }, -30, "-30"}};
    return clamps;
}

QString randomEntryText(RandomChooser& random, const EntryTextKind& kind)
{
    switch (random.uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
        // The range runs past ±100, so that the clamps there come into play.
        return randomNumber(random, -120, 120, random.uniform(0, 3));
    case 3:
        return randomNumber(random, kind.signedKeys ? -20 : 0, 20, random.uniform(0, 2));
    case 4:
        return random.pick(kBoundTexts);
    case 5:
        return besideBound(random, kind);
    case 6:
        return manyDigits(random);
    default:
        return random.pick(kOddTexts);
    }
}

std::optional<double> typedNumber(const QString& text, bool signedKeys)
{
    const QString keys = signedKeys ? QStringLiteral(",-0123456789") : QStringLiteral(",0123456789");
    // The keys are checked before the conversion, so "1e1" and "nan" are out whatever textToFloat
    // makes of them. An empty text passes here.
    if (!std::all_of(text.begin(), text.end(), [&keys](QChar c) { return keys.contains(c); }))
        return std::nullopt;
    const std::optional<double> number = platform::textToFloat(text);
    // A 1 with 100 digits after it is finite as a double but too large for a float, so it counts
    // as no number.
    if (!number || std::fabs(*number) > FLT_MAX)
        return std::nullopt;
    return number;
}

EnteredValue enteredValue(float old, const QString& typed, bool signedKeys, bool negated,
                          const std::vector<EntryClamp>& clamps, const std::function<bool(float value)>& refused)
{
    const std::optional<double> number = typedNumber(typed, signedKeys);
    if (!number)
        return {old, typed, true};
    const float value = negated ? -float(*number) : float(*number);
    EnteredValue entry{refused && refused(value) ? old : value, typed};
    // The clamps also run on an old value kept by a refusal, and each sees what the one before it
    // left. With signedMagnitudeClamps, "150" gives 150, then 100 under the text "100", and is not
    // taken.
    for (const EntryClamp& clamp : clamps) {
        if (clamp.beyond(entry.value)) {
            entry.value = clamp.to;
            entry.text = QString::fromUtf8(clamp.text);
        }
    }
    // A refused number that equals the old value still counts as taken, as both comparisons hold.
    entry.taken = entry.value == value && entry.text == typed;
    return entry;
}

std::string described(const QString& text)
{
    // Cut before the escapes go in, so that none is split and the 40 counts the text's own
    // characters.
    QString shown = text.left(40);
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    if (text.size() > 40)
        shown += QStringLiteral("… (%1 characters)").arg(text.size());
    return '"' + shown.toStdString() + '"';
}

} // namespace testing_support
