/*
 * Runs the solver tool, choosing the language first so even usage errors can be translated.
 */
#include <iostream>

#include "GameLanguage.h"
#include "SolveTool.h"
#include "ToolWords.h"

int main(int argc, char** argv) {
    tarlen::tools::UseLanguage(CommandLineLanguages());
    return tarlen::tools::RunSolveTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
