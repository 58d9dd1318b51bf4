/*
 * Converts the aperture's place and width to pixels and strokes its two bars on Image1, keeping
 * those pixels in the shared model between calls. Draw refreshes them through Init. Erase skips
 * that step, so it whitens the bars where they were last drawn even if BlendeX or BlendeBreite has
 * changed since.
 */
#include "common/UBlende.h"

#include "common/BundleForm.h"
#include "platform/Image.h"

namespace common {

TBlende::TBlende(BundleForm& form)
    : form_(form)
{
}

void TBlende::Init()
{
    BundleModel& m = form_.sharedModel();
    m.BlendeXPix = form_.ScreenXExact(m.BlendeX);
    // Half the width lies on each side of the axis: a BlendeBreite of 4 puts the edges at 2 and
    // -2.
    m.BlendeYTopPix = form_.ScreenYExact(m.BlendeBreite / 2.0);
    m.BlendeYBotPix = form_.ScreenYExact(-m.BlendeBreite / 2.0);
}

void TBlende::Paint()
{
    const BundleModel& m = form_.sharedModel();
    platform::Canvas& canvas = form_.Image1()->canvas();
    const int width = canvas.pen.width;
    canvas.pen.width = 4;
    canvas.MoveTo(m.BlendeXPix, 0);
    canvas.LineTo(m.BlendeXPix, m.BlendeYTopPix);
    canvas.MoveTo(m.BlendeXPix, m.BlendeYBotPix);
    canvas.LineTo(m.BlendeXPix, form_.Image1()->ClientHeight());
    canvas.pen.width = width;
}

void TBlende::Draw()
{
    setPen(platform::clMaroon);
    Init();
    Paint();
}

void TBlende::Erase()
{
    setPen(platform::clWhite);
    Paint();
}

void TBlende::setPen(platform::Color color)
{
    platform::Pen& pen = form_.Image1()->canvas().pen;
    pen.color = color;
    pen.style = platform::PenStyle::Solid;
    pen.mode = platform::PenMode::Copy;
}

} // namespace common
