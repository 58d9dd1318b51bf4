#include "SceneTiming.h"

#include "platform/Canvas.h"
#include "platform/Image.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

namespace benchmarking {

namespace {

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

Window openOn(const WindowMaker& open, QScreen* screen)
{
    Window form = open(screen);
    form->show();
    for (int i = 0; i < 3; ++i)
        showPending();
    return form;
}

// Kept out of line, so that a profiler can count just the action.
[[gnu::noinline]] void actOnce(const TimedScene& scene, common::TemplateForm& form, bool up)
{
    scene.act(form, up);
    showPending();
}

void timeScene(benchmark::State& state, const WindowMaker& open, QScreen* screen, const TimedScene& scene)
{
    const Window form = openOn(open, screen);
    scene.setUp(*form);
    showPending();
    bool up = true;
    for (auto _ : state) {
        actOnce(scene, *form, up);
        up = !up;
    }
}

// What Qt painted while it watched, widget by widget, apart from one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget* ignored) : ignored_(ignored) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    const std::map<QWidget*, QRegion>& painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget != ignored_)
            painted_[widget] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    const QWidget* ignored_;
    std::map<QWidget*, QRegion> painted_;
};

// What an action costs that draws nothing on the bench: the fields, labels and other windows
// the scene's action makes Qt paint (watched over one click up and one down), painted again.
void timeRepaints(benchmark::State& state, const WindowMaker& open, QScreen* screen, const TimedScene& scene)
{
    const Window form = openOn(open, screen);
    scene.setUp(*form);
    showPending();
    std::map<QWidget*, QRegion> painted;
    {
        const PaintWatch watch(form->Image1());
        actOnce(scene, *form, true);
        actOnce(scene, *form, false);
        painted = watch.painted();
    }
    for (auto _ : state) {
        for (const auto& [widget, region] : painted)
            widget->update(region);
        showPending();
    }
}

void timeFloor(benchmark::State& state, const WindowMaker& open, QScreen* screen)
{
    const Window form = openOn(open, screen);
    platform::Canvas& canvas = form->Image1()->canvas();
    for (auto _ : state) {
        canvas.pen = {platform::clWhite, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
        canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
        canvas.Rectangle(0, 0, canvas.width(), canvas.height());
        showPending();
    }
}

// A flood fill over the whole of a white bench, and the bench shown; the brush takes turns
// between two colours, so that no fill repeats the one before and is skipped.
void timeBenchFill(benchmark::State& state, const WindowMaker& open, QScreen* screen)
{
    const Window form = openOn(open, screen);
    platform::Canvas& canvas = form->Image1()->canvas();
    canvas.pen = {platform::clWhite, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
    canvas.Rectangle(0, 0, canvas.width(), canvas.height());
    showPending();
    bool silver = true;
    for (auto _ : state) {
        canvas.brush.color = silver ? platform::clSilver : platform::clWhite;
        canvas.FloodFill(0, 0, platform::clBlack, platform::FillStyle::Border);
        showPending();
        silver = !silver;
    }
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime();
    // A fixed count of actions, for a profiler that counts instructions.
    const int iterations = qEnvironmentVariableIntValue("LUMARIN_BENCH_ITERATIONS");
    if (iterations > 0)
        b->Iterations(iterations)->Repetitions(1);
    else
        b->MinTime(0.2);
}

void registerSize(const std::string& program, const WindowMaker& open, const std::vector<TimedScene>& scenes,
                  int width, int height)
{
    QScreen* screen = screenOfSize(width, height);
    const std::string size = "/" + std::to_string(width) + "x" + std::to_string(height);
    configure(benchmark::RegisterBenchmark((program + "/floor" + size).c_str(), timeFloor, open, screen));
    configure(benchmark::RegisterBenchmark((program + "/flood-fill" + size).c_str(), timeBenchFill, open, screen));
    for (const TimedScene& scene : scenes)
        configure(benchmark::RegisterBenchmark((program + "/" + scene.name + size).c_str(), timeScene, open, screen,
                                               scene));
    for (const TimedScene& scene : scenes)
        configure(benchmark::RegisterBenchmark((program + "/" + scene.name + " repaints only" + size).c_str(),
                                               timeRepaints, open, screen, scene));
}

// The offscreen platform warns on every window it cannot fit to its contents or raise; that
// says nothing about the times, so it is left out of the report.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")) || message.contains(QStringLiteral("raise()")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int RunScenes(int argc, char** argv, const std::string& program, const WindowMaker& open,
              const std::vector<TimedScene>& scenes)
{
    qInstallMessageHandler(dropPlatformNotes);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerSize(program, open, scenes, 1920, 1080);
    registerSize(program, open, scenes, 3840, 2160);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchmarking
