#include "common/TemplateForm.h"

#include "platform/Image.h"
#include "platform/MenuItem.h"
#include "platform/ModalEvents.h"
#include "platform/Numbers.h"
#include "platform/WindowMetrics.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace common {

TemplateForm::TemplateForm(FrameModel& frame, QWidget* parent)
    : QMainWindow(parent), frame_(frame)
{
    platform::onModalClosed(this, [this] { requestFormPaint(); });
}

void TemplateForm::bindTemplateControls(platform::Image* image1, platform::Image* image2, QMenu* zoom1)
{
    image1_ = image1;
    image2_ = image2;
    zoom1_ = zoom1;
    for (QAction* item : zoom1_->actions())
        platform::menu::onClick(item, [this](QAction* sender) { N251Click(sender); });
}

void TemplateForm::bindApertureWidthField(QLineEdit* EditBlendeY)
{
    editBlendeY_ = EditBlendeY;
}

int TemplateForm::Width() const
{
    return platform::outerWidth(this);
}

int TemplateForm::ClientHeight() const
{
    return platform::clientHeight(this);
}

bool TemplateForm::IsMaximized() const
{
    return platform::isMaximized(this);
}

void TemplateForm::DrawImage2Line()
{
    platform::Canvas& canvas = image2_->canvas();
    canvas.pen.color = platform::clBlack;
    canvas.pen.width = 2;
    canvas.MoveTo(0, 1);
    canvas.LineTo(Width(), 1);
}

void TemplateForm::N251Click(QAction* Sender)
{
    EraseAll();
    EraseAxis();
    const QList<QAction*> items = zoom1_->actions();
    for (QAction* item : items)
        platform::menu::setChecked(item, false);
    const int position = int(items.indexOf(Sender));
    if (position >= 0 && position < 8) {
        frame_.XStauchung = std::uint8_t(position + 1);
        platform::menu::setChecked(Sender, true);
    }
    RedrawAll();
}

void TemplateForm::SpinBlendeYDownClick()
{
    if (frame_.BlendeBreite >= 0.5f)
        stepBlendeBreite(-0.5f);
}

void TemplateForm::SpinBlendeYUpClick()
{
    if (frame_.BlendeBreite <= 20)
        stepBlendeBreite(0.5f);
}

void TemplateForm::stepBlendeBreite(float step)
{
    EraseAll();
    BlendeErase();
    frame_.BlendeBreite += step;
    if (std::fabs(frame_.BlendeBreite) < 0.01f)
        frame_.BlendeBreite = 0;
    editBlendeY_->setText(platform::formatFixed(frame_.BlendeBreite, 3, 1));
    BlendeDraw();
    RedrawAll();
}

void TemplateForm::requestFormPaint()
{
    if (paintPending_)
        return;
    paintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        paintPending_ = false;
        FormPaint();
    });
}

void TemplateForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    requestFormPaint();
}

void TemplateForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    FormResize();
    if (IsMaximized())
        requestFormPaint();
}

void TemplateForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    if (IsMaximized())
        requestFormPaint();
}

} // namespace common
