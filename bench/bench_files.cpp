// File figures on the maximal saved game, each against the physical floor of
// a tool that must rewrite the file: reading it and atomically writing the
// same bytes back through the disk store.
//
//   bench_files [--benchmark options]   the figures and their ratios
//   bench_files --memory FILE           peak memory of one full edit of FILE
#include "MaximalGame.h"

#include "files/DiskFileStore.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "repair/Reconstruct.h"
#include "support/Fakes.h"

#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

using namespace wh;
namespace fs = std::filesystem;

namespace {

const std::vector<uint8_t>& maximal() {
    static const std::vector<uint8_t> bytes = bench::maximalSavedGame();
    return bytes;
}

fs::path folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("saveforge-bench-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// What the editor does to a file: open, decode every party member, rebuild
// every one, save.
void editEveryMember(FileStore& store, const std::string& path) {
    test::RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    if (!doc.openSavedGame(path, "max")) std::abort();
    NullForm form;
    CharacterEditor editor(doc, form);
    for (int i = 0; i < doc.characterCount(); ++i) {
        if (!editor.DecodeCharacter(i)) std::abort();
        if (editor.RebuildCharacter(i) != RebuildResult::Done) std::abort();
    }
    if (!doc.OnSave()) std::abort();
}

void Floor_ReadAndReplace(benchmark::State& state) {
    DiskFileStore store;
    const std::string path = folder() / "floor.gam";
    writeFile(path, maximal());
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        if (!store.readFile(path, bytes) || !store.replaceFile(path, bytes)) std::abort();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * maximal().size()));
}

void Edit_InMemory(benchmark::State& state) {
    test::MemoryFileStore store;
    const std::string path = "/bench/Wyrmhold.gam";
    store.files[path] = maximal();
    for (auto _ : state)
        editEveryMember(store, path);
}

void Edit_OnDisk(benchmark::State& state) {
    DiskFileStore store;
    const std::string path = folder() / "edit.gam";
    writeFile(path, maximal());
    for (auto _ : state)
        editEveryMember(store, path);
}

void Repair_OnDisk(benchmark::State& state) {
    DiskFileStore store;
    const std::string path = folder() / "Wyrmhold.gam";
    test::RecordingMessages msgs;
    msgs.fallback = MsgAnswer::Yes;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, maximal());
        msgs.clear();
        state.ResumeTiming();
        if (!reconstructSavedGame(path, store, msgs)) std::abort();
    }
}

BENCHMARK(Floor_ReadAndReplace)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Edit_InMemory)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Edit_OnDisk)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Repair_OnDisk)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each run's real time per iteration, to print the ratios afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            ms[name.substr(0, name.find('/'))] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) {
        // Peak memory in a fresh process: before anything is open, then after
        // a full edit of the file.
        const long before = bench::peakKiB();
        DiskFileStore store;
        editEveryMember(store, argv[2]);
        std::printf("peak-kib %ld %ld\n", before, bench::peakKiB());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double floor = 0;
    for (auto& [name, t] : reporter.ms)
        if (name.rfind("Floor", 0) == 0) floor = t;
    std::printf("\nfile: %zu bytes (maximal saved game)\n", maximal().size());
    for (auto& [name, t] : reporter.ms)
        if (name.rfind("Floor", 0) != 0 && floor > 0)
            std::printf("ratio %-24s %6.2f ms  %.2fx the read-and-replace floor (%.2f ms)\n", name.c_str(), t,
                        t / floor, floor);
    const std::string probe = folder() / "memory.gam";
    writeFile(probe, maximal());
    std::printf("memory-probe %s\n", probe.c_str());
    return 0;
}
