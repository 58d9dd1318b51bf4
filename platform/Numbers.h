#pragma once

#include <QString>

#include <optional>

namespace platform {

// Number texts as the programs show and read them: always with the decimal comma, whatever
// the locale. Values are rounded from the shortest decimal that reads back as them, halves away from
// zero, so 2.675 shows as "2,68" in two decimals. NaN and the infinities are written "NAN", "INF"
// and "-INF".

// Rounded to `precision` significant digits and written with exactly `digits` decimals
// ("12,50"). A value with more than `precision` digits left of the point is written in the
// scientific form of formatGeneral, with `precision` significant digits. No sign on zero.
QString formatFixed(double value, int precision, int digits);

// The shortest form with at most 15 significant digits ("8,5", "-3"); scientific ("1E20",
// "1,5E-7") when more than 15 digits stand left of the point or the magnitude is below
// 0.00001. No sign on zero.
QString formatGeneral(double value);

// Reads [blanks][sign](digits[,[digits]] | ,digits)[(e|E)[sign]digits][blanks]. Fails on
// anything else, and on values beyond the range of a double (above it or below its smallest
// denormal).
std::optional<double> textToFloat(const QString& text);

// As textToFloat, and fails as well when the magnitude is above the largest 4-byte float.
std::optional<float> textToSingle(const QString& text);

} // namespace platform
