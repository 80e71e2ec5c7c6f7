// What kv3d-convert needs of the system beyond the library's own layer: its own
// executable, worker processes, a lock shared by the workers of a batch,
// interrupts, and whether standard error is a terminal. process_posix.cpp and process_win32.cpp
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
// On Windows every child is put in one job object that kills it when this process
// ends, however it ends.
bool spawn(const std::string& executable, const std::vector<std::string>& args, Child& child);
// Waits for the child and returns its exit status (-1 when it did not exit normally).
int wait(Child& child);
// True when the child has ended (its status then in `status`); does not block.
bool poll(Child& child, int& status);
// Asks a running child to stop after the input it is converting (POSIX: SIGTERM;
// on Windows nothing: the workers share the console and see its Ctrl-C themselves).
void askToStop(const Child& child);
// Ends a running child at once.
void kill(const Child& child);
// The process id of a child started by spawn, and of this process.
long idOf(const Child& child);
long selfId();

// Interrupts: SIGINT and SIGTERM (Ctrl-C and Ctrl-Break on Windows). After
// catchInterrupts, an interrupt no longer ends the process: the handler only notes
// it and wakes waitForEvent; the process looks at interruption() when it can stop
// cleanly. A signal that was ignored when the process started stays ignored.
void catchInterrupts();
// The first interrupt caught (its signal number; on Windows the console event
// plus one), 0 when none.
int interruption();
// How many interrupts have been caught.
int interruptCount();
// The exit status of a process ended by `interrupt`: 128 + the signal on POSIX,
// STATUS_CONTROL_C_EXIT on Windows.
int interruptedStatus(int interrupt);
// Blocks for at most `milliseconds`, returning early when one of `children` ends
// or an interrupt is caught.
void waitForEvent(const std::vector<Child>& children, int milliseconds);

// In a worker: ties its life to the parent whose id is `parentId` (Linux: the
// parent's death sends it SIGTERM). False when that parent is already gone.
bool stayWithParent(long parentId);
// In a worker: true when the process `parentId` that started it is gone.
bool parentGone(long parentId);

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
