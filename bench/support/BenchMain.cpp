// The main of every benchmark program: the data directory is a scratch folder of the program's
// own before any benchmark runs, so nothing writes into the player's folder.
#include <benchmark/benchmark.h>

#include "platform/storage/DataDirectory.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
    const Platform::Testing::TempFolder dataDir;
    Platform::DataDirectory::SetCurrent(dataDir.Path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
