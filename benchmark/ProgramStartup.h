#pragma once

#include "common/ProgramMain.h"

#include <QCoreApplication>

namespace benchmarking {

// Ends the process once the main window's bench ("Image1") has first been shown with a
// drawing on it: the first paint handler's axis, or whatever lies over it, on its middle row.
void ExitWhenBenchShown();

// A program's start as its program block makes it, up to its bench first shown drawn.
template <class MainWindow>
int RunUntilBenchShown(int argc, char** argv, const QString& title)
{
    qAddPreRoutine(ExitWhenBenchShown);
    return common::runProgram<MainWindow>(argc, argv, title);
}

} // namespace benchmarking
