#pragma once

#include "support/RandomChooser.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// What a random text for Enter is made for: a field whose keys take the minus sign or not,
// and the numbers (as the field shows them) at which its rules change.
struct EntryTextKind {
    bool signedKeys = false;
    std::vector<double> bounds;
};

// A text a user might put into a value field before Enter: a number of any size, a small
// one, one at or just beside a bound of the field or of the programs, hundreds of digits, or
// an odd text typed or pasted by mistake (points, signs, exponents, "nan", blanks, newlines).
QString randomEntryText(RandomChooser& random, const EntryTextKind& kind);

// The number Enter takes from a field's whole text, judged as the field's keys allow: only
// digits, the decimal comma and, where negative values are allowed, the minus sign, making a
// finite number that fits a 4-byte float. Nothing for any other text.
std::optional<double> typedNumber(const QString& text, bool signedKeys);

// A bound of a value field's entry: a number beyond it becomes `to`, and the field shows `text`.
struct EntryClamp {
    bool (*beyond)(float value);
    float to;
    const char* text;
};

// The clamps of a signed value of magnitude 0,5 … 100, a radius or a focal length: one nearer
// 0 than 0,5 becomes 0,5, one beyond ±100 is held there, each with its limit text.
const std::vector<EntryClamp>& signedMagnitudeClamps();
// The clamps of a value held within -30 … 30, as the source's height is.
const std::vector<EntryClamp>& within30Clamps();

// What Enter in a value field gives: its value and its text, whether the application's error
// box showed, and whether the field holds the typed number under the typed text (Enter neither
// refused nor clamped it).
struct EnteredValue {
    float value;
    QString text;
    bool errorBox = false;
    bool taken = false;
};

// What Enter makes of the typed text in a field that holds `old`: a text that is no number by
// the field's keys shows the error box and leaves value and text; a number, negated where the
// field shows the negative of its value, is kept out where `refused` is true of it (the field
// keeps its old value under the typed text); then the clamps hold the value in their order, and
// the last clamp that acted writes its text.
EnteredValue enteredValue(float old, const QString& typed, bool signedKeys, bool negated,
                          const std::vector<EntryClamp>& clamps,
                          const std::function<bool(float value)>& refused = {});

// A text as a failure message shows it: quoted, with newlines and tabs visible, and cut after
// 40 characters.
std::string described(const QString& text);

} // namespace testing_support
