/*
 * Carries the main window's shared work: binding controls, laying out the bench, mapping world
 * points to pixels and running the steps around a change of the model. Such a change erases first,
 * then alters the model and redraws; the mapping reads the model afresh at each call, so an erase
 * made after the change would miss the old pixels. Window events do not paint directly: they go
 * through requestFormPaint, which queues one FormPaint. The bind methods have to run before the
 * first layout or drawing, because most of the pointers they store are used without a null check.
 */
#include "common/TemplateForm.h"

#include "common/BenchLayout.h"
#include "common/FormFrame.h"
#include "platform/Edit.h"
#include "platform/Help.h"
#include "platform/Image.h"
#include "platform/MenuItem.h"
#include "platform/ModalDialog.h"
#include "platform/ModalEvents.h"
#include "platform/Label.h"
#include "platform/Numbers.h"
#include "platform/Pixels.h"
#include "platform/Scaler.h"
#include "platform/WindowMetrics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace common {

TemplateForm::TemplateForm(std::unique_ptr<FrameModel> model, double viewCentre, PaintWhen paintWhen)
    : frame_(std::move(model)), viewCentre_(viewCentre), paintWhen_(paintWhen)
{
    platform::onModalClosed(this, [this] { requestFormPaint(); });
}

TemplateForm::~TemplateForm()
{
    FormDestroy();
}

QScreen* TemplateForm::placeOnScreen(QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setScreen(screen);
    move(screen->geometry().topLeft());
    return screen;
}

void TemplateForm::finishForm(QScreen* screen)
{
    // Qt hides a visible window when its flags are set, so this belongs before the first show. The
    // maximise button's hint is not in the set.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    platform::scaleForm(this, QSize(800, 600), screen->geometry().size());
    platform::showSymbolCaptions(this);
}

void TemplateForm::bindTemplateControls(platform::Image* image1, platform::Image* image2, FormFrame* formCanvas,
                                        QMenu* zoom1)
{
    // LayoutWidth and the drawing methods dereference image1_ directly, so it must be set before
    // the window is shown, laid out or drawn on.
    image1_ = image1;
    image2_ = image2;
    formCanvas_ = formCanvas;
    zoom1_ = zoom1;
    // The old form library drew its images beneath the panels, whatever their order: in a
    // small window the bench must not cover the fields.
    image1_->lower();
    image2_->lower();
    // Only the actions in the submenu at this moment are bound; one added later would need its own
    // binding. Their order matters too, since N251Click derives the step from an item's index.
    for (QAction* item : zoom1_->actions())
        platform::menu::onClick(item, [this](QAction* sender) { N251Click(sender); });
    platform::onFrameReport(this, [this] { frameReported(); });
}

void TemplateForm::bindTemplateCommands(const TemplateItems& items, DialogOf options, DialogOf info, int helpContext)
{
    options_ = std::move(options);
    info_ = std::move(info);
    platform::menu::onClick(items.Drucken1, [this](QAction*) { Drucken1Click(); });
    platform::menu::bindShortcut(this, items.Drucken1, QKeySequence(Qt::CTRL | Qt::Key_P));
    platform::menu::onClick(items.Druckereinrichten1, [this](QAction*) { Druckereinrichten1Click(); });
    platform::menu::onClick(items.Beenden1, [this](QAction*) { Beenden1Click(); });
    platform::menu::onClick(items.Strahldicke1, [this](QAction*) { Strahldicke1Click(); });
    platform::menu::onClick(items.Inhalt1, [this](QAction*) { Inhalt1Click(); });
    platform::menu::onClick(items.Info1, [this](QAction*) { Info1Click(); });
    if (helpContext > 0)
        connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                [helpContext] { platform::Help::showContext(helpContext); });
}

void TemplateForm::bindTemplatePanels(QWidget* PanelL, QWidget* PanelBlende, const QList<QWidget*>& dragPanels)
{
    panelL_ = PanelL;
    panelBlende_ = PanelBlende;
    dragPanels_ = dragPanels;
    // The window is added to the targets and so filters its own events as well: one eventFilter
    // handles drops on the form and on the panels.
    for (QWidget* target : dragPanels_ + QList<QWidget*>{this}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
}

void TemplateForm::bindApertureWidthField(QLineEdit* EditBlendeY)
{
    editBlendeY_ = EditBlendeY;
}

int TemplateForm::Width() const
{
    return platform::outerWidth(this);
}

int TemplateForm::LayoutWidth() const
{
    // In this class only layOutBench sets this width, so between a resize and the next layout it
    // differs from Width(). frameReported relies on that difference.
    return image1_->width();
}

int TemplateForm::ClientHeight() const
{
    return platform::clientHeight(this);
}

bool TemplateForm::IsMaximized() const
{
    return platform::isMaximized(this);
}

platform::Canvas& TemplateForm::Image1Canvas() const
{
    return image1_->canvas();
}

platform::Canvas& TemplateForm::Image2Canvas() const
{
    return image2_->canvas();
}

ViewRange TemplateForm::viewRange() const
{
    // Built anew from the model at each call: a new step or offset moves the mapping at once,
    // which is why callers erase before they change either.
    return {frame_->XStauchung, frame_->ScrollOffset, viewCentre_};
}

XView TemplateForm::xView() const
{
    return {LayoutWidth(), viewRange()};
}

double TemplateForm::ScreenXExact(double x) const
{
    return common::ScreenXExact(xView(), x);
}

double TemplateForm::ScreenYExact(double y) const
{
    return common::ScreenYExact(image1_->ClientHeight(), y);
}

int TemplateForm::ScreenX(double x) const
{
    return platform::toPixel(ScreenXExact(x));
}

int TemplateForm::ScreenY(double y) const
{
    return platform::toPixel(ScreenYExact(y));
}

QPointF TemplateForm::pixelOf(TWeltPunkt p) const
{
    return {ScreenXExact(p.x), ScreenYExact(p.y)};
}

void TemplateForm::WorldMoveTo(double x, double y)
{
    const QPointF p = pixelOf({x, y});
    image1_->canvas().MoveTo(p.x(), p.y());
}

void TemplateForm::WorldLineTo(double x, double y)
{
    const QPointF p = pixelOf({x, y});
    image1_->canvas().LineTo(p.x(), p.y());
}

void TemplateForm::WorldPolygon(std::span<const TWeltPunkt> points)
{
    std::vector<QPointF> pixels;
    pixels.reserve(points.size());
    for (const TWeltPunkt p : points)
        pixels.push_back(pixelOf(p));
    image1_->canvas().Polygon(pixels);
}

void TemplateForm::bindFieldFormats(const std::vector<FieldFormat>& formats)
{
    // Formats are appended without a check for duplicates; fieldText stops at the first match, so
    // the earliest format bound to a field wins.
    fieldFormats_.insert(fieldFormats_.end(), formats.begin(), formats.end());
}

QString TemplateForm::fieldText(const QLineEdit* field) const
{
    // The text comes from the model through shown(), not from what the field displays, so the
    // model must hold its new value before this is called.
    for (const FieldFormat& format : fieldFormats_)
        if (format.field == field)
            return platform::formatFixed(format.shown(), format.precision, format.digits);
    return field->text();
}

void TemplateForm::keyPress(platform::Edit* field, char& key, const std::function<void(const QString&)>& routine,
                            const std::vector<FlagText>& flags)
{
    // The routine receives only the text, so the key travels through the model: EditKey is set
    // before the call and read back after it, which lets the routine change the key the edit goes
    // on to handle.
    frame_->EditKey = key;
    routine(field->text());
    key = frame_->EditKey;
    for (const FlagText& flag : flags)
        writeFlagText(field, *flag.flag, flag.text);
    // Reached after each key press, not only after Enter, so an override must cope with a value
    // that has not changed.
    FieldChanged(field);
}

void TemplateForm::writeFlagText(QLineEdit* field, bool& flag, const QString& text)
{
    if (!flag)
        return;
    field->setText(text.isEmpty() ? fieldText(field) : text);
    flag = false;
}

void TemplateForm::spinClick(float& value, QLineEdit* field, const std::function<void(float&)>& step,
                             const std::function<bool()>& refused, const std::function<void(float&)>& snap)
{
    // `value` should refer to the model's own field, not a copy: `refused` takes no argument and
    // fieldText reads through shown(), so both see the step only if it lands there.
    const float previous = value;
    EraseAll();
    step(value);
    if (refused && refused())
        value = previous;
    // Snapping also runs on a value that was just put back, so a refused step can still end on a
    // snapped value.
    if (snap)
        snap(value);
    field->setText(fieldText(field));
    FieldChanged(field);
    RedrawAll();
}

void TemplateForm::WorldPath(std::span<const TWeltPunkt> points)
{
    // An empty span has no front() to read. A single point only moves the pen and draws no line.
    if (points.empty())
        return;
    WorldMoveTo(points.front().x, points.front().y);
    for (const TWeltPunkt p : points.subspan(1))
        WorldLineTo(p.x, p.y);
}

void TemplateForm::layOutBench()
{
    const BenchLayout layout = benchLayout(ClientHeight(), Width());
    // The bench is placed first because the axis and the strip's line take their width from it
    // through LayoutWidth().
    image1_->setBounds(layout.bench.left(), layout.bench.top(), layout.bench.width(), layout.bench.height());
    image1_->canvas().pen.width = 2;

    // The rectangle reaches one row above the bench and two below: with top 40 and height 400 the
    // bench fills rows 40 to 439 and the rectangle rows 39 to 441.
    formCanvas_->outline(QRect(0, layout.bench.top() - 1, Width(), layout.bench.height() + 3));

    DrawAxis();
    image2_->setBounds(layout.strip.left(), layout.strip.top(), layout.strip.width(), layout.strip.height());
    DrawImage2Line();
}

void TemplateForm::DrawImage2Line()
{
    platform::Canvas& canvas = image2_->canvas();
    canvas.pen.color = platform::clBlack;
    canvas.pen.width = 2;
    canvas.MoveTo(0, 1);
    canvas.LineTo(LayoutWidth(), 1);
}

void TemplateForm::N251Click(QAction* Sender)
{
    // Both erases run while XStauchung still has the old step, so they cover what was drawn with
    // it.
    EraseAll();
    EraseAxis();
    const QList<QAction*> items = zoom1_->actions();
    for (QAction* item : items)
        platform::menu::setChecked(item, false);
    // The third item has index 2 and sets XStauchung to 3, which puts 30 world units in view. An
    // action outside the submenu gives -1 and leaves the step as it was.
    const int position = int(items.indexOf(Sender));
    if (position >= 0 && position < 8) {
        frame_->XStauchung = std::uint8_t(position + 1);
        platform::menu::setChecked(Sender, true);
    }
    RedrawAll();
}

void TemplateForm::SpinBlendeYDownClick()
{
    // A width of 0.5 still passes and goes to 0; a smaller one is left alone, so the button never
    // takes the width below 0.
    if (frame_->BlendeBreite >= 0.5f)
        stepBlendeBreite(-0.5f);
}

void TemplateForm::SpinBlendeYUpClick()
{
    // The test is made before the step: 20 passes and becomes 20.5, which the next click refuses.
    if (frame_->BlendeBreite <= 20)
        stepBlendeBreite(0.5f);
}

void TemplateForm::stepBlendeBreite(float step, float most)
{
    // The rays and the plate are erased before the width changes, since BlendeErase has to cover
    // the plate at its old width.
    EraseAll();
    BlendeErase();
    // Only the upper end is held here, and the default `most` sets no limit. The lower end is the
    // caller's to guard, as SpinBlendeYDownClick does.
    frame_->BlendeBreite = std::min(frame_->BlendeBreite + step, most);
    // Repeated float steps can leave a tiny remainder on either side of zero: 0.004 or -0.004
    // becomes exactly 0.
    if (std::fabs(frame_->BlendeBreite) < 0.01f)
        frame_->BlendeBreite = 0;
    editBlendeY_->setText(platform::formatFixed(frame_->BlendeBreite, 3, 1));
    BlendeDraw();
    RedrawAll();
}

void TemplateForm::Beenden1Click()
{
    QCoreApplication::quit();
}

void TemplateForm::Drucken1Click()
{
    drawPrintFrame();
    // The set-up dialog opens only when HasPrinter() is false, and cancelling it ends the command
    // before printing. The frame lines are already on the bench by then.
    if (!PrinterSetupDialog1.HasPrinter() && !Druckereinrichten1Click())
        return;
    platform::PrintWindow(*centralWidget(), PrinterSetupDialog1.printer());
}

// Lines 2 pixels wide down both sides of the bench, in the pen colour it has, and round the
// strip's sides and bottom in its black; they stay until they are drawn over.
void TemplateForm::drawPrintFrame()
{
    platform::Canvas& bench = image1_->canvas();
    const int w1 = image1_->width();
    const int h1 = image1_->height();
    bench.pen.width = 2;
    bench.MoveTo(0, 0);
    bench.LineTo(0, h1);
    bench.MoveTo(w1 - 2, 0);
    bench.LineTo(w1 - 2, h1);

    platform::Canvas& strip = image2_->canvas();
    const int w2 = image2_->width();
    const int h2 = image2_->height();
    strip.MoveTo(0, 0);
    strip.LineTo(0, h2 - 1);
    strip.LineTo(w2 - 2, h2 - 1);
    strip.LineTo(w2 - 2, 0);
}

bool TemplateForm::Druckereinrichten1Click()
{
    return PrinterSetupDialog1.Execute(this);
}

void TemplateForm::Inhalt1Click()
{
    platform::Help::showTopic(QStringLiteral("Inhalt"));
}

void TemplateForm::Info1Click()
{
    // info_ is an empty function until bindTemplateCommands has run, and calling an empty
    // std::function throws; the same holds for options_.
    platform::ShowModal(info_());
}

void TemplateForm::Strahldicke1Click()
{
    image1_->canvas().pen.width = frame_->StrahldickeWahl;
    platform::ShowModal(options_());
}

void TemplateForm::FormDestroy()
{
    platform::Help::quit();
}

bool TemplateForm::isPanel(const QObject* object) const
{
    // A drag from another program has a null source, which matches no panel and is refused. A
    // match also proves that the object is a QWidget, which the static_casts in the drop handlers
    // rely on.
    return std::find(dragPanels_.begin(), dragPanels_.end(), object) != dragPanels_.end();
}

bool TemplateForm::FormDragOver(const QObject* Source) const
{
    return isPanel(Source);
}

void TemplateForm::FormDragDrop(const QObject* Sender, QObject* Source, int X)
{
    // The drop point is already in window coordinates here, so X is used as it stands; the panel
    // keeps its height on the form.
    if (Sender == this && isPanel(Source))
        static_cast<QWidget*>(Source)->move(X, static_cast<QWidget*>(Source)->y());
}

bool TemplateForm::Panel1DragOver(const QObject* Source) const
{
    return isPanel(Source);
}

// The drop point is measured in the target panel: the dragged panel's left edge goes there.
void TemplateForm::Panel1DragDrop(QObject* Sender, QObject* Source, int X)
{
    if (!isPanel(Sender) || !isPanel(Source))
        return;
    auto* dragged = static_cast<QWidget*>(Source);
    // A panel dropped 15 pixels into a target that stands at x = 200 moves to x = 215.
    dragged->move(static_cast<QWidget*>(Sender)->x() + X, dragged->y());
}

void TemplateForm::BitBtnLClick()
{
    if (panelL_)
        panelL_->setVisible(false);
}

void TemplateForm::BitBtnBClick()
{
    if (panelBlende_)
        panelBlende_->setVisible(false);
}

bool TemplateForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool onWindow = watched == this;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        drag->setAccepted(onWindow ? FormDragOver(drag->source()) : Panel1DragOver(drag->source()));
        // Returning true stops the event here, so the watched widget's own drag handling does not
        // run after it.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const int x = drop->position().toPoint().x();
        if (onWindow)
            FormDragDrop(watched, drop->source(), x);
        else
            Panel1DragDrop(watched, drop->source(), x);
        drop->acceptProposedAction();
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TemplateForm::requestFormPaint()
{
    // A resize, a state change and a frame report often arrive together; while a paint is pending,
    // further requests fold into it.
    if (paintPending_)
        return;
    paintPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before FormPaint runs, so that a request raised during the paint queues another
        // one instead of being lost. With `this` as the timer's context, nothing fires once the
        // window is destroyed.
        paintPending_ = false;
        FormPaint();
    });
}

void TemplateForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Asked for without paintsNow(), as after a closed modal window: these two paint in whatever
    // state the window is, while changes of size, state or frame are filtered.
    requestFormPaint();
}

void TemplateForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        windowChanged();
}

void TemplateForm::closeEvent(QCloseEvent* event)
{
    // The base class handles the event first, and the program quits only if the close is still
    // accepted afterwards.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

void TemplateForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    windowChanged();
}

void TemplateForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    frameReported();
}

// Under X11 the window manager may report a new size before the frame that goes with it (a
// maximised window loses its border): the frame it settles on comes with the move of the client
// area, or, where the client area already stood at its place, with the frame extents alone. A
// layout made before then is too wide, and is made again.
void TemplateForm::frameReported()
{
    // The width test also ends the cycle: once the bench is laid out at the window's outer width,
    // further reports request nothing.
    if (Width() != LayoutWidth() && paintsNow())
        requestFormPaint();
}

void TemplateForm::windowChanged()
{
    // FormResize runs on each change of size or state, even where paintsNow() then holds the paint
    // back.
    FormResize();
    if (paintsNow())
        requestFormPaint();
}

bool TemplateForm::paintsNow() const
{
    return paintWhen_ == PaintWhen::InEveryState || IsMaximized();
}

} // namespace common
