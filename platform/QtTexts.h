#pragma once

class QTranslator;

namespace platform {

// Qt's own dialogs and controls (the print dialog, the standard buttons) speak German, as the
// programs do. Returns the translator it installed in the application (which owns it), or
// nullptr where Qt's German texts are not installed; the English texts then stay.
QTranslator* installGermanQtTexts();

} // namespace platform
