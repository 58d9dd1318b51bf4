#pragma once

#include "support/RandomChooser.h"

#include <QString>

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

// A text as a failure message shows it: quoted, with newlines and tabs visible, and cut after
// 40 characters.
std::string described(const QString& text);

} // namespace testing_support
