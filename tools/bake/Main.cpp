/*
 * Runs one bake from the command line and turns its outcome into an exit code: 0 without faults, 1
 * for faults or an exception, 2 for a wrong number of arguments.
 */
#include "bake/Bakery.h"
#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdio>

using namespace vetora;

namespace {

void ShowProgress(int done, int total, const std::string& name) {
    // Outside a terminal a line appears as each tenth is passed: with a total of 40, at 4, 8, 12
    // and so on.
    if (isatty(STDOUT_FILENO))
        fmt::print("\r\033[KBaking {}/{} {}{}", done, total, name, done == total ? "\n" : "");
    else if (done == total || done * 10 / total != (done - 1) * 10 / total)
        fmt::print("Baking {}/{}\n", done, total);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: vetora-bake PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::vector<std::string> faults = Bakery(argv[1], argv[2], AllBakers()).Bake(ShowProgress);
    for (const std::string& fault : faults)
        Log::Error("{}", fault);
    return faults.empty() ? 0 : 1;
} catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
    return 1;
}
