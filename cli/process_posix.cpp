/*
 * Implements the process layer with POSIX calls, except that the executable's path comes from the
 * proc file system. The running flag ties the child functions together: spawn sets it, and wait or
 * poll clears it once the child is reaped, after which the process id must not be used again.
 */
#ifndef _WIN32

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

#include "cli/process.h"

extern char** environ;

namespace kv3d::cli::process {

std::string selfPath() {
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(n));
}

bool spawn(const std::string& executable, const std::vector<std::string>& args, Child& child) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Without file actions or attributes the child inherits the standard streams. The argument
    // pointers refer to the caller's strings, which outlive this call.
    if (::posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    child.handle = pid;
    child.running = true;
    return true;
}

namespace {
// A child ended by a signal has no exit status and gives -1.
int statusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }
}  // namespace

int wait(Child& child) {
    if (!child.running) return -1;
    int raw = 0;
    pid_t r;
    do {
        r = ::waitpid(static_cast<pid_t>(child.handle), &raw, 0);
    } while (r < 0 && errno == EINTR);
    child.running = false;
    return r < 0 ? -1 : statusOf(raw);
}

bool poll(Child& child, int& status) {
    if (!child.running) return true;
    int raw = 0;
    const pid_t r = ::waitpid(static_cast<pid_t>(child.handle), &raw, WNOHANG);
    if (r == 0) return false;
    child.running = false;
    status = r < 0 ? -1 : statusOf(raw);
    return true;
}

bool lock(const std::string& path, bool exclusive, FileLock& lock) {
    if (lock.handle < 0) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        lock.handle = fd;
    }
    int r;
    do {
        // Blocks until granted. The lock belongs to this opening of the file, so workers that each
        // open it exclude one another.
        r = ::flock(static_cast<int>(lock.handle), exclusive ? LOCK_EX : LOCK_SH);
    } while (r < 0 && errno == EINTR);
    return r == 0;
}

void unlock(FileLock& lock) {
    if (lock.handle >= 0) ::flock(static_cast<int>(lock.handle), LOCK_UN);
}

void close(FileLock& lock) {
    if (lock.handle < 0) return;
    ::close(static_cast<int>(lock.handle));
    lock.handle = -1;
}

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void pause(int milliseconds) {
    timespec t{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    // An interrupted sleep leaves the remaining time in t, so the loop sleeps only the rest.
    while (::nanosleep(&t, &t) < 0 && errno == EINTR) {
    }
}

}  // namespace kv3d::cli::process

#endif
