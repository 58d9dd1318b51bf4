#pragma once

#include "platform/Color.h"

namespace platform {
class Canvas;
}

namespace thinlens {

class ThinLensBench;
struct Model;

// The thin lens at x = 0 with its focal points and, in monochrome light, the dimensioning of
// the imaging: drawn at every redraw and erased with the values of its last drawing, which
// its fields and the model's image variables keep.
class Tlinse {
public:
    explicit Tlinse(ThinLensBench& bench);

    float LinsenBrennweite = 0;
    // Pixel columns of the lens, of F´ (at +f) and of F (at -f).
    int LinsePix = 0;
    int FStrichPix = 0;
    int FPix = 0;

    void Init(float x, float f);
    void PaintOutline(float f);
    void PaintConverging();
    void PaintDiverging();
    void Draw(float x, float f);
    void Erase();
    void PaintBrennpunkte(int FStrich, int F);
    void DrawBrennpunkte(int FStrich, int F, platform::Color color);
    void DrawFarbBrennpunkte();
    void ShowFarbWerte();
    void EraseBrennpunkte(int FStrich, int F);

    // Dimensioning. The Paint routines draw with the pen, brush and font their caller set on
    // the bench (Image1) and the strip (Image2); the Draw routines recompute the image and set
    // the colours. Double arrows: between columns a and b at row y on the strip or the bench,
    // and between rows a and b at column x on the bench, whichever end comes first.
    void PaintDimensionArrow(int a, int y, int b);
    void PaintDimensionArrowH(int a, int y, int b);
    void PaintDimensionArrowV(int x, int a, int b);
    // Guide lines from lens, object and image; the arrows of f and f´ and of g and b (Gauss)
    // or x and x´ (Newton) in the strip; then their letters. While the image lies at infinity
    // its distance is the last finite one: the drawing leaves out what belongs to the image
    // (its guide, b or x´ and their letters); the erase covers them where they were last drawn.
    void PaintBemassung(bool image);
    void PaintBemassungLabels(bool image);
    // Guide lines from F and F´.
    void PaintBemassungF();
    void DrawBemassung();
    // The flag's and the triangle's axial extents and heights and those of their images, with
    // their letters, on the bench; dashed and dotted guide lines from object and image.
    void PaintFahneBemassung();
    void PaintFahneBemassungLabels();
    void DrawFahneBemassung();
    void PaintDreieckBemassung();
    void PaintDreieckBemassungLabels();
    void DrawDreieckBemassung();

private:
    struct BodyDimensions;

    platform::Canvas& bench();
    platform::Canvas& strip();
    int axisRow() const;
    int sx(double x) const;
    int sy(double y) const;
    // Fills both halves of the outline up to the pen colour, then draws the centre line.
    void fillAndCentreLine(int xL);
    // The silver that the white grounds of the letters over the lens cut off from the fills.
    void eraseCutOffGlass();
    // The dimensioning of the object in force, if a style is on.
    void drawBemassungOfObject();
    // Pen (2 pixels, solid), brush and letters on both canvases; the letters in the pen colour.
    void setBemassungStyle(platform::Color pen, platform::Color brush);
    void setBemassungPen(platform::Color pen);
    // The seven steps that draw the flag's or the triangle's dimensioning.
    void drawBodyBemassung(void (Tlinse::*arrows)(), void (Tlinse::*labels)());
    static BodyDimensions fahneDimensions(const Model& m);
    static BodyDimensions dreieckDimensions(const Model& m);
    void paintBodyArrows(const BodyDimensions& d);
    void paintBodyGuides(const BodyDimensions& d);
    void paintBodyLabels(const BodyDimensions& d);
    // The row of the image's axial arrow or letters: `above` pixels over the higher end of the
    // image's base while the body stands up from its base, else `below` pixels under the lower.
    int imageExtentRow(bool up, int above, int below) const;

    ThinLensBench& bench_;
};

} // namespace thinlens
