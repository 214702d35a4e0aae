#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "support/TemporaryFolder.h"

// All benchmarks share one engine, so each removes what it has built. Compare figures only within one run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const gobble::TemporaryFolder dataFolder;
    gobble::InstallApplication({.dataFolder = dataFolder.Path(), .isSimulated = true});
    benchmark::RunSpecifiedBenchmarks();
    gobble::Engine::Shutdown();
    benchmark::Shutdown();
}
