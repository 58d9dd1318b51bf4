#include "SceneTiming.h"

#include "thicklens/Main1.h"

#include "common/ValueEntry.h"

#include "platform/Edit.h"
#include "platform/SpeedButton.h"

#include <QAction>

// The thick-lens bench's scenes; the action is a click on the left radius's spin button, or on
// the source height's where the scene is about the bundle.

namespace {

using thicklens::TForm1;

// The text written into the field of that name, and Enter pressed through its handler.
void typeValue(TForm1& form, const char* field, void (TForm1::*keyPress)(char&), const QString& text)
{
    form.findChild<platform::Edit*>(field)->setText(text);
    char key = common::kEnter;
    (form.*keyPress)(key);
}

void startValues(TForm1&) {}

void pointSourceWithPlanesAndDimensioning(TForm1& form)
{
    form.findChild<platform::SpeedButton*>("ButtonPunktquelle")->setDown(true);
    form.ButtonPunktquelleClick();
    form.DBrechung->setBHauptChecked(true);
    form.DBrechung->OKBtnClick();
    form.Pfeile1Click();
}

void sphericalAberration(TForm1& form)
{
    form.ChrAb1Click();
}

void coma(TForm1& form)
{
    form.Koma1Click();
}

// The radii 100 at the strongest magnification draw the longest arcs and fills.
void flatLensAt25Percent(TForm1& form)
{
    form.N251Click(form.findChild<QAction*>("N251"));
    typeValue(form, "Edit1Rl", &TForm1::Edit1RlKeyPress, QStringLiteral("99,5"));
    typeValue(form, "Edit1Rr", &TForm1::Edit1RrKeyPress, QStringLiteral("-100"));
}

void clickLeftRadius(TForm1& form, bool up)
{
    if (up)
        form.SpinButton1RlUpClick();
    else
        form.SpinButton1RlDownClick();
}

void clickSourceHeight(TForm1& form, bool up)
{
    if (up)
        form.SpinButtonPYUpClick();
    else
        form.SpinButtonPYDownClick();
}

} // namespace

int main(int argc, char** argv)
{
    return benchmarking::RunScenes<TForm1>(argc, argv, "thicklens",
                                           {
                                               {"start", startValues, clickLeftRadius},
                                               {"point+planes+dims", pointSourceWithPlanesAndDimensioning,
                                                clickLeftRadius},
                                               {"sph.aberration", sphericalAberration, clickSourceHeight},
                                               {"coma", coma, clickSourceHeight},
                                               {"25%+radii100", flatLensAt25Percent, clickLeftRadius},
                                           });
}
