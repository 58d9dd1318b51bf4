#pragma once

#include "mirror/Main4.h"

#include "support/FormUser.h"

#include <cstdint>
#include <vector>

// The rules by which Enter in a value field of the mirror takes a number: those of its entry
// routine.
enum class EntryRule { FocalLength, SourceHeight, Distance, ApertureWidth };

// A value field as the user meets it: its edit and spin button, and the model value it holds
// (shown negated for a distance left of the mirror).
struct ValueField : testing_support::FieldControls {
    float mirror::Model::*value;
    bool shownNegated;
    EntryRule rule;
};

// The six value fields of the two mirrors, the source and the aperture.
std::vector<ValueField> valueFields(mirror::TForm1& form);

// A user of the mirror window: spin clicks and Enter with random texts in its value fields,
// mouse clicks on the source buttons, its menu commands with the options and info dialogs
// answered at random, the compression items, the scroll bar in view and the window's state.
class MirrorUser : public testing_support::FormUser<mirror::TForm1, ValueField> {
public:
    MirrorUser(mirror::TForm1& form, std::uint32_t seed);

private:
    testing_support::PlayedAction playAction() override;
    int answer(QDialog& dialog) override;

    testing_support::PlayedAction scrollTheBarInView();
    std::vector<QAction*> menuItems() const;
};
