#pragma once

#include "common/Strahl.h"
#include "thinlens/UHilfen.h"

#include "platform/Canvas.h"

#include <array>

namespace thinlens {

class ThinLensBench;
struct Model;

// Objects on the bench: pen width 1, pen and brush in the colour.
void SetDrawStyle(ThinLensBench& bench, platform::Color color, platform::PenStyle penStyle, platform::BrushStyle brushStyle);
// Rays: solid ones as wide as the chosen ray width, dashed ones 1 pixel wide.
void SetRayStyle(ThinLensBench& bench, platform::PenStyle penStyle);

// The seven corners of an arrow standing at x on the axis with its tip at height h.
std::array<common::TWeltPunkt, 7> PfeilOutline(float x, float h);

// The arrow: its tip is the reference point that the lens images.
class TPfeil {
public:
    // Puts back the arrow's and the lens's start values and shows them in their fields.
    explicit TPfeil(ThinLensBench& bench);

    static void ComputeImage(Model& m, float f);
    void PaintShape(float x, float h);
    void Draw();
    void Erase();
    void ShowValues();

private:
    ThinLensBench& bench_;
};

// The flag: a rectangle on the axis cut by its diagonals into four coloured triangles, with
// the near top corner as reference point and the far end as second axial point.
class TFahne {
public:
    using Corners = std::array<common::TWeltPunkt, 5>;
    using Colors = std::array<platform::Color, 4>;

    explicit TFahne(ThinLensBench& bench);

    static void ComputeImage(Model& m, float f);
    // Magnification of the axial point x with the computation's focal length.
    static float ImageX(Model& m, float x);
    // Far end and near end on the base, near and far top corner, centre.
    static Corners ObjectCorners(const Model& m);
    static Corners ImageCorners(Model& m);
    void PaintShape(const Corners& p, const Colors& c);
    void Draw();
    void Erase();
    void ShowValues();

private:
    ThinLensBench& bench_;
};

// The triangle with its left corner fixed at x = -15; the program carries it but never offers it.
class TDreieck {
public:
    using Corners = std::array<common::TWeltPunkt, 3>;

    explicit TDreieck(ThinLensBench& bench);

    static void ComputeImage(Model& m, float f);
    // Top, left and right corner of the object and of its image.
    static Corners ObjectCorners(const Model& m);
    static Corners ImageCorners(const Model& m);
    void PaintShape(const Corners& p);
    void Draw();
    void Erase();
    void ShowValues();

private:
    ThinLensBench& bench_;
};

} // namespace thinlens
