#pragma once

#include "common/FrameModel.h"
#include "platform/Color.h"

#include <cstdint>

namespace thinlens {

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
    std::int16_t ScrollOffset = 0;
    platform::Color BuendelFarbe1 = platform::clGreen;
    platform::Color BuendelFarbe2 = platform::clRed;
    bool BemassungGauss = true;
    bool BemassungNewton = false;
    bool SmallScreen = false;
    float BlendeX = 0;
    float BlendeBreite = 0;
    std::uint8_t Strahldicke = 0;
    std::uint8_t StrahldickeWahl = 0;
    float Brennweite = 0;
    float PfeilX = 0;

    // UBlende
    std::uint8_t PupillenFall = 0;

    // Fschirm2
    double IntensMax = 0;
    float Massstab = 0;
    float PfeilY = 0;

    // written by the image computations
    bool BildUnendlich = false;

private:
    void InitMain2Unit();
    void InitUBlendeUnit();
    void InitFschirm2Unit();
};

} // namespace thinlens
