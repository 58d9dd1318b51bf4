#pragma once

#include "common/RecordedFigure.h"

#include "platform/Color.h"

#include <QPointF>

namespace mirror {

class MirrorBench;

// Where the marks of the mirror shown stand, in pixels: the drawn vertex's column (shifted
// with the outline), the focal point F and the left edge of the letter "f".
struct MarkPlaces {
    double Sx;
    QPointF F;
    double fLetter;
};

// What the spherical and the parabolic mirror draw alike: the outline's cycle and, while
// "Be&maßung" is checked, the blue disc F with its letter, the vertex line S and the focal line
// F through the bench's lower half and into the strip, the arrow from F to S with "f" above it.
// Every draw recomputes the mirror; every erase paints the same figures in white at the places
// of the last draw, the outline from the pixels its drawing painted while the bench maps as it
// did.
class MirrorMarks {
public:
    virtual ~MirrorMarks() = default;

    void Draw();
    void Erase();
    // The mirror's outline with the bench's current pen.
    virtual void PaintOutline() = 0;
    void PaintBrennpunkte();
    void DrawBrennpunkte();
    void PaintBemassung();
    void PaintBemassungLabels();
    void PaintBemassungF();
    void DrawBemassung();
    // The dimensioning and the focal point in white.
    void EraseBemassung();

protected:
    explicit MirrorMarks(MirrorBench& bench);
    // The mirror recomputed from its focal length, up to its pixels.
    virtual void compute() = 0;
    virtual MarkPlaces marks() const = 0;
    // The mirror's pen black and as wide as the mirror, solid.
    void setMirrorPen();

    MirrorBench& bench_;

private:
    void setMarks(platform::Color pen, platform::Color benchBrush, platform::Color stripBrush);

    common::RecordedFigure outline_;
};

} // namespace mirror
