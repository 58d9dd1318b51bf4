#pragma once

#include <QString>

#include <cstdint>

namespace mirror {

class TForm1;

// The entry routines of the mirror's value fields. Each filters the key being typed (EditKey)
// and, on Enter, erases the bench, takes the field's text, stores it by its rules, reports a
// limit through the entry flags (EditAtMin, EditAtMaxMagnitude, EditAtLimit1, EditAtLimit2)
// and redraws. Values out of range are never refused: they are held at the limit.

// Mode 1, a focal length: magnitude 0,5 … 100. Mode 0, the source height: -30 … 30.
void EditEnterSigned(TForm1& form, float& value, const QString& text, std::uint8_t mode);
// A distance left of the mirror, stored as its negative x: 1 … 100.
void EditEnterDistance(TForm1& form, float& value, const QString& text);
// The aperture's width: at most 20; 0 closes it.
void EditEnterPositive(TForm1& form, float& value, const QString& text);

} // namespace mirror
