#pragma once

#include "common/TemplateForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QScreen;

namespace benchmarking {

// One scene of a program's bench: what brings a freshly shown window into it, and the user
// action timed there, made up and down in turn.
template <class Form>
struct Scene {
    const char* name;
    void (*setUp)(Form&);
    void (*act)(Form&, bool up);
};

// A scene apart from its program's window type.
struct TimedScene {
    std::string name;
    std::function<void(common::TemplateForm&)> setUp;
    std::function<void(common::TemplateForm&, bool up)> act;
};

// A program's main window, deleted as what it is.
using Window = std::unique_ptr<common::TemplateForm, void (*)(common::TemplateForm*)>;
using WindowMaker = std::function<Window(QScreen*)>;

// Times one action at a time end to end on the real main window, made on an offscreen screen
// of 1920 × 1080 and one of 3840 × 2160: the handler with everything it draws, up to the bench
// shown again. Beside the scenes run the floor, the least any action costs: the bench filled
// white once and shown; the flood fill of a whole white bench, shown; and for each scene what
// its action makes Qt paint apart from the bench, painted again ("<scene> repaints only").
// Benchmarks are named "<program>/<scene>/<size>"; LUMARIN_BENCH_ITERATIONS=n fixes the count
// of actions, for a profiler that counts instructions. Makes the application, runs what the
// command line selects, and returns the exit code of main.
int RunScenes(int argc, char** argv, const std::string& program, const WindowMaker& open,
              const std::vector<TimedScene>& scenes);

template <class Form>
int RunScenes(int argc, char** argv, const std::string& program, const std::vector<Scene<Form>>& scenes)
{
    std::vector<TimedScene> timed;
    for (const Scene<Form>& scene : scenes) {
        const auto setUp = [setUp = scene.setUp](common::TemplateForm& form) { setUp(static_cast<Form&>(form)); };
        const auto act = [act = scene.act](common::TemplateForm& form, bool up) { act(static_cast<Form&>(form), up); };
        timed.push_back({scene.name, setUp, act});
    }
    const WindowMaker open = [](QScreen* screen) {
        return Window(new Form(screen), [](common::TemplateForm* form) { delete static_cast<Form*>(form); });
    };
    return RunScenes(argc, argv, program, open, timed);
}

} // namespace benchmarking
