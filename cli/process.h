// What kv3d-convert needs of the system beyond the library's own layer: its own
// executable, worker processes, a lock shared by the workers of a batch, and
// whether standard error is a terminal. process_posix.cpp and process_win32.cpp
// implement it; each compiles only on its own system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv3d::cli::process {

// The full path of the running executable; empty when unknown.
std::string selfPath();

struct Child {
    std::intptr_t handle = 0;  // process id or process handle
    bool running = false;
};

// Starts `executable` with `args` (not through a shell); false when it cannot start.
bool spawn(const std::string& executable, const std::vector<std::string>& args, Child& child);
// Waits for the child and returns its exit status (-1 when it did not exit normally).
int wait(Child& child);
// True when the child has ended (its status then in `status`); does not block.
bool poll(Child& child, int& status);

// A lock on a file that the workers of one batch share: held shared by ordinary
// conversions and exclusive by those that write beside other inputs' outputs.
// The file stays open between holds: `lock` opens it the first time, `unlock`
// releases the hold, `close` closes the file.
struct FileLock {
    std::intptr_t handle = -1;
};
bool lock(const std::string& path, bool exclusive, FileLock& lock);
void unlock(FileLock& lock);
void close(FileLock& lock);

bool standardErrorIsTerminal();
// Sleeps for about `milliseconds`.
void pause(int milliseconds);

}  // namespace kv3d::cli::process
