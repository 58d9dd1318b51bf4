/*
 * Steps the ray count and the ray width being chosen and puts them in use on OK. The steppers
 * change only the Wahl values in the model and rewrite the labels; applyChoices later copies them
 * to the values in use. bindShared has to run before showChoices, which writes through the label
 * pointers stored there.
 */
#include "common/BundleOptions.h"

#include "common/BundleForm.h"
#include "common/BundleModel.h"
#include "platform/DialogForm.h"
#include "platform/SpinButton.h"

#include <QLabel>

#include <algorithm>

namespace common {

BundleOptions::BundleOptions(BundleForm& form)
    : QDialog(&form), model_(form.sharedModel()), form_(form)
{
}

void BundleOptions::bindShared(QLabel* LabelStrDichte, platform::SpinButton* SpinStrDichte, QLabel* LabelStrDicke,
                               platform::SpinButton* SpinStrDicke, const std::function<void()>& dichteUp)
{
    labelStrDichte_ = LabelStrDichte;
    labelStrDicke_ = LabelStrDicke;
    connect(SpinStrDichte, &platform::SpinButton::downClick, this, [this] { SpinStrDichteDownClick(); });
    connect(SpinStrDichte, &platform::SpinButton::upClick, this, dichteUp);
    connect(SpinStrDicke, &platform::SpinButton::downClick, this, [this] { SpinStrDickeDownClick(); });
    connect(SpinStrDicke, &platform::SpinButton::upClick, this, [this] { SpinStrDickeUpClick(); });
}

void BundleOptions::finishForm(QScreen* screen, QPushButton* OKBtn, QPushButton* CancelBtn)
{
    platform::makeOkCancelForm(this, screen, OKBtn, CancelBtn, [this] { OKBtnClick(); });
}

void BundleOptions::SpinStrDichteDownClick()
{
    if (model_.StrahldichteWahl <= 2)
        return;
    --model_.StrahldichteWahl;
    showChoices();
}

void BundleOptions::stepDichteUp(int most)
{
    // The sum is an int, so the limit applies before the value is narrowed to 16 bits: with most =
    // 20, 19 becomes 20 and 20 stays.
    model_.StrahldichteWahl = std::int16_t(std::min(model_.StrahldichteWahl + 1, most));
    showChoices();
}

void BundleOptions::SpinStrDickeDownClick()
{
    model_.StrahldickeWahl = std::int16_t(std::max(model_.StrahldickeWahl - 1, 0));
    showChoices();
}

void BundleOptions::SpinStrDickeUpClick()
{
    model_.StrahldickeWahl = std::int16_t(std::min(model_.StrahldickeWahl + 1, 4));
    showChoices();
}

void BundleOptions::OKBtnClick()
{
    // EraseAll must run while the model still holds the old width and count; a width cut from 4 to
    // 1 beforehand could leave the edges of the old rays standing.
    form_.EraseAll();
    applyChoices();
    form_.RedrawAll();
}

void BundleOptions::applyChoices()
{
    model_.Strahldicke = model_.StrahldickeWahl;
    model_.Strahldichte = model_.StrahldichteWahl;
}

void BundleOptions::showChoices()
{
    labelStrDichte_->setText(QString::number(model_.StrahldichteWahl));
    labelStrDicke_->setText(QString::number(model_.StrahldickeWahl));
}

} // namespace common
