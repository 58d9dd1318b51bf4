/*
 * Takes the typed entries of the value fields and holds the stored values to their ranges. The
 * three routines hand EditKey and the text to common::EnterNumber with a lambda that writes
 * through the reference v and then clamps it. A clamp raises a flag in the model; which flag
 * stands for which end depends on the routine and its mode.
 */
#include "thicklens/UHilfen.h"

#include "thicklens/Main1.h"

#include "common/ValueEntry.h"

#include <cmath>

namespace thicklens {

namespace {

// Clamps the value to a limit and raises the limit's flag.
void clampAbove(float& v, float most, bool& flag)
{
    if (v > most) {
        v = most;
        flag = true;
    }
}

void clampBelow(float& v, float least, bool& flag)
{
    if (v < least) {
        v = least;
        flag = true;
    }
}

} // namespace

void EditEnterSigned(TForm1& form, float& v, const QString& text, std::uint8_t mode)
{
    Model& m = form.model;
    if (mode == 1 && m.EditKey == common::kEnter && m.Rl < 0 && m.PunktX > -5)
        return;
    common::EnterNumber(form, m.EditKey, text, common::kSignedKeys, [&](double number) {
        v = float(number);
        if (mode == 0) {
            // Tested apart from the clamps, since a radius of 0 lies between -100 and 100 and
            // would pass them.
            if (std::fabs(v) < 0.5f) {
                v = 0.5f;
                m.EditAtMin = true;
            }
            clampAbove(v, 100, m.EditAtLimit1);
            clampBelow(v, -100, m.EditAtLimit2);
        } else {
            clampAbove(v, 30, m.EditAtLimit1);
            clampBelow(v, -30, m.EditAtLimit2);
        }
    });
}

void EditEnterPositive(TForm1& form, float& v, const QString& text, std::uint8_t mode)
{
    Model& m = form.model;
    common::EnterNumber(form, m.EditKey, text, common::kUnsignedKeys, [&](double number) {
        v = float(number);
        if (mode == 0) {
            clampBelow(v, 0.5f, m.EditAtMin);
            clampAbove(v, 100, m.EditAtLimit1);
        } else if (mode == 1) {
            // Here EditAtLimit1 marks the lower end: 0,8 becomes 1 with EditAtLimit1, 3 becomes
            // 2,5 with EditAtLimit2.
            clampBelow(v, 1.0f, m.EditAtLimit1);
            clampAbove(v, 2.5f, m.EditAtLimit2);
        } else {
            clampAbove(v, 30, m.EditAtLimit1);
            clampBelow(v, -30, m.EditAtLimit2);
        }
    });
}

void EditEnterDistance(TForm1& form, float& v, const QString& text, std::uint8_t mode)
{
    Model& m = form.model;
    const float old = v;
    common::EnterNumber(form, m.EditKey, text, common::kUnsignedKeys, [&](double number) {
        v = float(-number);
        const bool refused = mode == 1 ? m.Rl < 0 && v > -5 : v > -1;
        // The old value still passes the tests below. In mode 1 with a left face that is not
        // concave, 0,4 is not refused but becomes -1 with EditAtMin.
        if (refused)
            v = old;
        if (std::fabs(v) < 1) {
            v = -1;
            m.EditAtMin = true;
        }
        clampBelow(v, -100, m.EditAtLimit1);
    });
}

} // namespace thicklens
