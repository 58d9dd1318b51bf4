#pragma once

#include "support/RandomRun.h"

#include "common/BundleModel.h"
#include "platform/MenuItem.h"

#include <QAbstractButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// The numbers that the thick lens's and the mirror's models share: the source, the aperture
// plate and the bundle as last drawn.
void addBundle(FiniteNumbers& numbers, const common::BundleModel& m);

// The light and the aperture of the thick lens or the mirror agree with their controls, which
// both forms name alike: the aperture's menu item and panel, the source buttons, and the source
// distance's field and stepper, which only the point source has.
template <class FormUi>
void expectLightAndApertureShown(const common::BundleModel& m, const FormUi& ui, QWidget& window)
{
    EXPECT_EQ(platform::menu::isChecked(ui.MBlende1), m.BlendeOn);
    EXPECT_EQ(ui.PanelBlende->isVisibleTo(&window), m.BlendeOn);
    EXPECT_EQ(ui.ButtonPunktquelle->isDown(), m.Punktquelle);
    EXPECT_EQ(ui.buttonParallel->isDown(), !m.Punktquelle);
    EXPECT_EQ(ui.EditPX->isEnabled(), m.Punktquelle);
    EXPECT_EQ(ui.SpinButtonPX->isEnabled(), m.Punktquelle);
}

} // namespace testing_support
