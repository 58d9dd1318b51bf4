#pragma once

#include "common/FrameModel.h"

#include <QMainWindow>

class QAction;
class QLineEdit;
class QMenu;

namespace platform {
class Image;
}

namespace common {

// The main-window template the three programs share: the window metrics the drawing reads,
// the handlers every program binds the same way, and the old window system's paint message.
// A paint event only shows the retained images; FormPaint runs where the old system sent a
// paint message: at the first show, on the return to the maximised state, when the window
// was resized while maximised, and after a modal dialog or message box closed. It is queued,
// so it never runs in the middle of a handler.
class TemplateForm : public QMainWindow {
    Q_OBJECT
public:
    // Form1.Width: the outer width of the window.
    int Width() const;
    int ClientHeight() const;
    bool IsMaximized() const;

    platform::Image* Image1() const { return image1_; }
    platform::Image* Image2() const { return image2_; }

    virtual void EraseAll() = 0;
    virtual void EraseAxis() = 0;
    virtual void RedrawAll() = 0;
    virtual void FormPaint() = 0;
    virtual void FormResize() = 0;

    // The black separator at the top of the dimension strip.
    void DrawImage2Line();
    // The eight items of the compression submenu: the clicked one sets the step.
    void N251Click(QAction* Sender);
    // The aperture-width buttons: the width steps by 0,5 between 0 and 20,5, and the aperture
    // plate is erased and drawn once more around the step.
    void SpinBlendeYDownClick();
    void SpinBlendeYUpClick();

protected:
    TemplateForm(FrameModel& frame, QWidget* parent);
    void bindTemplateControls(platform::Image* image1, platform::Image* image2, QMenu* zoom1);
    // The field that shows the aperture width.
    void bindApertureWidthField(QLineEdit* EditBlendeY);
    // The program's aperture plate in white, and in its colours.
    virtual void BlendeErase() = 0;
    virtual void BlendeDraw() = 0;
    void requestFormPaint();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBlendeBreite(float step);

    FrameModel& frame_;
    platform::Image* image1_ = nullptr;
    platform::Image* image2_ = nullptr;
    QMenu* zoom1_ = nullptr;
    QLineEdit* editBlendeY_ = nullptr;
    bool paintPending_ = false;
};

} // namespace common
