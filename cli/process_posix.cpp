#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <climits>
#include <csignal>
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

void askToStop(const Child& child) {
    if (child.running) ::kill(static_cast<pid_t>(child.handle), SIGTERM);
}

void kill(const Child& child) {
    if (child.running) ::kill(static_cast<pid_t>(child.handle), SIGKILL);
}

long idOf(const Child& child) { return static_cast<long>(child.handle); }

long selfId() { return static_cast<long>(::getpid()); }

namespace {

volatile std::sig_atomic_t caughtSignal = 0;
volatile std::sig_atomic_t caughtCount = 0;
// The self-pipe: a byte is written on every signal caught (SIGCHLD included), so
// that waitForEvent wakes whenever it arrives, even between two looks.
int wakeRead = -1;
int wakeWrite = -1;

extern "C" void onSignal(int signal) {
    const int saved = errno;
    if (signal != SIGCHLD) {
        if (caughtSignal == 0) caughtSignal = signal;
        caughtCount = caughtCount + 1;
    }
    if (wakeWrite >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &byte, 1);
    }
    errno = saved;
}

bool makeWakePipe() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    for (int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    wakeRead = fds[0];
    wakeWrite = fds[1];
    return true;
}

void handle(int signal, bool unlessIgnored) {
    struct sigaction old {};
    if (unlessIgnored && ::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigfillset(&action.sa_mask);
    // Restarted system calls keep standard output and the library's own reads and
    // writes whole; the wait loop wakes through the self-pipe instead.
    action.sa_flags = SA_RESTART | (signal == SIGCHLD ? SA_NOCLDSTOP : 0);
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void catchInterrupts() {
    if (wakeRead < 0) makeWakePipe();
    handle(SIGINT, true);
    handle(SIGTERM, true);
    handle(SIGCHLD, false);
}

int interruption() { return caughtSignal; }

int interruptCount() { return caughtCount; }

int interruptedStatus(int interrupt) { return 128 + interrupt; }

void waitForEvent(const std::vector<Child>&, int milliseconds) {
    if (wakeRead < 0) {
        pause(milliseconds);
        return;
    }
    pollfd wake{wakeRead, POLLIN, 0};
    ::poll(&wake, 1, milliseconds);  // EINTR is as good as a byte
    char drain[64];
    while (::read(wakeRead, drain, sizeof drain) > 0) {
    }
}

bool stayWithParent(long parentId) {
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    // The parent may have gone before the request took effect.
    return !parentGone(parentId);
}

bool parentGone(long parentId) { return static_cast<long>(::getppid()) != parentId; }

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
