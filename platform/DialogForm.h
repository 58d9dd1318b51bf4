#pragma once

#include <functional>

class QDialog;
class QPushButton;
class QScreen;

namespace platform {

// A dialog form of the old library: a fixed dialog frame with title and close button, laid
// out at the 800 × 600 design size, scaled to the screen it is made on (unless it carries no
// scaler) and centred on it.
void makeDialogForm(QDialog* dialog, QScreen* screen, bool scaled = true);

// A dialog form with its OK and Cancel bit buttons, OK focused; a click on OK runs `onOk` first.
void makeOkCancelForm(QDialog* dialog, QScreen* screen, QPushButton* ok, QPushButton* cancel,
                      std::function<void()> onOk);

// The kinds of bit button of a dialog: each has its caption from the German strings and its
// glyph; OK is the dialog's default button.
enum class BitButtonKind { Ok, Cancel };

// A bit button of the kind. A click runs `onClick` first, then closes the button's dialog with
// its kind's result.
void makeBitButton(QPushButton* button, BitButtonKind kind, std::function<void()> onClick = {});

} // namespace platform
