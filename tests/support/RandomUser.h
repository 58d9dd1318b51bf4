#pragma once

#include "support/EntryTexts.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/RandomChooser.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QScrollBar;
class QWidget;

namespace platform {
class Edit;
class SpinButton;
}

namespace testing_support {

// What one random action did, for the checks that follow it.
struct PlayedAction {
    std::string description;
    // The value field whose own handler ran (a spin click or Enter), as its place in the
    // program's list of fields, or -1; and the text typed before Enter.
    int field = -1;
    bool entered = false;
    QString typed;
    // The longest time one user event of the action took (each click of a held spin button is
    // one), with the repaints that followed it; -1 until it is measured.
    qint64 slowestEventMs = -1;
    // The window took another state, size or place; it came back to the maximised state.
    bool windowChanged = false;
    bool maximised = false;
    // The menu item triggered, or none.
    const QAction* command = nullptr;
};

// What the user needs of a value field: its name, its edit field and spin button, and the
// texts that Enter is tried with there.
struct FieldControls {
    const char* name;
    platform::Edit* edit;
    platform::SpinButton* spin;
    EntryTextKind texts;
};

// A user who plays random actions on a program's main window from a fixed seed, each chosen
// among what the user can reach at that moment: a visible and enabled control, an enabled
// menu item. The program's user chooses among its own fields, buttons, menu items and
// dialogs; the actions and answers every program's user needs are here. While it lives the
// user answers every modal dialog, and records every message box and closes it at once.
class RandomUser {
public:
    RandomUser(QWidget& window, std::uint32_t seed);
    virtual ~RandomUser() = default;
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    // One action, with the repaints that follow it.
    PlayedAction play();
    // The messages the last action showed.
    const std::vector<platform::Message>& messages() const { return messages_.messages(); }

protected:
    // The program's action, chosen among those it offers.
    virtual PlayedAction playAction() = 0;
    // Sets a modal dialog's controls at random and closes it; returns the dialog's result.
    virtual int answer(QDialog& dialog) = 0;

    RandomChooser& random() { return random_; }
    static PlayedAction named(std::string description);

    // An action played in `percent` of the cases.
    struct Share {
        int percent;
        std::function<PlayedAction()> play;
    };
    // One of the actions, drawn by their shares, which add up to 100.
    PlayedAction playOneOf(const std::vector<Share>& actions);

    // The control is visible and enabled, and a person sees it: its centre lies inside the
    // window, and no other control lies over it there.
    static bool reachable(const QWidget& control);

    // The program's value fields, in the order that PlayedAction::field counts; they live as
    // long as the user.
    template <class Field>
    void setFields(const std::vector<Field>& fields)
    {
        fields_.clear();
        for (const FieldControls& field : fields)
            fields_.push_back(&field);
    }
    // A spin click, or Enter with a random text, in a field whose control the user can reach.
    PlayedAction spinAField();
    PlayedAction enterInAField();

    // A click of the mouse on the button.
    PlayedAction click(QAbstractButton& button, const std::string& name);
    // A click of the mouse on one of the named buttons that the user can reach.
    PlayedAction clickAButton(const std::vector<std::pair<QAbstractButton*, const char*>>& buttons);
    // One of the items that are enabled now, with its dialogs answered.
    PlayedAction menuCommand(const std::vector<QAction*>& items);
    // One of the eight items of the compression submenu.
    PlayedAction compress(const QMenu& zoom);
    // Now a value anywhere on the bar (its ends often), now an arrow or a click into the bar.
    PlayedAction scroll(QScrollBar& bar);
    // Restored, the window takes another size and place; while restored it is now and then
    // moved and resized again before it is maximised.
    PlayedAction switchWindowState();

    // Answers in a dialog, each noted in the action's description: a stepper clicked up to
    // `most` times, each time on a random half, with the value its label then shows; one of
    // the buttons clicked; a check box clicked or left; the dialog closed by OK or by Cancel
    // (a dialog with OK alone by OK).
    void clickStepper(const platform::SpinButton& stepper, int most, const QLabel& shown, const std::string& name);
    void clickOneOf(const std::vector<QAbstractButton*>& buttons);
    void clickSometimes(QAbstractButton& box);
    int close(QDialog& dialog, bool ok);

private:
    // Mostly one click on a half of the spin button; now and then the half is held for a run
    // of up to 25 clicks, each a user event of its own, until it is let go or a message box
    // that a click opened takes the mouse.
    PlayedAction clickSpin(platform::SpinButton& spin, const std::string& name);
    // The text put into the field as a paste would, then Enter typed.
    PlayedAction enter(platform::Edit& edit, const QString& text, const std::string& name);
    // The places in the list of the fields whose spin button, or edit field, the user can reach.
    std::vector<int> reachableFields(bool spin) const;
    std::string placeRestoredWindow();
    void note(const std::string& answer);

    RandomChooser random_;
    QWidget& window_;
    std::vector<const FieldControls*> fields_;
    MessageRecorder messages_;
    ModalAnswer dialogs_;
    std::string answered_; // what the dialogs of the current action were answered
};

} // namespace testing_support
