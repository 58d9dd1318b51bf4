#include "mirror/ULinse.h"

#include "mirror/Main4.h"

#include "platform/Canvas.h"
#include "platform/Image.h"

namespace mirror {

Tlinse::Tlinse(TForm1& form)
    : MirrorMarks(form)
{
}

void Tlinse::Init()
{
    Model& m = form_.model;
    setMirrorPen();
    m.Kugel = ComputeSphere(m.Brennweite, m.SpiegelX);
    m.Pt = m.Kugel.Pt;
}

void Tlinse::ComputePixels()
{
    Model& m = form_.model;
    for (std::size_t k = 1; k < m.Pix.size(); ++k)
        m.Pix[k] = {form_.ScreenXExact(m.Kugel.Pt[k].x), form_.ScreenYExact(m.Kugel.Pt[k].y)};
}

void Tlinse::compute()
{
    Init();
    ComputePixels();
}

// The arc of the circle in the box Pix[1], Pix[2] from the ray towards Pix[3] to the one
// towards Pix[4], every x shifted by the mirror's width: it passes the vertex for both signs.
void Tlinse::PaintOutline()
{
    const Model& m = form_.model;
    platform::Canvas& canvas = form_.Image1()->canvas();
    canvas.pen.width = Spiegeldicke;
    const auto x = [&m](int k) { return m.Pix[k].x() + Spiegeldicke; };
    canvas.Arc(x(1), m.Pix[1].y(), x(2), m.Pix[2].y(), x(3), m.Pix[3].y(), x(4), m.Pix[4].y());
}

MarkPlaces Tlinse::marks() const
{
    const Model& m = form_.model;
    return {m.Pix[1].x() + Spiegeldicke, m.Pix[7], form_.ScreenXExact(m.Kugel.Pt[7].x / 2) - 5};
}

} // namespace mirror
