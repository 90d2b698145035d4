/*
 * Spawns programs as child processes and keeps their pids in children_ until they have ended.
 * Launch collects finished children, prepares arguments, file actions and signal attributes,
 * spawns, and stores the new pid. Nothing here runs in the background: an ended child stays a
 * zombie until the next launch, ReapFinished call or destruction.
 */
#include "platform/url_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace korvallo {

std::vector<std::string> OpenerCommand(std::string_view address) {
    return {"xdg-open", std::string(address)};
}

ProcessLauncher::~ProcessLauncher() {
    ReapFinished();
}

bool ProcessLauncher::Launch(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) {
        return false;
    }
    ReapFinished();
    // posix_spawnp wants a null-terminated array of char pointers; these borrow argv's strings, so
    // argv must stay unchanged until the spawn returns.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&files) != 0) {
        return false;
    }
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&files);
        return false;
    }
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The child starts with no blocked signals and default handlers, whatever ours are.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // The error number comes back as the return value, 0 meaning a child exists and pid is set.
    const int failed = posix_spawnp(&pid, args.front(), &files, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        return false;
    }
    children_.push_back(pid);
    return true;
}

void ProcessLauncher::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running, so only that result keeps the pid
        // listed.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // Someone else may have collected it (done < 0); it is gone either way.
        return done != 0;
    });
}

}  // namespace korvallo
