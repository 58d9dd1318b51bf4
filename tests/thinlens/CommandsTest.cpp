#include "ThinLensWindow.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// "Beenden" and the window's close both end the message loop, whatever else is open.
TEST_F(ThinLensWindow, BeendenAndClosingTheWindowEndTheProgram)
{
    for (const auto& [what, command] : {
             std::pair<const char*, std::function<void(thinlens::TForm1&)>>{"Beenden", [](thinlens::TForm1& f) { f.ui.Beenden1->trigger(); }},
             {"closing the window with the screen window open", [](thinlens::TForm1& f) {
                  f.MenuSchirm1Click();
                  f.Fenster1Click();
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

} // namespace
