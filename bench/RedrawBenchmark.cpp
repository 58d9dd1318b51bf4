#include "RedrawReporter.h"

#include "thinlens/Main2.h"

#include <QApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// Times one user action of the thin-lens bench at a time, on the real main window made on an
// offscreen screen of the given size: a click on the focal length's spin button, up and down
// in turn, with everything it does up to the bench shown again. The floor is the least any
// action costs: the bench filled white once and shown.

namespace {

using thinlens::TForm1;

QScreen* screenOfSize(int width, int height)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->size() == QSize(width, height))
            return screen;
    throw std::runtime_error("no offscreen screen of " + std::to_string(width) + "x" + std::to_string(height));
}

void showPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::unique_ptr<TForm1> openOn(QScreen* screen)
{
    auto form = std::make_unique<TForm1>(screen);
    form->show();
    for (int i = 0; i < 3; ++i)
        showPending();
    return form;
}

void startValues(TForm1&) {}

void threeColour(TForm1& form)
{
    form.ChrAb1Click();
}

void aperture(TForm1& form)
{
    form.ButtonBlendeClick();
}

void screenAndWindow(TForm1& form)
{
    form.MenuSchirm1Click();
    form.Fenster1Click();
}

void flagWithNewton(TForm1& form)
{
    form.DAbbildung->ui.AFahne->setChecked(true);
    form.DAbbildung->OKBtnClick();
    form.Newton1Click();
}

// Kept out of line, so that a profiler can count just the action.
[[gnu::noinline]] void clickFocalLength(TForm1& form, bool up)
{
    if (up)
        form.SpinBrennweiteUpClick();
    else
        form.SpinBrennweiteDownClick();
    showPending();
}

void timeScene(benchmark::State& state, QScreen* screen, const std::function<void(TForm1&)>& scene)
{
    const std::unique_ptr<TForm1> form = openOn(screen);
    scene(*form);
    showPending();
    bool up = true;
    for (auto _ : state) {
        clickFocalLength(*form, up);
        up = !up;
    }
}

void timeFloor(benchmark::State& state, QScreen* screen)
{
    const std::unique_ptr<TForm1> form = openOn(screen);
    platform::Canvas& canvas = form->ui.Image1->canvas();
    for (auto _ : state) {
        canvas.pen = {platform::clWhite, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
        canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
        canvas.Rectangle(0, 0, canvas.width(), canvas.height());
        showPending();
    }
}

void registerSize(int width, int height)
{
    QScreen* screen = screenOfSize(width, height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // A fixed count of actions, for a profiler that counts instructions.
    const int iterations = qEnvironmentVariableIntValue("LUMARIN_BENCH_ITERATIONS");
    const auto configure = [iterations](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime();
        if (iterations > 0)
            b->Iterations(iterations)->Repetitions(1);
        else
            b->MinTime(0.2);
    };
    configure(benchmark::RegisterBenchmark(("floor/" + size).c_str(), timeFloor, screen));
    const std::pair<const char*, std::function<void(TForm1&)>> scenes[] = {
        {"start", startValues},         {"three-colour", threeColour}, {"aperture", aperture},
        {"screen+window", screenAndWindow}, {"flag+Newton", flagWithNewton}};
    for (const auto& [name, scene] : scenes)
        configure(benchmark::RegisterBenchmark((std::string(name) + "/" + size).c_str(), timeScene, screen, scene));
}

// The offscreen platform warns on every window it cannot fit to its contents; that says
// nothing about the times, so it is left out of the report.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(dropPlatformNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerSize(1920, 1080);
    registerSize(3840, 2160);
    RedrawReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
