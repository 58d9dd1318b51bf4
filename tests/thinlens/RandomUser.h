#pragma once

#include "thinlens/Main2.h"

#include <QString>

#include <functional>
#include <random>
#include <string>
#include <vector>

class QAction;
class QDialog;

// How Enter in a value field treats a number: a signed value of magnitude 0,5 … 100, a
// distance left of the lens (at least 1), a width, or a value of the flag, which is refused
// where it would bring the front focal point onto the flag or its far end right of -1.
enum class EntryRule { Signed, Distance, Width, Flag };

// A value field as the user meets it: its edit and spin button, the model value it holds and
// the number it shows of it, with the decimals of its format.
struct ValueField {
    const char* name;
    platform::Edit* edit;
    platform::SpinButton* spin;
    float thinlens::Model::*value;
    // What the field shows of the model, and what an entered number is stored as before the
    // field's rules.
    std::function<double(const thinlens::Model&)> shown;
    std::function<double(const thinlens::Model&, double number)> stored;
    int decimals;
    bool signedKeys; // the minus key can be typed
    std::function<EntryRule(const thinlens::Model&)> rule;
};

// The nine value fields a user can reach (the triangle's panel never shows).
std::vector<ValueField> valueFields(thinlens::TForm1& form);

// What one random action did, for the checks that follow it.
struct PlayedAction {
    std::string description;
    // The field whose own handler ran (a spin click or Enter), if any, and the text typed.
    const ValueField* field = nullptr;
    bool entered = false;
    QString typed;
    // The longest time one user event of the action took (a held spin button gives one event
    // per click), with the repaint that followed it.
    qint64 slowestEventMs = 0;
    // The window came back to the maximised state.
    bool maximised = false;
};

// A user who plays random actions on a thin-lens window from a fixed seed: spin clicks, Enter
// with random texts, menu commands with their dialogs answered at random, the scroll bar and
// the window's state. Each action is chosen among what the user can reach at that moment: a
// visible and enabled control, an enabled menu item.
class RandomUser {
public:
    RandomUser(thinlens::TForm1& form, std::uint32_t seed);

    PlayedAction play();
    // Answers a modal dialog of the window with random choices, by OK or by Cancel.
    int answer(QDialog& dialog);

    const std::vector<ValueField>& fields() const { return fields_; }

private:
    bool chance(int percent);
    int uniform(int low, int high);
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[size_t(uniform(0, int(items.size()) - 1))];
    }

    PlayedAction spin();
    PlayedAction enter();
    PlayedAction menuCommand();
    PlayedAction scroll();
    PlayedAction switchWindowState();
    // The restored window put at another size and place on its screen, as a window manager may.
    std::string placeRestoredWindow();
    PlayedAction closeScreenWindow();
    QString randomText(const ValueField& field);
    QString randomNumber(double low, double high, int decimals);
    std::vector<const ValueField*> reachableFields(bool (*reachable)(const ValueField&)) const;
    std::vector<QAction*> reachableMenuItems() const;
    void clickRadio(QAbstractButton* first, QAbstractButton* second);
    int close(QDialog& dialog, bool ok);

    thinlens::TForm1& form_;
    std::mt19937 random_;
    std::vector<ValueField> fields_;
    std::string answers_; // what the dialogs of the current action were answered
};
