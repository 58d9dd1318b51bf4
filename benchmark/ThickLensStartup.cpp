#include "ProgramStartup.h"

#include "thicklens/Main1.h"

// The thick-lens program's start, up to its bench first shown drawn.
int main(int argc, char** argv)
{
    return benchmarking::RunUntilBenchShown<thicklens::TForm1>(argc, argv, QStringLiteral("Zaviv Ivozez"));
}
