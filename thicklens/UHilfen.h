#pragma once

#include <QString>

#include <cstdint>

namespace thicklens {

class TForm1;

// The entry routines of the thick lens's value fields. Each filters the key being typed
// (EditKey) and, on Enter, erases the bench, takes the field's text, stores it by the mode's
// rules, reports a clamp through the entry flags (EditAtMin, EditAtLimit1, EditAtLimit2) and
// redraws. A refusal is silent and keeps the old value.

// Mode 0, a radius: magnitude 0,5 … 100. Mode 1, the source height: -30 … 30; while the left
// face is concave and the source stands right of -5, Enter does nothing at all.
void EditEnterSigned(TForm1& form, float& v, const QString& text, std::uint8_t mode);
// Mode 0, the thickness: 0,5 … 100. Mode 1, the lens's index: 1 … 2,5. Mode 2, the aperture's
// width: up to 30.
void EditEnterPositive(TForm1& form, float& v, const QString& text, std::uint8_t mode);
// A distance left of the lens, stored as its negative x, at least 1 and at most 100. Mode 0,
// the aperture: a place right of -1 is refused. Mode 1, the source: right of -5 it is refused
// while the left face is concave.
void EditEnterDistance(TForm1& form, float& v, const QString& text, std::uint8_t mode);

} // namespace thicklens
