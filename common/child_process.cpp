/*
 * Runs a program with standard input from /dev/null and its output and error streams piped back,
 * reads both pipes in one poll loop until the child closes them, then waits for it to exit. Both
 * pipes are close-on-exec, so the child keeps only the copies duplicated onto descriptors 1 and 2.
 * The parent closes its write ends straight after spawning, so its reads see end of file once the
 * child closes its streams.
 */
#include "common/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace {

constexpr size_t kMaxErrBytes = 4096;

// Closes whichever ends were opened; -1 marks an end never made.
void closeBoth(int fds[2]) {
    if (fds[0] >= 0) close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
}

// Reads both pipes until the child closes them; output beyond `maxBytes` is drained and dropped.
void collect(int outFd, int errFd, size_t maxBytes, ChildOutput& result, bool& tooMuch) {
    // A timeout of -1 makes poll block until either pipe has data or closes, and poll skips an
    // entry whose descriptor is set to -1.
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            // End of file or an error other than an interruption retires that pipe.
            if (n <= 0) {
                fds[i].fd = -1;
                --open;
                continue;
            }
            std::string& into = i == 0 ? result.out : result.err;
            const size_t limit = i == 0 ? maxBytes : kMaxErrBytes;
            // Data past the cap is still read and dropped, so the child never blocks on a full
            // pipe; with a cap of 10, 8 bytes held and 5 read, 2 are kept and, on standard output,
            // tooMuch is set.
            const size_t room = into.size() < limit ? limit - into.size() : 0;
            into.append(buf, std::min(room, static_cast<size_t>(n)));
            if (i == 0 && static_cast<size_t>(n) > room) tooMuch = true;
        }
    }
}

}  // namespace

ChildOutput RunProgram(const std::vector<std::string>& argv, size_t maxBytes) {
    ChildOutput result;
    if (argv.empty()) {
        result.error = "no program named";
        return result;
    }
    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    // If either pipe fails, both are closed; the -1 initial values mark ends that were never made.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        result.error = std::strerror(errno);
        closeBoth(outPipe), closeBoth(errPipe);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends whether or not the spawn worked.
    close(outPipe[1]), close(errPipe[1]);
    if (spawned != 0) {
        result.error = argv[0] + ": " + std::strerror(spawned);
        close(outPipe[0]), close(errPipe[0]);
        return result;
    }
    result.started = true;
    bool tooMuch = false;
    collect(outPipe[0], errPipe[0], maxBytes, result, tooMuch);
    close(outPipe[0]), close(errPipe[0]);
    int wstatus = 0;
    // Retries waitpid when a signal interrupts it.
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    // maxBytes >> 20 counts whole megabytes, so a cap under 1 MB is reported as 0 MB.
    if (tooMuch) result.error = "wrote more than " + std::to_string(maxBytes >> 20) + " MB";
    return result;
}
