#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace common {

class TemplateForm;

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
// What each kind of value field takes besides Backspace and Enter.
constexpr std::string_view kSignedKeys = ",-0123456789";
constexpr std::string_view kUnsignedKeys = ",0123456789";

// A value of smaller magnitude than `band` becomes `to`; the snap of the fields' steps.
float SnappedTo(float value, float band, float to);

// A signed value of magnitude 0,5 … 100 stepped by `step` (±0,5) in 4-byte floats: it never
// stops at 0, from 0,5 down it is -0,5, and it stays within -100 … 100.
void StepSkippingZero(float& value, float step);

// Keeps a key of the field, turns "." into "," and swallows any other; says whether it is
// Enter.
bool FilterEditKey(char& key, std::string_view keys);

// The number of a field's whole text on Enter, or nothing for a text that is no number. Pasted
// or dropped text skips the key filter, so the text is judged by the same keys; a number must
// be finite and fit a 4-byte float.
std::optional<double> FieldNumber(const QString& text, std::string_view keys);

// The course of a key in a field of the thick lens and the mirror: the key filtered; on Enter
// the bench erased, the whole text converted and stored by the field's rules, the bench drawn
// again. A text that is no number shows the application's error box "'…' ist kein gültiger
// Gleitkommawert." and keeps the value; the erased bench returns with the paint that the
// box's closing brings.
void EnterNumber(TemplateForm& form, char& EditKey, const QString& text, std::string_view keys,
                 const std::function<void(double number)>& store);

} // namespace common
