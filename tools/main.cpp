/*
 * Passes the arguments after the program name to RunSolveTool and returns its status.
 */
#include <iostream>

#include "SolveTool.h"

int main(int argc, char** argv) {
    return tarlen::tools::RunSolveTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
