#pragma once

#include "thinlens/Imaging.h"

#include "common/FrameModel.h"
#include "platform/Color.h"

#include <QPoint>

#include <array>
#include <cstdint>

namespace thinlens {

// The focal length of one colour and the magnification of the object's reference point in it.
struct TFarbWert {
    float f = 0;
    float V = 0;
};

// One sample of the intensity at the screen: seven times the intensity, and the image height.
struct TSchirmWert {
    double I = 0;
    double H = 0;
};

// The screen samples the image from the axis to the tip at this many heights.
constexpr int kSchirmPunkte = 51;

// The unit-level variables of the thin-lens bench. Each unit's initialisation runs in the
// program's order (Main2, UBlende, Fschirm2) when a model is made; the window owns one, so
// a fresh window is a fresh program state.
struct Model : common::FrameModel {
    Model();

    // Main2
    bool MainPainted = false;
    bool BlendeOn = false;
    bool SchirmOn = false;
    bool SchirmFensterOn = false;
    bool LichtEinfarbig = true;
    bool ObjPfeil = true;
    bool ObjDreieck = false;
    bool ObjFahne = false;
    platform::Color BuendelFarbe1 = platform::clGreen;
    platform::Color BuendelFarbe2 = platform::clRed;
    bool BemassungGauss = true;
    bool BemassungNewton = false;
    bool SmallScreen = false;
    float BlendeX = 0;
    std::uint8_t Strahldicke = 0;
    float Brennweite = 0;
    float PfeilX = 0;
    // The entry routine refused the value and kept the old one; lives for one key press.
    bool EditRefused = false;

    // UBlende: the aperture as last drawn. Its pixel columns are ints, as a far aperture on a
    // wide screen at the strongest compression lies beyond the 16-bit range.
    int BlendeXPix = 0;
    int BlendeYTopPix = 0;
    int BlendeYBotPix = 0;
    double BlendeMassstab = 0; // the magnification of the aperture's image
    bool BlendeOhneBild = false; // the aperture lies in a focal plane: no image
    std::uint8_t PupillenFall = 0; // the bundle case drawn last, 0 before the first

    // USchirm: the object and aperture as the screen's curve was last drawn, its points on the
    // bench (ints, like the aperture's columns) and its samples for the screen window.
    double SchirmGegWeite = 0;
    double SchirmGegGroesse = 0;
    double SchirmBlendeX = 0;
    double SchirmBlendeBreite = 0;
    double SchirmMassstab = 0;
    double SchirmSchritt = 0;
    std::array<QPoint, kSchirmPunkte> SchirmKurve{};
    std::array<TSchirmWert, kSchirmPunkte> SchirmWerte{};

    // Fschirm2
    double IntensMax = 0; // seven times the intensity on the axis, the plot's scale
    float Massstab = 0;
    float PfeilY = 0;

    // ULinse: focal lengths of red and blue light, recomputed in three-colour light
    float BrennweiteRot = 0;
    float BrennweiteBlau = 0;

    // UGegenstand: the inputs of the flag and the triangle
    float FahneX = 0;
    float FahneDX = 0;
    float FahneY = 0;
    float DreieckDX = 0;
    float DreieckY = 0;

    // UGegenstand: the image of the current object, rewritten at every redraw
    float GegWeite = 0;
    float GegGroesse = 0;
    float GegTiefe = 0;
    float RechenF = 0;
    float BildWeite = 0;
    float BildWeite2 = 0;
    float Massstab2 = 0;
    float BildGroesse = 0;
    bool BildUnendlich = false;
    bool BildVirtuell = false;

    // ULicht: yellow, red and blue (index 0, 1, 2)
    std::array<TFarbWert, 3> FarbStrahl{};
    std::array<platform::Color, 3> FarbColor{};
    std::array<bool, 3> FarbUnendlich{};

private:
    void InitMain2Unit();
    void InitUBlendeUnit();
    void InitFschirm2Unit();
};

} // namespace thinlens
