/*
 * Passes the command line to RunMensoray, whose result becomes the exit code.
 */
#include "converter/Entry.h"

int main(int argc, char **argv)
{
    return RunMensoray(argc, argv);
}
