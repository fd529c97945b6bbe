// The widgets need an application object, so the benchmarks run inside one (offscreen by default).
#include <QApplication>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own start: the application object, the platform plugin and the font database, which
    // every run of the program pays before any widget of ours exists.
    const auto before = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QFontDatabase::families();
    const std::chrono::duration<double, std::milli> qtStart = std::chrono::steady_clock::now() - before;
    std::printf("Qt initialisation (application, platform, fonts): %.2f ms\n", qtStart.count());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
