#pragma once

#include "thinlens/Main2.h"

#include "platform/Canvas.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A thin-lens main window made on one of the offscreen screens, shown and painted.
class ThinLensWindow : public ::testing::Test {
protected:
    void open(const char* screen = "design");
    thinlens::TForm1& form() { return *form_; }
    const QImage& bench() { return form_->ui.Image1->bitmap(); }
    // The tick labels that the next action writes on the bench, in order.
    void recordBench() { form_->ui.Image1->canvas().setRecorder(&ops_); }
    QStringList recordedTexts() const;

private:
    std::unique_ptr<thinlens::TForm1> form_;
    std::vector<platform::CanvasOp> ops_;
};
