/*
 * Turns keys and field text into numbers that fit a float, and steps values past zero. EnterNumber
 * runs the chain: FilterEditKey judges the key, FieldNumber the whole text, and the caller's store
 * receives the number between erase and redraw.
 */
#include "common/ValueEntry.h"

#include "common/TemplateForm.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

bool TypeableText(const QString& text, std::string_view keys)
{
    // The range test must come before the narrowing to char, which would turn U+0130 into 0x30,
    // the digit 0.
    return std::all_of(text.begin(), text.end(), [keys](QChar c) {
        return c.unicode() < 128 && keys.find(char(c.unicode())) != keys.npos;
    });
}

} // namespace

float SnappedTo(float value, float band, float to)
{
    return std::fabs(value) < band ? to : value;
}

void StepSkippingZero(float& value, float step)
{
    // From 0.5 a step of -0.5 gives 0, inside the 0.1 band, so the step's sign picks -0.5. The
    // clamp comes last and holds 100 + 0.5 at 100.
    value = std::clamp(SnappedTo(value + step, 0.1f, std::copysign(0.5f, step)), -100.0f, 100.0f);
}

bool FilterEditKey(char& key, std::string_view keys)
{
    const bool kept = key == kBackspace || key == kEnter || (key != 0 && keys.find(key) != keys.npos);
    if (!kept)
        key = key == '.' ? ',' : 0;
    return key == kEnter;
}

std::optional<double> FieldNumber(const QString& text, std::string_view keys)
{
    std::optional<double> number;
    if (TypeableText(text, keys))
        number = platform::textToFloat(text);
    if (number && std::fabs(*number) > std::numeric_limits<float>::max())
        number.reset();
    return number;
}

void EnterNumber(TemplateForm& form, char& EditKey, const QString& text, std::string_view keys,
                 const std::function<void(double number)>& store)
{
    if (!FilterEditKey(EditKey, keys))
        return;
    form.EraseAll();
    const std::optional<double> number = FieldNumber(text, keys);
    if (!number) {
        platform::ApplicationErrorBox(QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(text));
        return;
    }
    store(*number);
    form.RedrawAll();
}

} // namespace common
