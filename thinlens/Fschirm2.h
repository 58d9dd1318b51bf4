#pragma once

#include "thinlens/Model.h"

#include "common/UiAccess.h"
#include "platform/Color.h"

#include "ui_Fschirm2.h"

class QScreen;

namespace thinlens {

// The window "Schirm": the image arrow and the intensity at the screen, plotted at a scale of
// its own. It is made hidden; the main window shows it, and every redraw of the bench replots
// it. The plot is kept in the paint box's image, so the window shows it again whenever it is
// uncovered.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Made hidden, owned by the main window, scaled to the screen the main window is on.
    TForm2(Model& model, QWidget* owner, QScreen* screen);

    // Hides the window and stops its replotting.
    void closeBtnClick();
    // Places button and paint box by the client size and replots.
    void FormResize();
    // The plot area's ground: white in a black frame.
    void FormPaint();
    // The ground painted afresh, then the plot.
    void Replot();

    // The plot column of seven times an intensity, and the plot row of an image height.
    int PlotX(float v) const;
    int PlotY(float h) const;
    // Image arrow, intensity axis, caption and curve of the screen's last samples.
    void DrawIntensityPlot();
    // The image arrow of height h at the plot's left edge.
    void DrawPlotArrow(float h, platform::Color Color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend struct common::UiAccess;

    Ui::TForm2 ui;

    platform::Canvas& plot();
    // The image's height, V × G.
    float imageHeight() const;

    Model& model_;
};

} // namespace thinlens
