/*
 * Hands the process arguments to RunMain and returns its exit code.
 */
#include "app/run.h"

int main(int argc, char** argv) {
    return korvallo::RunMain(argc, argv);
}
