#pragma once

#include <functional>

class QDialog;

namespace platform {

// How a modal dialog runs: Qt's own modal loop by default. Tests replace it to answer the
// dialog in place of a user; the hook returns the dialog's result.
using ModalHook = std::function<int(QDialog& dialog)>;

// Replaces the hook and returns the one before; an empty hook puts Qt's loop back.
ModalHook setModalHook(ModalHook hook);

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected). Once it
// has closed, the windows below it are told, as the old window system sent them a paint.
int ShowModal(QDialog& dialog);

} // namespace platform
