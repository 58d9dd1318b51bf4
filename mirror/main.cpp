/*
 * Runs the program with TForm1 and returns runProgram's result as exit code.
 */
#include "mirror/Main4.h"

#include "common/ProgramMain.h"

int main(int argc, char** argv)
{
    return common::runProgram<mirror::TForm1>(argc, argv, QStringLiteral("Daduzed"));
}
