#ifdef _WIN32

#include <windows.h>
#include <io.h>

#include <cstdio>

#include "cli/process.h"

namespace kv3d::cli::process {

namespace {

std::wstring widen(const std::string& text) {
    // The conversion call fails for a length of zero, so empty text returns early. With an
    // explicit length no terminator is counted, and n is the exact size of the result.
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

// Quotes one argument the way the C runtime's command-line parser reads it back.
void appendQuoted(std::wstring& line, const std::wstring& arg) {
    // An empty argument must be written as a pair of quotes, or it would vanish from the command
    // line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        // Backslashes at the end stand before the closing quote, so they are doubled; a single one
        // would escape that quote and join the next argument to this one.
        if (i == arg.size()) {
            line.append(backslashes * 2, L'\\');
            break;
        }
        // Before a quote the run is doubled and one more escapes the quote: one backslash and a
        // quote become three backslashes and a quote. Before other characters backslashes are
        // literal and stay as they are.
        if (arg[i] == L'"') {
            line.append(backslashes * 2 + 1, L'\\');
            line += L'"';
        } else {
            line.append(backslashes, L'\\');
            line += arg[i];
        }
    }
    line += L'"';
}

// The job object of this process's workers: it kills them when its last handle
// closes, which the system does when this process ends, however it ends. Null
// when it cannot be made (the workers then only stop at Ctrl-C).
HANDLE workerJob() {
    static HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (!made) return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            CloseHandle(made);
            return HANDLE(nullptr);
        }
        return made;
    }();
    return job;
}

volatile LONG caughtEvent = 0;
volatile LONG caughtCount = 0;
HANDLE interruptEvent = nullptr;

// Runs on a thread of its own that the system starts for the console event.
BOOL WINAPI onConsoleEvent(DWORD type) {
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
    InterlockedCompareExchange(&caughtEvent, static_cast<LONG>(type) + 1, 0);
    InterlockedIncrement(&caughtCount);
    if (interruptEvent) SetEvent(interruptEvent);
    return TRUE;
}

}  // namespace

std::string selfPath() {
    std::wstring buffer(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A path that does not fit is cut and reported with the full buffer size, so that counts as
    // unknown too.
    if (n == 0 || n >= buffer.size()) return std::string();
    buffer.resize(n);
    return narrow(buffer);
}

bool spawn(const std::string& executable, const std::vector<std::string>& args, Child& child) {
    const std::wstring exe = widen(executable);
    std::wstring line;
    appendQuoted(line, exe);
    for (const std::string& arg : args) {
        line += L' ';
        appendQuoted(line, widen(arg));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Started suspended and put in the job before it runs a single instruction.
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &info))
        return false;
    if (HANDLE job = workerJob()) AssignProcessToJobObject(job, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    child.handle = reinterpret_cast<std::intptr_t>(info.hProcess);
    child.running = true;
    return true;
}

namespace {
// Call this only once the process has ended, and once per child, since it closes the handle.
int finish(Child& child) {
    HANDLE process = reinterpret_cast<HANDLE>(child.handle);
    DWORD code = 0;
    const bool ok = GetExitCodeProcess(process, &code) != 0;
    CloseHandle(process);
    child.running = false;
    return ok ? static_cast<int>(code) : -1;
}
}  // namespace

int wait(Child& child) {
    if (!child.running) return -1;
    WaitForSingleObject(reinterpret_cast<HANDLE>(child.handle), INFINITE);
    return finish(child);
}

bool poll(Child& child, int& status) {
    if (!child.running) return true;
    if (WaitForSingleObject(reinterpret_cast<HANDLE>(child.handle), 0) != WAIT_OBJECT_0) return false;
    status = finish(child);
    return true;
}

void askToStop(const Child&) {}

void kill(const Child& child) {
    if (child.running) TerminateProcess(reinterpret_cast<HANDLE>(child.handle), STATUS_CONTROL_C_EXIT);
}

long idOf(const Child& child) {
    return static_cast<long>(GetProcessId(reinterpret_cast<HANDLE>(child.handle)));
}

long selfId() { return static_cast<long>(GetCurrentProcessId()); }

void catchInterrupts() {
    if (!interruptEvent) interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

int interruption() { return static_cast<int>(InterlockedCompareExchange(&caughtEvent, 0, 0)); }

int interruptCount() { return static_cast<int>(InterlockedCompareExchange(&caughtCount, 0, 0)); }

int interruptedStatus(int) { return static_cast<int>(STATUS_CONTROL_C_EXIT); }

void waitForEvent(const std::vector<Child>& children, int milliseconds) {
    std::vector<HANDLE> handles;
    if (interruptEvent && interruption() == 0) handles.push_back(interruptEvent);
    for (const Child& child : children)
        if (child.running && handles.size() < MAXIMUM_WAIT_OBJECTS)
            handles.push_back(reinterpret_cast<HANDLE>(child.handle));
    if (handles.empty()) {
        Sleep(static_cast<DWORD>(milliseconds));
        return;
    }
    WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE,
                           static_cast<DWORD>(milliseconds));
}

// The job object ends a worker with its parent; nothing to ask here.
bool stayWithParent(long parentId) { return !parentGone(parentId); }

bool parentGone(long parentId) {
    HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(parentId));
    if (!parent) return true;
    const bool gone = WaitForSingleObject(parent, 0) == WAIT_OBJECT_0;
    CloseHandle(parent);
    return gone;
}

bool lock(const std::string& path, bool exclusive, FileLock& lock) {
    if (lock.handle == -1) {
        // The sharing flags let the other workers open the same file while this handle stays open.
        HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        lock.handle = reinterpret_cast<std::intptr_t>(file);
    }
    // The zeroed structure places the range at offset 0. The byte need not exist, so an empty file
    // can be locked. Without the fail-immediately flag the call waits for its turn.
    OVERLAPPED at{};
    return LockFileEx(reinterpret_cast<HANDLE>(lock.handle), exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1,
                      0, &at) != 0;
}

void unlock(FileLock& lock) {
    if (lock.handle == -1) return;
    OVERLAPPED at{};
    // The range has to be the one that was locked: one byte at offset 0.
    UnlockFileEx(reinterpret_cast<HANDLE>(lock.handle), 0, 1, 0, &at);
}

void close(FileLock& lock) {
    if (lock.handle == -1) return;
    CloseHandle(reinterpret_cast<HANDLE>(lock.handle));
    lock.handle = -1;
}

bool standardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

void pause(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace kv3d::cli::process

#endif
