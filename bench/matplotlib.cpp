// matplotlib, in a Python process that draws each chart on request and measures itself, so that neither starting
// Python nor passing the data is counted.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/childprocess.h"
#include "bench/peers.h"

namespace zovella::bench {
namespace {

/// The interpreters tried in turn: the one on PATH, then the system's, for which Debian packages matplotlib.
constexpr const char* kInterpreters[] = {"python3", "/usr/bin/python3"};

class MatplotlibProcess {
public:
    static constexpr std::string_view kReady = "ready ";

    /// Starts the script with `interpreter`, and gives nothing when that can't import matplotlib.
    static std::unique_ptr<MatplotlibProcess> start(const char* interpreter) {
        try {
            auto process = std::make_unique<MatplotlibProcess>(interpreter);
            const auto greeting = process->child_.readLine();
            if (greeting && greeting->starts_with(kReady)) {
                process->version_ = greeting->substr(kReady.size());
                return process;
            }
        } catch (const std::system_error&) {
        }
        return nullptr;
    }

    explicit MatplotlibProcess(const char* interpreter) : child_({interpreter, ZOVELLA_MATPLOTLIB_SCRIPT}) {}

    /// Hands the chart's data over, once for all the runs of its benchmark.
    void load(Chart chart) {
        if (loaded_ == chart) return;
        const std::vector<std::vector<double>> data = dataOf(chart);
        std::string request = "load ";
        request += nameOf(chart);
        for (const std::vector<double>& values : data) request.append(" ").append(std::to_string(values.size()));
        child_.write(request.append("\n"));
        for (const std::vector<double>& values : data) child_.write(values);
        expectLine();
        loaded_ = chart;
    }

    const std::string& version() const { return version_; }

    double draw() {
        child_.write("draw\n");
        return std::stod(expectLine());
    }

private:
    std::string expectLine() {
        auto line = child_.readLine();
        if (!line) throw std::runtime_error("matplotlib's process ended; its error is above");
        return *line;
    }

    ChildProcess child_;
    std::string version_;
    std::optional<Chart> loaded_;
};

}  // namespace

PeerStatus registerMatplotlib() {
    std::shared_ptr<MatplotlibProcess> process;
    for (const char* interpreter : kInterpreters)
        if ((process = MatplotlibProcess::start(interpreter))) break;
    if (!process) return {"matplotlib", {}, "no python3 could import it (Debian's package is python3-matplotlib)"};

    for (const Chart chart : kCharts)
        registerSelfMeasured(chart, "matplotlib", [process, chart] {
            process->load(chart);
            return process->draw();
        });
    return {"matplotlib", process->version(), {}};
}

}  // namespace zovella::bench
