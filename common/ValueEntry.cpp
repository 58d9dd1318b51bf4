#include "common/ValueEntry.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

bool TypeableText(const QString& text, std::string_view keys)
{
    return std::all_of(text.begin(), text.end(), [keys](QChar c) {
        return c.unicode() < 128 && keys.find(char(c.unicode())) != keys.npos;
    });
}

} // namespace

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

} // namespace common
