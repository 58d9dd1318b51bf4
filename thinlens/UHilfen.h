#pragma once

#include "platform/Color.h"

#include <cstdint>

class QLabel;
class QString;

namespace platform {
class Canvas;
}

namespace thinlens {

class TForm1;

// On equal arguments these return the second.
float MinF(float a, float b);
float MaxF(float a, float b);
std::int16_t MinI(std::int16_t a, std::int16_t b);
std::int16_t MaxI(std::int16_t a, std::int16_t b);
// The argument of smaller magnitude, with its sign.
float MinAbsF(float a, float b);

// The grey optical axis with nine ticks and their distance labels; drawn only while the
// main window is maximised, erased in white in any state.
void DrawAxis(TForm1& form);
void EraseAxis(TForm1& form);
void PaintAxis(TForm1& form);
// The axis font (Arial bold, 8 points) in the given colour; the focal-point labels use it too.
void setAxisFont(platform::Canvas& canvas, platform::Color color);

// A computed value into its label, or the infinity sign while the image is at infinity.
void ShowValue(TForm1& form, QLabel* label, float x, std::uint8_t digits);

// Every drawn object draws itself once more in white; every object recomputes and draws
// itself in colour (only while the main window is maximised).
void EraseAll(TForm1& form);
void RedrawAll(TForm1& form);

// The refusal of a change that would put the front focal point on the object: "Es ist nicht
// möglich <change>. Das Bild würde sonst …" with the caption "Achtung!".
void ShowInfiniteImageRefusal(const QString& change);

// An object on the axis covers position … position + extent, both ends included.
// The front focal point x = -f lies on it.
bool FocalPointOnObject(float position, float extent, float f);
// Its far end lies right of x = -1, too close to the lens.
bool FarEndRightOfLimit(float position, float extent);

// The entry routines of the value fields. Each filters the key being typed (EditKey) and, on
// Enter, erases the bench, takes the field's text, stores it by the field's rules, reports
// through the entry flags what it did (EditAtMin, EditAtLimit1/2, EditRefused) and redraws.
// Text that is no number, or holds a character the field cannot be typed, is refused with
// "Ungültige Eingabe" and the value is kept.

// A signed value of magnitude 0,5 … 100.
void EditEnterSigned(TForm1& form, float& value, const QString& text);
// Mode 1: a distance left of the lens, stored as its negative x, at least 1. Mode 2: a width.
void EditEnterDistance(TForm1& form, float& value, const QString& text, std::uint8_t mode);
// The object's distance from the lens (position := -number) and from its front focal point
// (position := -number - f). A value that puts the front focal point on the object, or its far
// end right of -1, is refused.
void EditEnterObjectX(TForm1& form, float& position, float extent, const QString& text);
void EditEnterNewtonX(TForm1& form, float& position, float extent, const QString& text);
// The object's extent (extent := -number), refused as above.
void EditEnterExtent(TForm1& form, float& extent, float position, const QString& text);
// The focal length while the flag is the object; refused where its front focal point lies on
// the flag.
void EditEnterBrennweite(TForm1& form, float& f, float extent, float position, const QString& text);

} // namespace thinlens
