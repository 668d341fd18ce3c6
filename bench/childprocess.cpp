/*
 * Starts a program with its standard input and output tied to two pipes, and exchanges bytes and
 * lines with it. The constructor keeps one end of each pipe and lets the program's ends close, and
 * the destructor hangs up before it waits. Text read past a line's end stays in a buffer for the
 * next call.
 */
#include "bench/childprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

extern char** environ;

namespace zovella::bench {
namespace {

// Takes the error number as an argument because posix_spawnp returns its error, while the other
// calls here leave theirs in errno.
[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

/// A pipe whose ends are closed in programs that this one starts, unless they are made a standard stream there.
struct Pipe {
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0) fail(errno, "pipe");
    }
    // A released end is -1 and is skipped, so its new owner's descriptor isn't closed here.
    ~Pipe() {
        for (const int end : ends)
            if (end >= 0) close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    /// Hands one end over to the caller, who then closes it.
    int release(int which) { return std::exchange(ends[which], -1); }

    int ends[2] = {-1, -1};
};

constexpr int kReadEnd = 0, kWriteEnd = 1;

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    Pipe toChild, fromChild;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 don't carry O_CLOEXEC, so they alone survive in the program. If it
    // also kept the write end of its own input, it would never see that input end.
    posix_spawn_file_actions_adddup2(&actions, toChild.ends[kReadEnd], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild.ends[kWriteEnd], STDOUT_FILENO);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A throw here closes all four pipe ends through the Pipe destructors; ~ChildProcess doesn't
    // run for an object whose constructor threw.
    if (error != 0) fail(error, arguments[0]);

    input_ = toChild.release(kWriteEnd);
    output_ = fromChild.release(kReadEnd);
}

ChildProcess::~ChildProcess() {
    // Both pipes close before the wait, as a program blocked on reading or on a full output pipe
    // would otherwise never end.
    close(input_);
    close(output_);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

void ChildProcess::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(input_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(errno, errno == EPIPE ? "the peer's process has ended" : "writing to a peer");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ChildProcess::write(const std::vector<double>& values) {
    write(std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double)));
}

std::optional<std::string> ChildProcess::readLine() {
    for (;;) {
        // If one read brings "a\nb\n", this call returns "a" and the next finds "b" here without
        // reading. Text without a final newline is never returned.
        if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        unread_.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace zovella::bench
