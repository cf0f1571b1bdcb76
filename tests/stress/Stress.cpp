/*
 * Starts the endurance run named on the command line, and gives the runs their means of forking
 * children and judging how they end. A failed requirement is an exception: in a child it becomes a
 * failing exit status, and in the parent it ends the run with the seed and the folder printed.
 */
#include "stress/Stress.h"

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <thread>

namespace {

/// Far longer than any child needs, even under the sanitizers on a busy machine.
constexpr unsigned HANG_SECONDS = 600;

} // namespace

void require(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

pid_t startChild(const std::function<void()>& work) {
    // Otherwise the child would inherit unflushed text and print it a second time.
    std::cout.flush();
    const pid_t child = fork();
    require(child >= 0, "cannot start a process");
    if (child == 0) {
        alarm(HANG_SECONDS);
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
        // Runs the exit handlers, where a leak checker can still fail the child, and keeps the
        // child from returning into the parent's code.
        std::exit(EXIT_SUCCESS);
    }
    return child;
}

// Blocks until the child ends, and reaps it. The status is 0 only after a normal exit with code 0,
// so a killed child counts as failed.
bool childSucceeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

void runChildren(int count, const std::function<void(int)>& work) {
    std::map<pid_t, int> running;
    std::string failed;
    for (int next = 0; next < count || !running.empty();) {
        // `hardware_concurrency()` may give 0, which would leave nothing started and nothing to
        // wait for.
        if (next < count && running.size() < std::max(1U, std::thread::hardware_concurrency())) {
            // The child keeps its own `next` from the moment of the fork, so counting on in the
            // parent does not change it.
            running[startChild([&] { work(next); })] = next;
            ++next;
        } else {
            int status = 0;
            // Takes whichever child ends first, so the process may have no other children at this
            // point.
            const int round = running.extract(wait(&status)).mapped();
            failed += status == 0 ? "" : " " + std::to_string(round) + (WIFSIGNALED(status) ? "(signal)" : "");
        }
    }
    require(failed.empty(), "rounds that failed:" + failed);
}

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const StressRun&)> kinds{
        {"random", playAtRandom}, {"kills", killWhileSaving}, {"damage", damageTheFiles}};
    std::string kind;
    StressRun run;
    CLI::App command("Endurance runs of the whole game.");
    command.add_option("kind", kind)->required()->check(CLI::IsMember(kinds));
    command.add_option("count", run.count, "Events, kills or damaged folders")->required()->check(CLI::PositiveNumber);
    command.add_option("--seed", run.seed);
    CLI11_PARSE(command, argc, argv);

    // The children's temporary folders go in here too, since one that is killed cannot tidy up.
    run.folder = std::filesystem::temp_directory_path() / ("kovrelandine-stress-" + std::to_string(getpid()));
    std::filesystem::create_directories(run.folder);
    // Must follow the making of the path above, since `temp_directory_path()` reads TMPDIR too.
    setenv("TMPDIR", run.folder.c_str(), 1);
    try {
        kinds.at(kind)(run);
    } catch (const std::exception& error) {
        std::cerr << kind << " with seed " << run.seed << ": " << error.what() << "\nThe files are in " << run.folder
                  << '\n';
        return EXIT_FAILURE;
    }
    std::filesystem::remove_all(run.folder);
}
