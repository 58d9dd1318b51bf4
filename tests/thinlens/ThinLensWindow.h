#pragma once

#include "thinlens/Main2.h"

#include "support/BenchWindow.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <string>

// A thin-lens main window made on one of the offscreen screens, shown and painted.
class ThinLensWindow : public testing_support::BenchWindow<thinlens::TForm1> {
protected:
    // Opened with the aperture, or the screen, switched on at the start values.
    void openWithAperture(const char* screen = "design");
    void openWithScreen(const char* screen = "design");
    // The object kind chosen in its dialog and taken with OK: the flag, or the triangle, which
    // the program carries but never offers.
    void chooseObject(QRadioButton* choice);
    void chooseFlag();
    void chooseTriangle();
    // Monochrome or three-colour light chosen in the light dialog and taken with OK.
    void chooseLight(bool einfarbig);
    // A fresh window on the same screen, brought to the same values and object, shows the same
    // bench and strip.
    void expectSameBenchAsAFreshWindow(const std::string& what);
    // The recorded tick labels, in order: the texts written on the row below the axis.
    QStringList recordedTickLabels();
};
