#include "ThinLensWindow.h"

#include "support/ModalAnswer.h"
#include "support/PixelProbe.h"

#include <QPushButton>

#include <functional>
#include <vector>

namespace {

using thinlens::TDOptionen;

// Presses the steppers of the options dialog one after another, then OK or Cancel.
platform::ModalHook pressing(std::vector<bool> ups, bool ok, std::vector<QString>* labels = nullptr)
{
    return [ups = std::move(ups), ok, labels](QDialog& dialog) {
        auto& options = static_cast<TDOptionen&>(dialog);
        for (bool up : ups) {
            if (up)
                options.SpinStrDickeUpClick();
            else
                options.SpinStrDickeDownClick();
            if (labels)
                labels->push_back(common::UiAccess::of(options).LabelStrDicke->text());
        }
        options.findChild<QPushButton*>(ok ? "OKBtn" : "CancelBtn")->click();
        return dialog.result();
    };
}

class OptionsDialog : public ThinLensWindow {
protected:
    void choose(std::vector<bool> ups, bool ok, std::vector<QString>* labels = nullptr)
    {
        testing_support::ModalAnswer answer(pressing(std::move(ups), ok, labels));
        ui().Strahldicke1->trigger();
        ASSERT_EQ(answer.count(), 1);
    }
};

// The steppers stop at 0 and 15, and the label follows every press.
TEST_F(OptionsDialog, SteppersStopAtTheirLimits)
{
    struct Case {
        const char* what;
        std::vector<bool> ups;
        std::vector<QString> labels;
    };
    const Case cases[] = {
        {"down past 0", {false, false, false, false}, {"1", "0", "0", "0"}},
        {"up past 15", std::vector<bool>(17, true), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "15", "15"}},
        {"down from 15", {false}, {"14"}},
    };
    open();
    for (const Case& c : cases) {
        std::vector<QString> labels;
        choose(c.ups, true, &labels);
        EXPECT_EQ(labels, c.labels) << c.what;
        EXPECT_EQ(QString::number(form().model.Strahldicke), c.labels.back()) << c.what;
    }
}

// Cancel keeps the rays' width, and the next opening goes on from the width chosen.
TEST_F(OptionsDialog, CancelKeepsTheRaysAndTheNextOpeningContinues)
{
    open();
    choose({true, true, true}, false);
    EXPECT_EQ(form().model.Strahldicke, 2);
    EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDicke->text(), "5");
    std::vector<QString> labels;
    choose({}, true, &labels);
    EXPECT_EQ(form().model.Strahldicke, 5);
    choose({true}, true, &labels);
    EXPECT_EQ(labels, std::vector<QString>{"6"});
    EXPECT_EQ(form().model.Strahldicke, 6);
}

// OK redraws the rays at the new width, erasing them at the old one; the command has set the
// bench's pen to the width being chosen, which no erase may depend on.
TEST_F(OptionsDialog, OkRedrawsTheRaysAtTheNewWidth)
{
    open();
    // The rays are grey, and so is the axis with its scale.
    const int thin = testing_support::countColor(bench(), platform::clGray);
    choose({true, true, true, true}, true);
    EXPECT_GT(testing_support::countColor(bench(), platform::clGray), 2 * thin);
    choose(std::vector<bool>(15, false), true);
    EXPECT_EQ(form().model.Strahldicke, 0);
    form().EraseAxis();
    EXPECT_EQ(testing_support::countColor(bench(), platform::clGray), 0) << "no principal rays at width 0";
    form().RedrawAll();
    choose(std::vector<bool>(15, true), false);
    choose({}, false);
    EXPECT_EQ(ui().Image1->canvas().pen.width, 15);
    expectFullEraseLeavesWhite("with the bench's pen at the 15 being chosen");
}

} // namespace
