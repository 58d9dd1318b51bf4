#pragma once

#include "thinlens/Main2.h"

#include "support/FormUser.h"
#include "support/UiAccess.h"

#include <cstdint>
#include <functional>
#include <vector>

// How Enter in a value field treats a number: a signed value of magnitude 0,5 … 100, a
// distance left of the lens (at least 1), a width, or a value of the flag, which is refused
// where it would bring the front focal point onto the flag or its far end right of -1.
enum class EntryRule { Signed, Distance, Width, Flag };

// A value field as the user meets it: its edit and spin button, the model value it holds and
// the number it shows of it, with the decimals of its format.
struct ValueField : testing_support::FieldControls {
    float thinlens::Model::*value;
    // What the field shows of the model, and what an entered number is stored as before the
    // field's rules.
    std::function<double(const thinlens::Model&)> shown;
    std::function<double(const thinlens::Model&, double number)> stored;
    int decimals;
    std::function<EntryRule(const thinlens::Model&)> rule;
};

// The nine value fields a user can reach (the triangle's panel never shows).
std::vector<ValueField> valueFields(thinlens::TForm1& form);

// A user of the thin-lens window: spin clicks and Enter with random texts in its value fields,
// its menu commands with the light, object-kind and options dialogs answered at random, the
// compression items, the scroll bar, the window's state and the screen window's close button.
class ThinLensUser : public testing_support::FormUser<thinlens::TForm1, ValueField> {
public:
    ThinLensUser(thinlens::TForm1& form, std::uint32_t seed);

private:
    testing_support::PlayedAction playAction() override;
    int answer(QDialog& dialog) override;

    testing_support::PlayedAction closeScreenWindow();
    std::vector<QAction*> menuItems() const;
};
