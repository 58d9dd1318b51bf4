#include "ThinLensWindow.h"

#include "platform/Help.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace {

// "Beenden" and the window's close both end the message loop, whatever else is open.
TEST_F(ThinLensWindow, BeendenAndClosingTheWindowEndTheProgram)
{
    for (const auto& [what, command] : {
             std::pair<const char*, std::function<void(thinlens::TForm1&)>>{"Beenden", [](thinlens::TForm1& f) { f.ui.Beenden1->trigger(); }},
             {"closing the window with the screen and help windows open", [](thinlens::TForm1& f) {
                  f.MenuSchirm1Click();
                  f.Fenster1Click();
                  f.Inhalt1Click();
                  f.close();
              }}}) {
        open();
        bool ended = false;
        QTimer::singleShot(0, &form(), [&, command = command] { command(form()); });
        QTimer::singleShot(0, &form(), [&] { ended = true; });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << what;
        EXPECT_TRUE(ended) << what;
    }
}

// "Inhalt" opens the help at its contents, F1 in the window at context 1, and the help window
// goes when the main window is destroyed.
TEST_F(ThinLensWindow, HelpOpensAtItsContentsAndClosesWithTheWindow)
{
    const auto opened = [](const char* what) {
        EXPECT_NE(platform::Help::window(), nullptr) << what;
        EXPECT_EQ(platform::Help::currentTopic(), "Inhalt") << what;
        EXPECT_TRUE(platform::Help::currentTopicText().contains("Inhalt")) << what;
    };
    open();
    form().ui.Inhalt1->trigger();
    opened("Inhalt");
    platform::Help::quit();

    form().activateWindow();
    QTest::keyClick(&form(), Qt::Key_F1);
    opened("F1");

    QPointer<QWidget> help = platform::Help::window();
    open();
    EXPECT_TRUE(help.isNull()) << "the help window outlived the main window";
    EXPECT_EQ(platform::Help::window(), nullptr);
}

} // namespace
