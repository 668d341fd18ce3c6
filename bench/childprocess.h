#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovella::bench {

/// A program that runs beside the benchmarks and is spoken to through its standard input and output. Its standard
/// error is ours. A process that writes to one that has ended gets an error, not SIGPIPE, once `main` ignores it.
class ChildProcess {
public:
    /// Starts `arguments[0]`, looked up on PATH, in `folder` when one is given. Throws std::system_error when it
    /// cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder = {});
    /// Closes the program's input, which tells it to end, and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes all of `bytes` to the program's input. Throws std::system_error when the program has ended.
    void write(std::string_view bytes);
    /// Writes the bytes of `values` as they lie in memory.
    void write(const std::vector<double>& values);
    /// The next line of the program's output, without its end; nothing once the program has closed its output.
    std::optional<std::string> readLine();

private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string unread_;
};

}  // namespace zovella::bench
