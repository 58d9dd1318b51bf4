#include "platform/ModalDialog.h"
#include "platform/ModalEvents.h"
#include "support/ModalAnswer.h"

#include <QDialog>
#include <QObject>
#include <gtest/gtest.h>

// A dialog runs through the hook, returns what the answer gave, and the windows below hear
// that it closed only after the answer ran.
TEST(ModalDialog, RunsThroughTheHookAndAnnouncesTheClose)
{
    QObject listener;
    std::vector<std::string> events;
    platform::onModalClosed(&listener, [&] { events.push_back("closed"); });
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Licht"));
    testing_support::ModalAnswer answer([&](QDialog& shown) {
        events.push_back(shown.windowTitle().toStdString());
        return int(QDialog::Accepted);
    });

    EXPECT_EQ(platform::ShowModal(dialog), QDialog::Accepted);
    EXPECT_EQ(events, (std::vector<std::string>{"Licht", "closed"}));
    EXPECT_EQ(answer.count(), 1);
}
