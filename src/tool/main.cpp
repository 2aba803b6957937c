// tavuri-tool: the headless door to the model, for scripts and layout makers.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tool/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tavuri::tool::Run(args, std::cout, std::cerr);
}
