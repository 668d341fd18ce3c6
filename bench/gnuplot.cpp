// gnuplot, in one session that draws each chart on request and measures itself, so that its start is not counted.
// gnuplot keeps no binary data between plots, so it reads a chart's data at each plot from a file that is written once
// and stays in the page cache.

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "bench/childprocess.h"
#include "bench/peers.h"

namespace zovella::bench {
namespace {

/// The commands that draw one chart after its title and grid are set.
struct GnuplotChart {
    Chart chart;
    bool isXY;
    std::string_view commands;
};

// DATA stands for the data file with its binary format.
constexpr GnuplotChart kGnuplotCharts[] = {
    {Chart::kLine, true,
     "set key left top box opaque\n"
     "plot for [i=1:3] DATA using 0:i with lines lw 2 title sprintf('Series %d', i - 1)\n"},
    {Chart::kBar, true,
     "set key left top box opaque\n"
     "set style fill solid border -1\n"
     "set boxwidth 0.25\n"
     "set yrange [0:*]\n"
     "plot for [i=1:3] DATA using ($0 + (i - 1) * 0.25):i with boxes title sprintf('Series %d', i - 1)\n"},
    {Chart::kLine1m, true, "plot DATA using 0:1 with lines lw 1 notitle\n"},
    // Its points have no edge of their own, so the edges are drawn over them.
    {Chart::kScatter100k, true,
     "plot DATA using 1:2 with points pt 7 ps 0.5 lc rgb '#CC3333' notitle, "
     "DATA using 1:2 with points pt 6 ps 0.5 lc rgb 'black' notitle\n"},
    {Chart::kSurface, false,
     "set pm3d lighting\n"
     "set palette rgb 33,13,10\n"
     "splot DATA with pm3d notitle\n"},
};

/// A new folder of its own for temporary files, removed with what it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "zovella-bench-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class GnuplotSession {
public:
    GnuplotSession() : child_({"gnuplot"}, folder_.path()) {
        child_.write("set terminal pngcairo size " + std::to_string(kWidth) + "," + std::to_string(kHeight) +
                     "\nset print '-'\nprint sprintf('%g.%s %d %s', GPVAL_VERSION, GPVAL_PATCHLEVEL, GPVAL_ERRNO, "
                     "GPVAL_ERRMSG)\n");
        std::istringstream answer(expectLine());
        int error = 0;
        answer >> version_ >> error;
        if (error != 0) throw std::runtime_error("its pngcairo terminal did not start");
    }

    const std::string& version() const { return version_; }

    /// Writes the chart's data file, once for all the runs of its benchmark.
    void load(const GnuplotChart& chart) {
        if (loaded_ == chart.chart) return;
        const std::vector<std::vector<double>> data = dataOf(chart.chart);
        std::ofstream file(folder_.path() / "data", std::ios::binary | std::ios::trunc);
        std::string format;
        if (chart.chart == Chart::kSurface) {
            const std::vector<double>& x = data[0];
            const std::vector<double>& y = data[1];
            writeDoubles(file, data[2]);
            format = "array=(" + std::to_string(x.size()) + "," + std::to_string(y.size()) + ") origin=(" +
                     std::to_string(x.front()) + "," + std::to_string(y.front()) +
                     ",0) dx=" + std::to_string(x[1] - x[0]) + " dy=" + std::to_string(y[1] - y[0]) +
                     " format='%double'";
        } else {
            // One record for each point, with a field for each series.
            std::vector<double> records;
            for (std::size_t i = 0; i < data[0].size(); ++i)
                for (const std::vector<double>& series : data) records.push_back(series[i]);
            writeDoubles(file, records);
            format = "format='%" + std::to_string(data.size()) + "double'";
        }
        if (!file.flush()) throw std::runtime_error("could not write its data file");
        commands_ = drawingCommands(chart, "'data' binary " + format);
        loaded_ = chart.chart;
    }

    double draw() {
        child_.write(commands_);
        std::istringstream answer(expectLine());
        double seconds = 0;
        int error = 0;
        answer >> seconds >> error;
        if (error != 0) {
            std::string message;
            std::getline(answer >> std::ws, message);
            throw std::runtime_error(message);
        }
        return seconds;
    }

private:
    static void writeDoubles(std::ofstream& file, const std::vector<double>& values) {
        file.write(reinterpret_cast<const char*>(values.data()),
                   static_cast<std::streamsize>(values.size() * sizeof(double)));
    }

    // The clock starts before the chart is set up, and stops when its file is closed.
    static std::string drawingCommands(const GnuplotChart& chart, const std::string& data) {
        std::string commands = "reset errors\nt0 = time(0.0)\nreset\nset output 'chart.png'\nset title '" +
                               std::string(kTitle) + "'\nset grid\n";
        if (chart.isXY) {
            const PlotAreaShares area = plotAreaShares();
            commands += "set lmargin at screen " + std::to_string(area.left) + "\nset rmargin at screen " +
                        std::to_string(area.right) + "\nset bmargin at screen " + std::to_string(area.bottom) +
                        "\nset tmargin at screen " + std::to_string(area.top) + "\n";
        }
        for (std::string_view rest = chart.commands; !rest.empty();) {
            const std::size_t at = rest.find("DATA");
            commands += rest.substr(0, at);
            if (at == std::string_view::npos) break;
            commands += data;
            rest.remove_prefix(at + 4);
        }
        return commands + "unset output\nprint sprintf('%.9f %d %s', time(0.0) - t0, GPVAL_ERRNO, GPVAL_ERRMSG)\n";
    }

    std::string expectLine() {
        auto line = child_.readLine();
        if (!line) throw std::runtime_error("gnuplot ended; its error is above");
        return *line;
    }

    TemporaryFolder folder_;
    ChildProcess child_;
    std::string version_, commands_;
    std::optional<Chart> loaded_;
};

}  // namespace

PeerStatus registerGnuplot() {
    std::shared_ptr<GnuplotSession> session;
    try {
        session = std::make_shared<GnuplotSession>();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return {"gnuplot", {}, "it is not on PATH (Debian's package is gnuplot-nox)"};
        return {"gnuplot", {}, error.what()};
    } catch (const std::runtime_error& error) {
        return {"gnuplot", {}, error.what()};
    }
    for (const GnuplotChart& chart : kGnuplotCharts)
        registerSelfMeasured(chart.chart, "gnuplot", [session, &chart] {
            session->load(chart);
            return session->draw();
        });
    return {"gnuplot", session->version(), {}};
}

}  // namespace zovella::bench
