/*
 * Runs the game from the parsed options and returns the process's exit code: 1 if setup fails.
 */
#include "app/runner.hpp"

int main(int argc, char** argv) {
    vg::app::ParseOutcome parsed = vg::app::ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    vg::app::Runner runner(std::move(*parsed.options));
    if (!runner.Setup()) return 1;
    return runner.Run();
}
