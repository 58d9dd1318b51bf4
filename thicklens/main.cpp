/*
 * Starts the program with TForm1 as its window and returns the runner's exit code.
 */
#include "thicklens/Main1.h"

#include "common/ProgramMain.h"

int main(int argc, char** argv)
{
    return common::runProgram<thicklens::TForm1>(argc, argv, QStringLiteral("Zaviv Ivozez"));
}
