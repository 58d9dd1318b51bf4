#pragma once

#include "thinlens/Main2.h"

#include "platform/Canvas.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A thin-lens main window made on one of the offscreen screens, shown and painted.
class ThinLensWindow : public ::testing::Test {
protected:
    void open(const char* screen = "design");
    // Opened with the aperture, or the screen, switched on at the start values.
    void openWithAperture(const char* screen = "design");
    void openWithScreen(const char* screen = "design");
    thinlens::TForm1& form() { return *form_; }
    const QImage& bench() { return form_->ui.Image1->bitmap(); }
    // A change the way every handler makes it: erase with the old values, change, redraw.
    void change(const std::function<void(thinlens::Model&)>& edit);
    // The object kind chosen in its dialog and taken with OK: the flag, or the triangle, which
    // the program carries but never offers.
    void chooseObject(QRadioButton* choice);
    void chooseFlag();
    void chooseTriangle();
    // Monochrome or three-colour light chosen in the light dialog and taken with OK.
    void chooseLight(bool einfarbig);
    // Records what the next actions draw on the bench, from here on.
    void recordBench()
    {
        ops_.clear();
        form_->ui.Image1->canvas().setRecorder(&ops_);
    }
    const std::vector<platform::CanvasOp>& recorded() const { return ops_; }
    // Erasing everything leaves the white bench; then the drawing is restored.
    void expectFullEraseLeavesWhite(const std::string& what);
    // A fresh window on the same screen, brought to the same values and object, shows the same
    // bench and strip.
    void expectSameBenchAsAFreshWindow(const std::string& what);
    // The recorded tick labels, in order: the texts written on the row below the axis.
    QStringList recordedTickLabels() const;

private:
    std::unique_ptr<thinlens::TForm1> form_;
    std::vector<platform::CanvasOp> ops_;
};
