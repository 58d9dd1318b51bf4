#include "thinlens/UHilfen.h"

#include "thinlens/Main2.h"

#include "common/CanvasStyle.h"
#include "common/ValueEntry.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Pixels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

namespace thinlens {

namespace {

platform::Canvas& bench(TForm1& form)
{
    return form.Image1()->canvas();
}

void setAxisPen(platform::Canvas& canvas, platform::Color color)
{
    canvas.pen.color = color;
    canvas.pen.width = 2;
    canvas.pen.style = platform::PenStyle::Solid;
    canvas.pen.mode = platform::PenMode::Copy;
    canvas.brush.color = platform::clWhite;
    canvas.brush.style = platform::BrushStyle::Solid;
}

// The field's number, or nothing after the message "Ungültige Eingabe".
std::optional<double> EnteredNumber(const QString& text, std::string_view keys)
{
    const std::optional<double> number = common::FieldNumber(text, keys);
    if (!number)
        platform::MessageBox(QStringLiteral("Ungültige Eingabe"), QStringLiteral("Problem"));
    return number;
}

// The course of every routine on Enter: erase, convert, store by the field's rules, redraw.
void OnEnter(TForm1& form, const QString& text, std::string_view keys,
             const std::function<void(std::optional<double>)>& store)
{
    if (!common::FilterEditKey(form.model.EditKey, keys))
        return;
    form.EraseAll();
    store(EnteredNumber(text, keys));
    form.RedrawAll();
}

enum class Limit { None, Upper, Lower };

// Holds the value within -100 … 100 and says which limit it took.
Limit ClampToHundred(float& value)
{
    if (value > 100) {
        value = 100;
        return Limit::Upper;
    }
    if (value < -100) {
        value = -100;
        return Limit::Lower;
    }
    return Limit::None;
}

// Which entry flag reports the upper and which the lower limit.
struct LimitFlags {
    bool Model::*upper;
    bool Model::*lower;
};
constexpr LimitFlags kUpperIsLimit1{&Model::EditAtLimit1, &Model::EditAtLimit2};
constexpr LimitFlags kUpperIsLimit2{&Model::EditAtLimit2, &Model::EditAtLimit1};

void RaiseLimitFlag(Model& m, Limit limit, LimitFlags flags)
{
    if (limit == Limit::Upper)
        m.*flags.upper = true;
    if (limit == Limit::Lower)
        m.*flags.lower = true;
}

// The object's stretch as it would be stored: the front focal point on it is refused with a
// message, a far end too close to the lens without one.
bool ObjectRefused(float position, float extent, float f)
{
    if (FocalPointOnObject(position, extent, f)) {
        ShowInfiniteImageRefusal(QStringLiteral("den Gegenstand weiter zu vergrößern"));
        return true;
    }
    return FarEndRightOfLimit(position, extent);
}

// The course of the routines that may refuse: the number becomes a candidate for `own`, which
// is clamped first and tested as it will be stored, so that a clamp can never bring the object
// onto the focal point or too close to the lens. A refusal keeps the old value.
void EnterChecked(TForm1& form, float& own, const QString& text, std::string_view keys,
                  const std::function<double(double)>& stored, const std::function<bool(float)>& refused,
                  LimitFlags flags)
{
    Model& m = form.model;
    OnEnter(form, text, keys, [&](std::optional<double> number) {
        float candidate = number ? float(stored(*number)) : own;
        const Limit limit = ClampToHundred(candidate);
        if (refused(candidate)) {
            m.EditRefused = true;
            return;
        }
        own = candidate;
        RaiseLimitFlag(m, limit, flags);
    });
}

} // namespace

float MinF(float a, float b) { return a < b ? a : b; }
float MaxF(float a, float b) { return a > b ? a : b; }
std::int16_t MinI(std::int16_t a, std::int16_t b) { return a < b ? a : b; }
std::int16_t MaxI(std::int16_t a, std::int16_t b) { return a > b ? a : b; }
float MinAbsF(float a, float b) { return std::fabs(a) < std::fabs(b) ? a : b; }

// The axis font is set in full for drawing and erasing alike, so that the white labels cover
// the drawn ones whatever font the drawing before left on the canvas.
void setAxisFont(platform::Canvas& canvas, platform::Color color)
{
    common::setLetterFont(canvas, color);
}

void PaintAxis(TForm1& form)
{
    platform::Canvas& canvas = bench(form);
    const int c = form.Image1()->ClientHeight() / 2;
    const int stauchung = form.model.XStauchung;
    canvas.MoveTo(0, c);
    canvas.LineTo(form.LayoutWidth(), c);
    const int k = (form.model.ScrollOffset * 4) / (stauchung * 10);
    for (int i = -4 - k; i <= 4 - k; ++i) {
        const float x = float(i * stauchung * 10 / 8.0);
        const int px = form.ScreenX(x);
        canvas.MoveTo(px, c - 7);
        canvas.LineTo(px, c + 7);
        canvas.TextOut(px - 5, c + 10, platform::formatGeneral(std::fabs(x)));
    }
}

void DrawAxis(TForm1& form)
{
    if (!form.IsMaximized())
        return;
    platform::Canvas& canvas = bench(form);
    setAxisPen(canvas, platform::clGray);
    setAxisFont(canvas, platform::clBlack);
    PaintAxis(form);
}

void EraseAxis(TForm1& form)
{
    platform::Canvas& canvas = bench(form);
    setAxisPen(canvas, platform::clWhite);
    setAxisFont(canvas, platform::clWhite);
    PaintAxis(form);
}

void ShowValue(TForm1& form, QLabel* label, float x, std::uint8_t digits)
{
    if (form.model.BildUnendlich) {
        platform::setLabelFont(label, QStringLiteral("Symbol"), 12);
        platform::setCaption(label, QString(QChar(0xA5)));
        return;
    }
    platform::setLabelFont(label, QStringLiteral("Arial"), form.model.SmallScreen ? 10 : 13);
    platform::setCaption(label, platform::formatFixed(x, 6, digits));
}

void EraseAll(TForm1& form)
{
    form.Linse->Erase();
    form.Licht->Erase();
    if (form.model.BlendeOn)
        form.Blende->Erase();
    if (form.model.SchirmOn)
        form.Schirm->Erase();
}

void RedrawAll(TForm1& form)
{
    if (!form.IsMaximized())
        return;
    form.Linse->Draw(float(LinseX), form.model.Brennweite);
    form.Licht->Draw(form.model.Brennweite);
    if (form.model.SchirmOn)
        form.Schirm->Draw();
    // The plate lies on top of the light bundles and the screen.
    if (form.model.BlendeOn)
        form.Blende->Draw();
    DrawAxis(form);
    if (form.model.SchirmFensterOn)
        form.Form2->Replot();
    form.DrawImage2Line();
}

void ShowInfiniteImageRefusal(const QString& change)
{
    platform::MessageBox(QStringLiteral("Es ist nicht möglich %1. Das Bild würde sonst unendlich große Ausmaße annehmen!")
                             .arg(change),
                         QStringLiteral("Achtung!"));
}

bool FocalPointOnObject(float position, float extent, float f)
{
    const float F = -f;
    const float farEnd = position + extent;
    return F >= std::min(position, farEnd) && F <= std::max(position, farEnd);
}

bool FarEndRightOfLimit(float position, float extent)
{
    return position + extent > -1;
}

void EditEnterSigned(TForm1& form, float& value, const QString& text)
{
    Model& m = form.model;
    OnEnter(form, text, common::kSignedKeys, [&](std::optional<double> number) {
        if (number)
            value = float(*number);
        if (std::fabs(value) < 0.5f) {
            value = 0.5f;
            m.EditAtMin = true;
        }
        RaiseLimitFlag(m, ClampToHundred(value), kUpperIsLimit1);
    });
}

void EditEnterDistance(TForm1& form, float& value, const QString& text, std::uint8_t mode)
{
    Model& m = form.model;
    OnEnter(form, text, common::kUnsignedKeys, [&](std::optional<double> number) {
        if (number) {
            value = float(-*number);
            if (mode == 1 && std::fabs(value) < 1) {
                value = -1;
                m.EditAtMin = true;
            } else if (mode == 2) {
                value = std::fabs(value);
            }
        }
        RaiseLimitFlag(m, ClampToHundred(value), kUpperIsLimit2);
    });
}

void EditEnterObjectX(TForm1& form, float& position, float extent, const QString& text)
{
    const float f = form.model.Brennweite;
    EnterChecked(form, position, text, common::kUnsignedKeys, [](double number) { return -number; },
                 [&](float x) { return ObjectRefused(x, extent, f); }, kUpperIsLimit2);
}

void EditEnterNewtonX(TForm1& form, float& position, float extent, const QString& text)
{
    const float f = form.model.Brennweite;
    EnterChecked(form, position, text, common::kSignedKeys, [f](double number) { return -number - f; },
                 [&](float x) { return ObjectRefused(x, extent, f); }, kUpperIsLimit1);
}

void EditEnterExtent(TForm1& form, float& extent, float position, const QString& text)
{
    const float f = form.model.Brennweite;
    EnterChecked(form, extent, text, common::kSignedKeys, [](double number) { return -number; },
                 [&](float dx) { return ObjectRefused(position, dx, f); }, kUpperIsLimit2);
}

void EditEnterBrennweite(TForm1& form, float& f, float extent, float position, const QString& text)
{
    const auto onFlag = [&](float candidate) {
        if (!FocalPointOnObject(position, extent, candidate))
            return false;
        ShowInfiniteImageRefusal(QStringLiteral("die Brennweite weiter zu vergrößern"));
        return true;
    };
    EnterChecked(form, f, text, common::kSignedKeys, [](double number) { return number; }, onFlag, kUpperIsLimit1);
}

} // namespace thinlens
