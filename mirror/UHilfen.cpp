/*
 * Turns a typed entry into a stored value held within its range: each routine hands
 * common::EnterNumber a key set and a callback that stores the number and then clamps it. A clamp
 * also raises a flag in the model, and nothing here lowers one again.
 */
#include "mirror/UHilfen.h"

#include "mirror/Main4.h"

#include "common/ValueEntry.h"

#include <cmath>

namespace mirror {

namespace {

void hold(float& value, bool beyond, float limit, bool& flag)
{
    if (beyond) {
        value = limit;
        flag = true;
    }
}

} // namespace

void EditEnterSigned(TForm1& form, float& value, const QString& text, std::uint8_t mode)
{
    Model& m = form.model;
    common::EnterNumber(form, m.EditKey, text, common::kSignedKeys, [&](double number) {
        value = float(number);
        const float most = mode == 1 ? 100 : 30;
        // Keeps a focal length off zero, by which the parabola's x = -y² / (4 F) divides.
        if (mode == 1)
            hold(value, std::fabs(value) < 0.5f, 0.5f, m.EditAtMin);
        hold(value, value > most, most, m.EditAtLimit1);
        hold(value, value < -most, -most, m.EditAtLimit2);
    });
}

void EditEnterDistance(TForm1& form, float& value, const QString& text)
{
    Model& m = form.model;
    common::EnterNumber(form, m.EditKey, text, common::kUnsignedKeys, [&](double number) {
        // Typing 30 stores -30; 250 is held at -100 and 0 at -1.
        value = float(-number);
        hold(value, std::fabs(value) > 100, -100, m.EditAtMaxMagnitude);
        hold(value, std::fabs(value) < 1, -1, m.EditAtMin);
    });
}

void EditEnterPositive(TForm1& form, float& value, const QString& text)
{
    Model& m = form.model;
    common::EnterNumber(form, m.EditKey, text, common::kUnsignedKeys, [&](double number) {
        value = float(number);
        hold(value, value > 20, 20, m.EditAtMaxMagnitude);
    });
}

} // namespace mirror
