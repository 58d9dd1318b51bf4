#pragma once

#include "platform/Color.h"

namespace platform {
class Canvas;
}

namespace thinlens {

class TForm1;

// The focal lengths of red and blue light for a lens whose yellow focal length is f, from the
// glass's index excess for the three colours.
float BrennweiteRotOf(float f);
float BrennweiteBlauOf(float f);

// The thin lens at x = 0 with its focal points: drawn at every redraw and erased with the
// values of its last drawing, which its fields keep.
class Tlinse {
public:
    explicit Tlinse(TForm1& form);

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
    void DrawBrennpunkte(int FStrich, int F, platform::Color colour);
    void DrawFarbBrennpunkte();
    void ShowFarbWerte();
    void EraseBrennpunkte(int FStrich, int F);

private:
    platform::Canvas& bench();
    int axisRow() const;
    // Fills both halves of the outline up to the pen colour, then draws the centre line.
    void fillAndCentreLine(int xL);

    TForm1& form_;
};

} // namespace thinlens
