#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

// Times whole processes: startup_timing RUNS YARDSTICK PROBE... starts the yardstick and then
// each probe in turn, RUNS rounds after one round that is not counted, and prints each one's
// median, fastest and slowest wall time from start to exit, and the median of its ratios to
// the yardstick of the same round (pairs keep the ratio fair while the machine's speed
// drifts). The probes inherit the environment; what they print is dropped.

namespace {

// A probe that does not end within this is taken as broken.
constexpr int kTimeoutMs = 30000;

std::optional<double> runMs(const QString& program)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString nameOf(const QString& program)
{
    return QFileInfo(program).fileName().remove(QLatin1String("_startup"));
}

// Each program's times, and its ratios to the yardstick's time of the same round.
struct Times {
    std::vector<double> ms;
    std::vector<double> ratios;
};

std::optional<std::vector<Times>> timeRounds(const QStringList& programs, int runs)
{
    std::vector<Times> times(std::size_t(programs.size()));
    for (int round = 0; round <= runs; ++round) {
        std::vector<double> roundMs;
        for (const QString& program : programs) {
            const std::optional<double> ms = runMs(program);
            if (!ms) {
                std::fprintf(stderr, "%s failed or did not end; run it alone to see why\n", qPrintable(program));
                return std::nullopt;
            }
            roundMs.push_back(*ms);
        }
        if (round == 0)
            continue;
        for (std::size_t i = 0; i < roundMs.size(); ++i) {
            times[i].ms.push_back(roundMs[i]);
            times[i].ratios.push_back(roundMs[i] / roundMs[0]);
        }
    }
    return times;
}

void printTimes(const QStringList& programs, const std::vector<Times>& times)
{
    std::printf("\n%-10s %10s %8s %8s %8s%s   (%zu runs each, from the process start to its first painted window)\n",
                "start-up", "median ms", "min", "max", "x ", qPrintable(nameOf(programs[0])), times[0].ms.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const auto [fastest, slowest] = std::minmax_element(times[i].ms.begin(), times[i].ms.end());
        std::printf("%-10s %10.1f %8.1f %8.1f %10.2f\n", qPrintable(nameOf(programs[int(i)])), median(times[i].ms),
                    *fastest, *slowest, median(times[i].ratios));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 2 ? args[1].toInt() : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: startup_timing RUNS YARDSTICK PROBE...\n");
        return 2;
    }
    const QStringList programs = args.mid(2);
    const std::optional<std::vector<Times>> times = timeRounds(programs, runs);
    if (!times)
        return 1;
    printTimes(programs, *times);
    return 0;
}
