// tavuri-tool: the headless door to the model, for scripts and layout makers.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tool/commands.h"
#ifdef TAVURI_HAVE_RENDER
#include "tool/render_command.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef TAVURI_HAVE_RENDER
    return tavuri::tool::Run(args, std::cout, std::cerr, tavuri::tool::RenderCommand);
#else
    return tavuri::tool::Run(args, std::cout, std::cerr);
#endif
}
