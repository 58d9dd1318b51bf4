/*
 * Runs the program on TForm1 through runProgram, whose result becomes the exit code.
 */
#include "thinlens/Main2.h"

#include "common/ProgramMain.h"

int main(int argc, char** argv)
{
    return common::runProgram<thinlens::TForm1>(argc, argv, QStringLiteral("Zodid Iruvez"));
}
