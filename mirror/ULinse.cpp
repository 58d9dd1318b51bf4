#include "mirror/ULinse.h"

#include "mirror/MirrorBench.h"
#include "mirror/Model.h"

#include "platform/Canvas.h"

namespace mirror {

Tlinse::Tlinse(MirrorBench& bench)
    : MirrorMarks(bench)
{
}

void Tlinse::Init()
{
    Model& m = bench_.model;
    setMirrorPen();
    m.Kugel = ComputeSphere(m.Brennweite, m.SpiegelX);
    m.Pt = m.Kugel.Pt;
}

void Tlinse::ComputePixels()
{
    Model& m = bench_.model;
    for (std::size_t k = 1; k < m.Pix.size(); ++k)
        m.Pix[k] = {bench_.ScreenXExact(m.Kugel.Pt[k].x), bench_.ScreenYExact(m.Kugel.Pt[k].y)};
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
    const Model& m = bench_.model;
    platform::Canvas& canvas = bench_.Image1Canvas();
    const auto x = [&m](int k) { return m.Pix[k].x() + Spiegeldicke; };
    canvas.Arc(x(1), m.Pix[1].y(), x(2), m.Pix[2].y(), x(3), m.Pix[3].y(), x(4), m.Pix[4].y());
}

MarkPlaces Tlinse::marks() const
{
    const Model& m = bench_.model;
    return {m.Pix[1].x() + Spiegeldicke, m.Pix[7], bench_.ScreenXExact(m.Kugel.Pt[7].x / 2) - 5};
}

} // namespace mirror
