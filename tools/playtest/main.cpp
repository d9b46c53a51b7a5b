/*
 * Passes the command line to RunPlaytest, whose result becomes the exit code.
 */
#include "playtest/playtest.h"

int main(int argc, char** argv) { return holdout::RunPlaytest(argc, argv); }
