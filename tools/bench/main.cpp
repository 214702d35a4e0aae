#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/BusiestLevel.h"
#include "support/TemporaryFolder.h"

// All benchmarks share one engine, so each removes what it has built. Compare figures only within one run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const gobble::TemporaryFolder dataFolder;
    gobble::InstallApplication({.dataFolder = dataFolder.Path(), .isSimulated = true});
    // Of all levels, the one with the most hazards, nearly the most bodies and the second largest sand; its frame was
    // measured the slowest.
    gobble::game::RegisterBusiestLevel("L_28");
    benchmark::RunSpecifiedBenchmarks();
    gobble::Engine::Shutdown();
    benchmark::Shutdown();
}
