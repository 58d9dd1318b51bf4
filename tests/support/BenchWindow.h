#pragma once

#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/PixelProbe.h"
#include "support/UiAccess.h"
#include "support/TestScreens.h"

#include "platform/Canvas.h"
#include "platform/Edit.h"
#include "platform/Image.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testing_support {

// The rows of the strip's separator line, which EraseAll leaves to the redraw.
constexpr int kSeparatorRows = 2;

// A pixel as " at x,y" for a failure message; empty for none.
std::string placeOf(const std::optional<QPoint>& pixel);

// A program's main window made on one of the offscreen screens, shown and painted: the one
// fixture of every program's tests. `Form` is the program's TForm1.
template <class Form>
class BenchWindow : public ::testing::Test {
protected:
    using Model = std::remove_reference_t<decltype(std::declval<Form&>().model)>;
    using FormUi = std::remove_reference_t<decltype(common::UiAccess::of(std::declval<Form&>()))>;

    // A click on a spin button of a model made ready by `before`: the value it leaves and the
    // text its field shows then; no `shown` means the click does nothing at all.
    struct StepCase {
        const char* what;
        std::function<void(Model&)> before;
        void (Form::*click)();
        platform::Edit* FormUi::*field;
        float Model::*value;
        float after;
        const char* shown;
    };

    void open(const char* screen = "design")
    {
        form_.reset();
        form_ = std::make_unique<Form>(screenNamed(screen));
        form_->show();
        settle();
    }
    Form& form() { return *form_; }
    // The main window's widgets, and a dialog's.
    FormUi& ui() { return common::UiAccess::of(*form_); }
    template <class Dialog>
    static auto& uiOf(Dialog& dialog)
    {
        return common::UiAccess::of(dialog);
    }
    const QImage& bench() { return form_->Image1()->bitmap(); }
    const QImage& strip() { return form_->Image2()->bitmap(); }

    // A change the way every handler makes it: erase with the old values, change, redraw.
    void change(const std::function<void(Model&)>& edit)
    {
        form_->EraseAll();
        edit(form_->model);
        form_->RedrawAll();
    }

    // Writes the text into the field and presses Enter through the field's handler; returns
    // the messages it showed.
    std::vector<platform::Message> enterText(void (Form::*handler)(char&), platform::Edit* field, const QString& text)
    {
        MessageRecorder messages;
        field->setText(text);
        char key = 13;
        (*form_.*handler)(key);
        return messages.messages();
    }

    // The options dialog answered after `steps` (called with the dialog), by OK or Cancel.
    template <class Steps>
    void optionen(const Steps& steps, bool ok)
    {
        ModalAnswer answer([&](QDialog& dialog) {
            auto& options = *form_->DOptionen;
            steps(options);
            (ok ? uiOf(options).OKBtn : uiOf(options).CancelBtn)->click();
            return dialog.result();
        });
        ui().Strahldicke1->trigger();
        settle();
    }

    // Records what the next actions draw on the bench, from here on.
    void recordBench()
    {
        ops_.clear();
        form_->Image1()->canvas().setRecorder(&ops_);
    }
    const std::vector<platform::CanvasOp>& recorded() const { return ops_; }

    // Erasing everything leaves the bench white and the strip white but for its black separator;
    // then the drawing is restored.
    void expectFullEraseLeavesWhite(const std::string& what)
    {
        form_->EraseAll();
        form_->EraseAxis();
        EXPECT_EQ(firstNonWhite(bench()), std::nullopt) << what << ": a bench pixel left"
                                                         << placeOf(firstNonWhite(bench()));
        const QImage below = strip().copy(0, kSeparatorRows, strip().width(), strip().height() - kSeparatorRows);
        std::optional<QPoint> left = firstNonWhite(below);
        if (left)
            left->ry() += kSeparatorRows;
        EXPECT_EQ(left, std::nullopt) << what << ": a strip pixel left" << placeOf(left);
        const QImage separator = strip().copy(0, 0, strip().width(), kSeparatorRows);
        EXPECT_EQ(countColor(separator, platform::clBlack) + countColor(separator, platform::clWhite),
                  separator.width() * separator.height())
            << what << ": only the separator's black in its rows";
        form_->RedrawAll();
    }

    // Drawn once more, the bench stays as it is: nothing of the drawing was left erased.
    void expectRedrawChangesNothing(const std::string& what)
    {
        const QImage shown = bench().copy();
        form_->RedrawAll();
        const std::optional<QPoint> added = firstDifference(shown, bench());
        EXPECT_EQ(added, std::nullopt) << what << ": the bench was not drawn again" << placeOf(added);
    }

    // Each case on a fresh window with the aperture on, its field holding a typed text: the
    // value and text after the click, or, where the click does nothing, the typed text and the
    // bench unchanged, not even erased; and a full erase afterwards leaves it white.
    void expectSteps(const std::vector<StepCase>& cases)
    {
        for (const StepCase& c : cases) {
            open();
            change([](Model& m) { m.BlendeOn = true; });
            change(c.before);
            platform::Edit* field = ui().*c.field;
            field->setText(QStringLiteral("typed"));
            const QImage before = bench().copy();
            (*form_.*c.click)();
            EXPECT_EQ(form_->model.*c.value, c.after) << c.what;
            if (c.shown) {
                EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.what;
            } else {
                EXPECT_EQ(field->text(), QStringLiteral("typed")) << c.what;
                EXPECT_EQ(firstDifference(before, bench()), std::nullopt) << c.what << ": not even an erase";
            }
            expectFullEraseLeavesWhite(c.what);
        }
    }

    // Shows another window of the program as this one stands, maximised or restored at its
    // size and place, and lets it paint.
    void showAlike(Form& other)
    {
        if (form_->isMaximized()) {
            other.show();
        } else {
            other.showNormal();
            other.setGeometry(form_->geometry());
        }
        settle();
    }

    // A fresh window on the same screen, in the same state and size, with the model and what
    // `sameChoices` sets in it of the choices that the drawing reads (check marks, check
    // boxes), draws the same bench and strip.
    void expectSameBenchAsAFreshWindow(const std::string& what, const std::function<void(Form& fresh)>& sameChoices)
    {
        Form fresh(form_->screen());
        fresh.model = form_->model;
        sameChoices(fresh);
        showAlike(fresh);
        expectSamePictures(fresh, what);
    }

    // Another window shows the same bench and strip as this one.
    void expectSamePictures(Form& other, const std::string& what)
    {
        const std::optional<QPoint> bench = firstDifference(other.Image1()->bitmap(), this->bench());
        EXPECT_EQ(bench, std::nullopt) << what << ": the bench differs" << placeOf(bench);
        const std::optional<QPoint> strip = firstDifference(other.Image2()->bitmap(), this->strip());
        EXPECT_EQ(strip, std::nullopt) << what << ": the strip differs" << placeOf(strip);
    }

private:
    std::unique_ptr<Form> form_;
    std::vector<platform::CanvasOp> ops_;
};

} // namespace testing_support
