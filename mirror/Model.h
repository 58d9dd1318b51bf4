#pragma once

#include "mirror/MirrorGeometry.h"
#include "mirror/Reflection.h"

#include "common/BundleModel.h"

#include <QPointF>

#include <array>
#include <cstdint>
#include <vector>

namespace mirror {

// The pen width of the mirror's outline, and its shift to the right, in pixels.
constexpr int Spiegeldicke = 4;

// The unit-level variables of the mirror bench. The main unit's initialisation runs when a
// model is made; the window owns one, so a fresh window is a fresh program state.
struct Model : common::BundleModel {
    Model();

    float Brennweite = 0;  // of the spherical mirror; positive for a concave one
    float BrennweiteP = 0; // of the parabolic mirror
    float SpiegelX = 0;    // the vertex; no control changes it
    bool ParabolOn = false;
    bool EditAtMaxMagnitude = false; // an entry was held at its largest magnitude
    std::int16_t Strahldicke2Wahl = 0; // the width of the reflected rays being chosen
    std::int16_t Strahldicke2 = 0;     // the width of the reflected (green) rays, 0 hides them

    // ULinse: the spherical mirror as last computed, the outline points (the parabola writes
    // its rim into Pt[5] and Pt[6]) and the sphere's points in pixels of the bench.
    SphereMirror Kugel;
    MirrorPoints Pt{};
    std::array<QPointF, 8> Pix{};
    // UParabol: the parabola as last computed, its vertex's column and the axis's row.
    ParabolaMirror Parabel;
    double ScheitelPix = 0;
    double AchsePix = 0;

    // UStrahlen: the rays as last drawn with their widths, which the erase paints once more.
    std::int16_t RotDicke = 0;
    std::int16_t GruenDicke = 0;
    std::vector<TracedRay> Strahlen;

private:
    void InitMainUnit();
};

} // namespace mirror
