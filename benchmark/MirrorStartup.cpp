#include "ProgramStartup.h"

#include "mirror/Main4.h"

// The mirror program's start, up to its bench first shown drawn.
int main(int argc, char** argv)
{
    return benchmarking::RunUntilBenchShown<mirror::TForm1>(argc, argv, QStringLiteral("Daduzed"));
}
