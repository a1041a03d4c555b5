// Start-up benchmark: from process start to the main menu's first paint,
// paired run by run with a bare frameless Qt window of the same size on the
// same platform, and the resident memory of the menu.
//   talvendo_startup_bench [runs]      (default 15 pairs)
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Reads CLOCK_MONOTONIC as whole nanoseconds. The probe prints its paint moment on the same clock,
// so a reading taken here can be subtracted from one taken in the child process.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Result of one probe start. ms stays -1 when the probe did not finish or printed no "painted"
// line, and main treats that as a failed start. The memory fields are in kilobytes, as the probe
// prints them.
struct Start {
    double ms = -1;
    long peakKb = 0;
    long nowKb = 0;
};

// Waits up to 60 s, then takes the first stdout line starting "painted ". Split on spaces, field 1
// is the paint time in ns, field 3 the peak kB and field 5 the current kB. Example: launched at 1
// 000 000 000 ns and painted at 1 250 000 000 gives 250.0 ms.
Start startOnce(const QString& probe, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long launched = monotonicNs();
    process.start(probe, args);
    if (!process.waitForFinished(60000))
        return {};
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("painted "))
            continue;
        const QList<QByteArray> f = line.split(' ');
        return {(f.value(1).toLongLong() - launched) / 1e6, f.value(3).toLong(), f.value(5).toLong()};
    }
    return {};
}

// Takes the vector by value, so sorting leaves the caller's data alone. An even count returns the
// upper middle value (4 values give index 2). An empty vector gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The probes started by QProcess inherit this environment, so they draw offscreen unless the
    // caller already chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // atoi gives 0 for a non-numeric argument, and std::max raises it to 1 run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/talvendo_startup_probe");
    std::vector<double> program, bare, ratio, peak, now;
    for (int i = 0; i < runs; ++i) {
        const Start b = startOnce(probe, {QStringLiteral("--bare")});
        const Start p = startOnce(probe, {});
        if (b.ms < 0 || p.ms < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        bare.push_back(b.ms);
        program.push_back(p.ms);
        // The ratio is taken within each pair, bare run first, so slow drift between pairs largely
        // cancels. The median of these ratios is not the ratio of the two medians.
        ratio.push_back(p.ms / b.ms);
        // Memory is recorded only from the program run and converted from kB to MiB.
        peak.push_back(p.peakKb / 1024.0);
        now.push_back(p.nowKb / 1024.0);
    }
    const auto [pmin, pmax] = std::minmax_element(program.begin(), program.end());
    const auto [bmin, bmax] = std::minmax_element(bare.begin(), bare.end());
    std::printf("process start -> first paint, %d pairs (%s platform)\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  bare window:  median %7.1f ms (%.1f .. %.1f)\n", median(bare), *bmin, *bmax);
    std::printf("  main menu:    median %7.1f ms (%.1f .. %.1f)\n", median(program), *pmin, *pmax);
    std::printf("  ratio:        median %7.2f x (pair by pair)\n", median(ratio));
    std::printf("  resident memory at the menu: %.0f MiB, peak during start-up %.0f MiB\n", median(now), median(peak));
    return 0;
}
