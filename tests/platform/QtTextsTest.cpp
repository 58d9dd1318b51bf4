#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

// With Qt's German texts installed the print dialog's own words are German; taken out again,
// English, so that no other test sees them.
TEST(QtTexts, QtsOwnDialogsSpeakGerman)
{
    QTranslator* translator = platform::installGermanQtTexts();
    ASSERT_NE(translator, nullptr) << "Qt's German texts (qt6-translations-l10n) are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drucken");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Print");
}
