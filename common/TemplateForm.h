#pragma once

#include "common/Bench.h"
#include "common/FrameModel.h"
#include "common/Mapping.h"
#include "common/Strahl.h"
#include "platform/Edit.h"
#include "platform/Printing.h"
#include "platform/SpinButton.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QDialog;
class QLineEdit;
class QMenu;
class QScreen;

namespace platform {
class Image;
}

namespace common {

class FormFrame;

// The main-window template the three programs share: the model of the shared handlers, the
// window metrics and the world ↔ pixel mapping the drawing reads, the handlers every program
// binds the same way, and the old window system's paint message.
// A paint event only shows the retained images; FormPaint runs where the old system sent a
// paint message: at the first show, after a modal dialog or message box closed, on a change
// of the window's state or size, and when the window manager reports a frame of another width
// than the bench was laid out for (a program paints then only while maximised, or in every
// state). It is queued, so it never runs in the middle of a handler.
class TemplateForm : public QMainWindow, public virtual Bench {
    Q_OBJECT
public:
    enum class PaintWhen { Maximized, InEveryState };

    // Form1.Width: the outer width of the window.
    int Width() const;
    // Form1.Width as the bench was last laid out for it: the width every drawing maps with,
    // so that an erase in a window that has since taken another size covers what was drawn.
    int LayoutWidth() const override;
    int ClientHeight() const;
    bool IsMaximized() const;

    platform::Image* Image1() const { return image1_; }
    platform::Image* Image2() const { return image2_; }

    // The bench as its drawing units see it.
    platform::Canvas& Image1Canvas() const override;
    platform::Canvas& Image2Canvas() const override;
    ViewRange viewRange() const override;
    XView xView() const override;
    double ScreenXExact(double x) const override;
    double ScreenYExact(double y) const override;
    int ScreenX(double x) const override;
    int ScreenY(double y) const override;
    void WorldMoveTo(double x, double y) override;
    void WorldLineTo(double x, double y) override;
    void WorldPolygon(std::span<const TWeltPunkt> points) override;
    void WorldPath(std::span<const TWeltPunkt> points) override;

    virtual void EraseAll() = 0;
    virtual void EraseAxis() = 0;
    virtual void DrawAxis() = 0;
    virtual void RedrawAll() = 0;
    virtual void FormPaint() = 0;
    // The window's state or size changed; a program may follow it.
    virtual void FormResize() {}

    // The black separator at the top of the dimension strip.
    void DrawImage2Line();
    // The eight items of the compression submenu: the clicked one sets the step.
    void N251Click(QAction* Sender);
    // The aperture-width buttons: the width steps by 0,5 between 0 and 20,5, and the aperture
    // plate is erased and drawn once more around the step.
    void SpinBlendeYDownClick();
    void SpinBlendeYUpClick();

    // The commands of the "Datei", "Hilfe" and ray-width menu items.
    // Ends the message loop; the window is destroyed when the program returns from it.
    void Beenden1Click();
    // Frame lines on bench and strip, then the window's client area on a page of the printer.
    // Where no printer is set up yet, the printer set-up is offered first.
    void Drucken1Click();
    bool Druckereinrichten1Click();
    void Inhalt1Click();
    void Info1Click();
    // The chosen width becomes the bench's pen width; the program's options dialog opens.
    void Strahldicke1Click();
    // Tells the help window to quit; runs when the window is destroyed.
    void FormDestroy();

    // Panels could be dragged about the window; no panel ever starts a drag.
    bool FormDragOver(const QObject* Source) const;
    void FormDragDrop(const QObject* Sender, QObject* Source, int X);
    bool Panel1DragOver(const QObject* Source) const;
    void Panel1DragDrop(QObject* Sender, QObject* Source, int X);

    // Handlers the window carries with no control or menu item to trigger them.
    void Brennweiten1Click() {}
    void BitBtnLClick();
    void BitBtnBClick();
    void buttonParallelMouseDown() {}
    void ButtonPunktquelleMouseDown() {}

    platform::PrinterSetupDialog PrinterSetupDialog1;

    // The value a field shows, in the field's format; a field without a format its text.
    QString fieldText(const QLineEdit* field) const;

    // What a field writes for a limit flag its entry routine raised; an empty text writes the
    // value in the field's format.
    struct FlagText {
        bool* flag;
        QString text;
    };

protected:
    // The window owns its model, made before the window, so that no handler can see it
    // unmade; `viewCentre` is the world x at the bench's centre while it is not scrolled.
    TemplateForm(std::unique_ptr<FrameModel> model, double viewCentre, PaintWhen paintWhen);
    ~TemplateForm() override;
    FrameModel& frameModel() const { return *frame_; }

    // The constructor's first steps: the window on its screen (the primary one by default),
    // the form's layout, the fixed single border, scaled from the 800 × 600 design size, Symbol
    // captions. Returns the screen.
    template <class Ui>
    QScreen* setUpForm(Ui& ui, QScreen* screen)
    {
        screen = placeOnScreen(screen);
        ui.setupUi(this);
        finishForm(screen);
        return screen;
    }
    // The bench, the strip, the form's own canvas behind them and the compression submenu.
    void bindTemplateControls(platform::Image* image1, platform::Image* image2, FormFrame* formCanvas, QMenu* zoom1);
    // The layout half of a paint: bench and strip placed from the client height, the bench's
    // pen width 2, its black frame on the form's canvas, the axis and the strip's separator.
    void layOutBench();
    struct TemplateItems {
        QAction* Drucken1;
        QAction* Druckereinrichten1;
        QAction* Beenden1;
        QAction* Strahldicke1;
        QAction* Inhalt1;
        QAction* Info1;
    };
    // The dialog a command opens, reached only when the command runs.
    using DialogOf = std::function<QDialog&()>;
    // Binds the command items to the program's options dialog and info box. F1 in the window
    // opens the help at `helpContext`; 0 binds none.
    void bindTemplateCommands(const TemplateItems& items, DialogOf options, DialogOf info, int helpContext);
    // The panels the carried handlers hide (either may be null), and the panels that take drops.
    void bindTemplatePanels(QWidget* PanelL, QWidget* PanelBlende, const QList<QWidget*>& dragPanels);
    // The field that shows the aperture width.
    void bindApertureWidthField(QLineEdit* EditBlendeY);
    // The program's aperture plate in white, and in its colours.
    virtual void BlendeErase() = 0;
    virtual void BlendeDraw() = 0;
    void requestFormPaint();

    // A value field's handlers: the key press of its edit, the two halves of its spin button.
    template <class Form>
    struct KeyBinding {
        platform::Edit* edit;
        void (Form::*keyPress)(char&);
    };
    template <class Form>
    struct SpinBinding {
        platform::SpinButton* button;
        void (Form::*down)();
        void (Form::*up)();
    };
    template <class Form>
    void bindFields(Form* form, std::initializer_list<KeyBinding<Form>> edits,
                    std::initializer_list<SpinBinding<Form>> spins)
    {
        for (const KeyBinding<Form>& e : edits)
            e.edit->setKeyPressHandler([form, handler = e.keyPress](char& key) { (form->*handler)(key); });
        for (const SpinBinding<Form>& s : spins) {
            connect(s.button, &platform::SpinButton::downClick, this, [form, click = s.down] { (form->*click)(); });
            connect(s.button, &platform::SpinButton::upClick, this, [form, click = s.up] { (form->*click)(); });
        }
    }

    // A value field's format: the value it shows of the model, fixed (precision, digits).
    struct FieldFormat {
        const QLineEdit* field;
        std::function<double()> shown;
        int precision;
        int digits;
    };
    // Adds to the formats bound so far.
    void bindFieldFormats(const std::vector<FieldFormat>& formats);
    // The course of a key in a value field: the entry routine filters EditKey and, on Enter,
    // takes the field's text; then each flag it raised, in the order given, writes its text and
    // is cleared.
    void keyPress(platform::Edit* field, char& key, const std::function<void(const QString&)>& routine,
                  const std::vector<FlagText>& flags);
    void writeFlagText(QLineEdit* field, bool& flag, const QString& text);
    // The course of a spin click: erase, step by the field's rules, put the previous value back
    // where `refused` says so (while the bench is erased), snap what stands, show, redraw.
    void spinClick(float& value, QLineEdit* field, const std::function<void(float&)>& step,
                   const std::function<bool()>& refused = {}, const std::function<void(float&)>& snap = {});
    // A value field's course has ended.
    virtual void FieldChanged(const QLineEdit* field) { (void)field; }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Closing the main window ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // One step of the aperture's width between an erase and a redraw, the plate erased and
    // drawn again around it: snapped to 0 below 0,01 and held at `most`.
    void stepBlendeBreite(float step, float most = std::numeric_limits<float>::infinity());

private:
    QScreen* placeOnScreen(QScreen* screen);
    void finishForm(QScreen* screen);
    QPointF pixelOf(TWeltPunkt p) const;
    // The paint message of a change of the window's state or size.
    void windowChanged();
    // Whether the program paints in the window's present state.
    bool paintsNow() const;
    // The window system reported the window's frame: the paint message where its width is no
    // longer the one the bench was laid out for.
    void frameReported();
    void drawPrintFrame();
    bool isPanel(const QObject* object) const;

    std::unique_ptr<FrameModel> frame_;
    double viewCentre_;
    PaintWhen paintWhen_;
    platform::Image* image1_ = nullptr;
    platform::Image* image2_ = nullptr;
    FormFrame* formCanvas_ = nullptr;
    QMenu* zoom1_ = nullptr;
    QLineEdit* editBlendeY_ = nullptr;
    DialogOf options_;
    DialogOf info_;
    QWidget* panelL_ = nullptr;
    QWidget* panelBlende_ = nullptr;
    QList<QWidget*> dragPanels_;
    std::vector<FieldFormat> fieldFormats_;
    bool paintPending_ = false;
};

} // namespace common
