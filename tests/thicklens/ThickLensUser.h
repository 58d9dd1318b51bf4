#pragma once

#include "thicklens/Main1.h"

#include "support/FormUser.h"

#include <cstdint>
#include <vector>

// The rules by which Enter in a value field of the thick lens takes a number: those of its
// entry routine in the field's mode.
enum class EntryRule { Radius, SourceHeight, Thickness, Index, ApertureWidth, SourceDistance, ApertureDistance };

// A value field as the user meets it: its edit and spin button, the model value it holds (shown
// negated for a distance left of the lens) and the format its spin clicks write.
struct ValueField : testing_support::FieldControls {
    float thicklens::Model::*value;
    bool shownNegated;
    EntryRule rule;
    int stepPrecision;
    int stepDecimals;
};

// The eight value fields of the lens, the source and the aperture.
std::vector<ValueField> valueFields(thicklens::TForm1& form);

// A user of the thick-lens window: spin clicks and Enter with random texts in its value fields,
// mouse clicks on the flat-face and source buttons, its menu commands with the refraction,
// options and info dialogs answered at random, the compression items, the scroll bar and the
// window's state.
class ThickLensUser : public testing_support::FormUser<thicklens::TForm1, ValueField> {
public:
    ThickLensUser(thicklens::TForm1& form, std::uint32_t seed);

private:
    testing_support::PlayedAction playAction() override;
    int answer(QDialog& dialog) override;

    std::vector<QAction*> menuItems() const;
};
