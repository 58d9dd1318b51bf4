#pragma once

#include "common/RecordedFigure.h"

#include "platform/Color.h"

namespace platform {
class Canvas;
}

namespace thicklens {

class LensBench;

// The thick lens on the bench: its silver body between two faces (arcs, or lines for flat
// faces) and two rim lines; its principal planes H, H´ in green and focal points F, F´ in blue,
// with their ticks on the strip; the values panel; the dimensioning on the strip. Every draw
// recomputes from the model; every erase paints the same figures in white at the places of the
// last draw.
class Tlinse {
public:
    explicit Tlinse(LensBench& lensBench);

    // The geometry of the lens; the bench's pen black and 2 wide, its brush silver.
    void Init();
    void ComputePixels();
    // Faces, rim lines and the fill with the bench's current pen and brush.
    void PaintOutline();
    // The lens, and by the check marks its planes and focal points, values and dimensioning.
    void Draw();
    void Erase();

    void ComputeHauptebenen();
    void ComputeHauptebenenPixels();
    void PaintHauptebenen();
    void DrawHauptebenen();
    void EraseHauptebenen();
    // Nothing while F lies more than 500 units from the left vertex.
    void PaintBrennpunkte();
    void DrawBrennpunkte();
    void EraseBrennpunkte();
    // h1, h2 and f in the values panel, or the infinity sign for an afocal lens.
    void ShowWerte();

    // The vertex lines S, S´ and the focal lines F, F´ down the bench's lower half and into the
    // strip; on the strip the arrows F–H, S–H, H´–S´, H´–F´ with h1, h2, f, f´.
    void PaintBemassung();
    void PaintBemassungLabels();
    void PaintBemassungF();
    void DrawBemassung();
    void EraseBemassung();

private:
    platform::Canvas& bench();
    platform::Canvas& strip();
    int axisRow() const;
    // The marks' pens 2 wide and solid on bench and strip, in the given colours, and the letters'
    // font in the pen's colour.
    void setMarks(platform::Color pen, platform::Color benchBrush, platform::Color stripBrush);
    void paintFace(bool flat, int box, int flatFrom, int flatTo);
    // The principal planes' lines down the bench, and their letters and ticks on the strip.
    void paintPlaneLines();
    void paintPlaneLabels();
    void erasePlanes();
    // What the planes' lines are drawn from beside the mapping.
    common::RecordedFigure::Values planePlaces() const;
    void eraseCutOffGlass();
    // Positions on the bench's x: the vertices, the principal planes, the focal points.
    double xS() const;
    double xSStrich() const;
    double xH() const;
    double xHStrich() const;
    double xF() const;
    double xFStrich() const;

    LensBench& lensBench_;
    // The principal planes' lines on the bench.
    common::RecordedFigure planes_;
};

} // namespace thicklens
