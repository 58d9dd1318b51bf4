#include "ProgramStartup.h"

#include "thinlens/Main2.h"

// The thin-lens program's start, up to its bench first shown drawn.
int main(int argc, char** argv)
{
    return benchmarking::RunUntilBenchShown<thinlens::TForm1>(argc, argv, QStringLiteral("Zodid Iruvez"));
}
