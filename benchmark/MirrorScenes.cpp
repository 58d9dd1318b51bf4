#include "SceneTiming.h"

#include "mirror/Main4.h"

#include "common/ValueEntry.h"
#include "platform/Edit.h"
#include "platform/SpeedButton.h"

// The mirror bench's scenes; the action is a click on the shown mirror's focal length spin
// button.

namespace {

using mirror::TForm1;

void pointSource(TForm1& form)
{
    form.findChild<platform::SpeedButton*>("ButtonPunktquelle")->setDown(true);
    form.ButtonPunktquelleClick();
}

// The most rays the options allow, taken with the dialog's OK.
void parabolaWithFullBeam(TForm1& form)
{
    form.para1Click();
    while (form.model.StrahldichteWahl < 50)
        form.DOptionen->SpinStrDichteUpClick();
    form.DOptionen->OKBtnClick();
}

// A deep sphere under the parallel beam of the start: the rays near its rim reflect several
// times.
void deepSphere(TForm1& form)
{
    form.findChild<platform::Edit*>("Edit1Rl")->setText(QStringLiteral("2,0"));
    char key = common::kEnter;
    form.Edit1RlKeyPress(key);
}

void clickSphereFocalLength(TForm1& form, bool up)
{
    if (up)
        form.SpinButton1RlUpClick();
    else
        form.SpinButton1RlDownClick();
}

void clickParabolaFocalLength(TForm1& form, bool up)
{
    if (up)
        form.SpinButton1UpClick();
    else
        form.SpinButton1DownClick();
}

} // namespace

int main(int argc, char** argv)
{
    return benchmarking::RunScenes<TForm1>(argc, argv, "mirror",
                                           {
                                               {"sphere+point", pointSource, clickSphereFocalLength},
                                               {"parabola+50rays", parabolaWithFullBeam, clickParabolaFocalLength},
                                               {"deep-sphere", deepSphere, clickSphereFocalLength},
                                           });
}
