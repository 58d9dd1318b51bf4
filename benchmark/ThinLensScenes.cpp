/*
 * Pairs five set-ups with one click action and hands them to the shared scene runner. For each
 * timing the runner opens a fresh window, applies the set-up untimed, then times clicks up and
 * down in turn.
 */
#include "SceneTiming.h"

#include "thinlens/Main2.h"

// The thin-lens bench's scenes; the action is a click on the focal length's spin button.

namespace {

using thinlens::TForm1;

void startValues(TForm1&) {}

void threeColor(TForm1& form)
{
    form.ChrAb1Click();
}

void aperture(TForm1& form)
{
    form.ButtonBlendeClick();
}

void screenAndWindow(TForm1& form)
{
    form.MenuSchirm1Click();
    form.Fenster1Click();
}

void flagWithNewton(TForm1& form)
{
    // The kind is chosen before OK's handler runs, as in the dialog itself.
    form.DAbbildung->selectKind(thinlens::ObjectKind::Fahne);
    form.DAbbildung->OKBtnClick();
    form.Newton1Click();
}

// Calls just the handler; the runner then delivers pending paints within the timed step.
void clickFocalLength(TForm1& form, bool up)
{
    if (up)
        form.SpinBrennweiteUpClick();
    else
        form.SpinBrennweiteDownClick();
}

} // namespace

int main(int argc, char** argv)
{
    // Names form the middle part: "thinlens/start/1920x1080".
    return benchmarking::RunScenes<TForm1>(argc, argv, "thinlens",
                                           {
                                               {"start", startValues, clickFocalLength},
                                               {"three-colour", threeColor, clickFocalLength},
                                               {"aperture", aperture, clickFocalLength},
                                               {"screen+window", screenAndWindow, clickFocalLength},
                                               {"flag+Newton", flagWithNewton, clickFocalLength},
                                           });
}
