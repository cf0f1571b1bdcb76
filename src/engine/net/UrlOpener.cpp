#include "engine/net/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

namespace engine {
namespace {

UrlOpener::Launcher& customLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

void reportFailure(const std::string& url, const std::string& reason) {
    logError("Cannot open %s: %s.", url.c_str(), reason.c_str());
}

/// The browser outlives the game, so it gets none of its files, signal settings or terminal. Returns an error number.
int spawnOpener(std::string url, pid_t& child) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

/// May last as long as the browser, and longer than `main`: so it touches nothing but the main thread's queue.
void awaitOpener(pid_t child, const std::string& url) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        MainThread::post([url] { reportFailure(url, "xdg-open found no program that could show it"); });
    }
}

bool launchOnDesktop(const std::string& url) {
    pid_t child = 0;
    if (const int error = spawnOpener(url, child); error != 0) {
        reportFailure(url, std::string("xdg-open (from xdg-utils) did not start: ") + std::strerror(error));
        return false;
    }
    std::thread(awaitOpener, child, url).detach();
    return true;
}

} // namespace

bool UrlOpener::open(const std::string& url) {
    // Anything else the desktop would take for a file to run, or for an option.
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
        reportFailure(url, "it is no web or mail address");
        return false;
    }
    return customLauncher() ? customLauncher()(url) : launchOnDesktop(url);
}

void UrlOpener::setLauncher(Launcher launcher) {
    customLauncher() = std::move(launcher);
}

} // namespace engine
