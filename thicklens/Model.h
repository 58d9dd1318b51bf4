#pragma once

#include "thicklens/CardinalPoints.h"
#include "thicklens/Construction.h"
#include "thicklens/ExactRays.h"
#include "thicklens/LensGeometry.h"

#include "common/BundleModel.h"

#include <QPointF>

#include <array>
#include <cstdint>
#include <vector>

namespace thicklens {

// The unit-level variables of the thick-lens bench. The main unit's initialisation runs when a
// model is made; the window owns one, so a fresh window is a fresh program state.
struct Model : common::BundleModel {
    Model();

    // The lens: radii (positive when the face's centre lies right of its vertex), the left
    // vertex, the thickness, the indices of the glass and of the surroundings, the flat faces.
    float Rl = 0;
    float LinseX = 0;
    float Rr = 0;
    float Dicke = 0;
    float nL = 0;
    float nA = 0;
    bool PlanLinks = false;
    bool PlanRechts = false;
    // The refraction dialog's two check boxes as they were when it was opened.
    bool PrevExakt = false;
    bool PrevHaupt = false;

    // ULinse: the lens as last computed, its outline points in pixels of the bench (doubles,
    // as a far point lies beyond any integer column), its cardinal points and their distances
    // in pixels along x.
    LensGeometry Linse;
    std::array<QPointF, 13> Pix{};
    CardinalPoints Kardinal;
    double sFPix = 0;
    double sFStrichPix = 0;
    double h1Pix = 0;
    double h2Pix = 0;

    // UStrahlen: the construction ray and its start, and the rays as last drawn with their pen
    // width, which the erase paints once more.
    common::TStrahl StrahlH;
    common::TStrahl StrahlHStart;
    std::int16_t StrahlenDicke = 0;
    std::vector<TracedRay> ExaktStrahlen;
    std::vector<Segment> HauptStrahlen;

    LensShape shape() const { return {LinseX, Rl, Rr, Dicke, PlanLinks, PlanRechts}; }
    // The start lens, which "&Neu" puts back: radii 7 and -7, thickness 5, index 1,5.
    void setStartLens();

private:
    void InitMainUnit();
};

} // namespace thicklens
