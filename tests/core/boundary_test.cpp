// SPDX-License-Identifier: GPL-3.0-or-later
// The store where a path meets the operating system: a FIFO, a device, a
// folder, a socket, a dangling link or a huge file is refused at once, in
// bounded time and memory, and nothing is written over it; awkward names work.
#include "files/DiskFileStore.h"
#include "files/RegularFile.h"
#include "files/WineRegistry.h"
#include "support/FakeHome.h"
#include "support/FreshFolder.h"
#include "support/SpecialPaths.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>
#ifdef _WIN32
#include <windows.h>

#include <atomic>
#include <future>
#include <psapi.h>
#include <thread>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif

using namespace wh;
using namespace wh::test;
namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr unsigned kSeconds = 10;
constexpr long kMaxGrowthKb = 256 * 1024;

#ifdef _WIN32
long workingSetKb() {
    PROCESS_MEMORY_COUNTERS c{};
    GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
    return long(c.WorkingSetSize / 1024);
}

// What the peak of this process's memory grew by while op ran, sampled.
long sampledGrowthKb(const std::function<void()>& op) {
    const long start = workingSetKb();
    std::atomic<bool> done{false};
    std::atomic<long> peak{start};
    std::thread sampler([&] {
        while (!done.load()) {
            peak = std::max(peak.load(), workingSetKb());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    op();
    peak = std::max(peak.load(), workingSetKb());
    done = true;
    sampler.join();
    return peak.load() - start;
}
#endif

// Runs op in a child with an alarm and (outside the sanitizers, which need
// their own address space) a 2 GiB address-space limit. Its text, or what
// stopped it: "hung", "crashed", "used N KB". Windows has no fork: there op
// runs in this process, watched by the clock and by samples of its memory,
// and a crash takes the suite with it.
std::string bounded(const std::function<std::string()>& op) {
#ifdef _WIN32
    auto task = std::make_shared<std::packaged_task<std::pair<std::string, long>()>>([op] {
        std::string text;
        const long grown = sampledGrowthKb([&] {
            try {
                text = op();
            } catch (const std::exception& e) {
                text = std::string("threw ") + e.what();
            }
        });
        return std::make_pair(text, grown);
    });
    auto result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(std::chrono::seconds(kSeconds)) != std::future_status::ready) return "hung";
    const auto [text, grown] = result.get();
    if (grown > kMaxGrowthKb) return "used " + std::to_string(grown) + " KB";
    return text;
#else
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    struct rusage before;
    ::getrusage(RUSAGE_SELF, &before);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(kSeconds);
        if (!kSanitized) {
            struct rlimit lim = {rlim_t(2) << 30, rlim_t(2) << 30};
            ::setrlimit(RLIMIT_AS, &lim);
        }
        std::string text;
        try {
            text = op();
        } catch (const std::exception& e) {
            text = std::string("threw ") + e.what();
        }
        if (::write(pipeFds[1], text.data(), text.size()) < 0) _exit(2);
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        text.append(buf, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage used;
    ::wait4(pid, &status, 0, &used);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "hung" : "crashed";
    if (used.ru_maxrss - before.ru_maxrss > kMaxGrowthKb)
        return "used " + std::to_string(used.ru_maxrss) + " KB";
    return text;
#endif
}

class TempFolder {
public:
    TempFolder() : path_(makeTempFolder("saveforge-edge-")) {}
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every entry below folder with its kind, so "nothing written" can be compared.
std::vector<std::string> tree(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        const auto st = e.symlink_status();
        out.push_back(e.path().string() + " " + std::to_string(int(st.type())));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<uint8_t> kGood = {'W', 'H', 'G', 'M', 1, 2, 3, 4};

const char* faultName(FileFault f) {
    switch (f) {
    case FileFault::None:
        return "none";
    case FileFault::CannotOpen:
        return "cannot open";
    case FileFault::TooLarge:
        return "too large";
    case FileFault::ReadFailed:
        return "read failed";
    case FileFault::WriteFailed:
        return "write failed";
    case FileFault::ChangedOnDisk:
        return "changed on disk";
    case FileFault::HookRefused:
        return "hook refused";
    }
    return "";
}

struct StoreExpectation {
    Special kind;
    std::string read;    // "ok", or "<fault>: <reason>"
    bool rangeOpens;     // readRange: a regular file that opens
    std::string replace; // "ok", or the reason
};

class StoreAtTheBoundary : public testing::TestWithParam<StoreExpectation> {};

// Its label in the table of every kind, whether this system makes it or not.
const char* kindLabel(Special kind) {
    static const char* const kLabels[] = {"fifo",       "device",       "folder",
                                          "socket",     "danglingLink", "sparseHuge",
                                          "latin1Name", "longName",     "unicodeName"};
    return kLabels[int(kind)];
}

TEST_P(StoreAtTheBoundary, ReadsOnlyRegularFilesAndReplacesNothingElse) {
    const StoreExpectation& c = GetParam();
    if (const std::string missing = missingHere(c.kind); !missing.empty()) GTEST_SKIP() << missing;
    TempFolder t;
    const fs::path p = makeSpecial(c.kind, t.path() / "game", "Wyrmhold.gam", kGood);

    const std::string read = bounded([&] {
        DiskFileStore store;
        std::vector<uint8_t> out;
        if (store.readFile(p.string(), out))
            return out == kGood ? std::string("ok") : std::string("wrong bytes");
        const FileFailure f = store.lastFailure();
        return std::string(faultName(f.fault)) + ": " + f.reason + (out.empty() ? "" : " (bytes left)");
    });
    EXPECT_EQ(read, c.read);

    const std::string range = bounded([&] {
        DiskFileStore store;
        std::vector<uint8_t> out;
        const bool opens = store.readRange(p.string(), 2, 4, out);
        return std::string(opens ? "opens " : "refused ") + std::to_string(out.size());
    });
    EXPECT_EQ(range, c.rangeOpens ? "opens 4" : "refused 0");

    const auto before = tree(t.path());
    const std::string replace = bounded([&] {
        DiskFileStore store;
        const std::vector<uint8_t> next = {9, 9, 9};
        return store.replaceFile(p.string(), next) ? std::string("ok") : store.lastFailure().reason;
    });
    EXPECT_EQ(replace, c.replace);
    if (c.replace == "ok") {
        EXPECT_EQ(readAll(p), "\x09\x09\x09");
        EXPECT_EQ(tree(t.path()).size(), before.size()) << "a temporary was left behind";
    } else {
        EXPECT_EQ(tree(t.path()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edge, StoreAtTheBoundary,
    testing::Values(
        StoreExpectation{Special::Fifo, "cannot open: Not a regular file", false, "Not a regular file"},
        StoreExpectation{Special::Device, "cannot open: Not a regular file", false, "Not a regular file"},
        StoreExpectation{Special::Folder, "cannot open: Not a regular file", false, "Not a regular file"},
        StoreExpectation{Special::Socket, "cannot open: No such device or address", false,
                         "Not a regular file"},
        StoreExpectation{Special::DanglingLink, "cannot open: No such file or directory", false,
                         "No such file or directory"},
        // A regular file: listing may read its name, a save may replace it; it is never read whole.
        StoreExpectation{Special::SparseHuge, "too large: File too large", true, "ok"},
        StoreExpectation{Special::Latin1Name, "ok", true, "ok"},
        StoreExpectation{Special::LongName, "ok", true, "ok"},
        StoreExpectation{Special::UnicodeName, "ok", true, "ok"}),
    [](const auto& info) { return std::string(kindLabel(info.param.kind)); });

TEST(TemporaryName, FitsTheNameLimitAndKeepsLongNamesApart) {
    const std::string shortName = "Wyrmhold.gam";
    EXPECT_EQ(DiskFileStore::tempPrefixFor(shortName), ".Wyrmhold.gam.saveforge-tmp-");
    const std::string a = std::string(240, 'a') + "1.gam", b = std::string(240, 'a') + "2.gam";
    // "é" across the cut must not be split into half a character.
    const std::string accented = std::string(223, 'a') + "\xc3\xa9" + std::string(30, 'b');
    for (const std::string& name : {std::string(233, 'n'), std::string(234, 'n'), a, b, accented}) {
        const std::string prefix = DiskFileStore::tempPrefixFor(name);
        EXPECT_LE(prefix.size() + 6, 255u) << name.size();
        EXPECT_EQ(prefix.rfind(".saveforge-tmp-"), prefix.size() - 15);
    }
    EXPECT_NE(DiskFileStore::tempPrefixFor(a), DiskFileStore::tempPrefixFor(b));
    const std::string cut = DiskFileStore::tempPrefixFor(accented);
    EXPECT_EQ(cut.find('\xc3') == std::string::npos, cut.find('\xa9') == std::string::npos);
}

TEST(ReplaceKeepsOwner, OwnerAndGroupOfTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Windows files have no owner and group ids to keep; the new file takes the folder's access list";
#else
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    // Another's file, and one that differs from ours only in its owner or its group.
    const uid_t me = ::geteuid();
    const gid_t mine = ::getegid();
    for (const auto& [owner, group] :
         std::vector<std::pair<uid_t, gid_t>>{{4242, 4343}, {me, 4343}, {4242, mine}}) {
        SCOPED_TRACE(std::to_string(owner) + ":" + std::to_string(group));
        TempFolder t;
        const fs::path p = t.path() / "Wyrmhold.gam";
        std::ofstream(p) << "old";
        ASSERT_EQ(::chown(p.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
        DiskFileStore store;
        const std::vector<uint8_t> next = {'n', 'e', 'w'};
        ASSERT_TRUE(store.replaceFile(p, next));
        struct stat st;
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(readAll(p), "new");
    }
#endif
}

// A Wine prefix whose system.reg is not a registry: no registration, at once.
TEST(WineRegistryAtTheBoundary, SystemRegThatIsNoFileIsNotFound) {
    for (Special kind : {Special::Fifo, Special::Device, Special::Folder, Special::SparseHuge}) {
        if (!missingHere(kind).empty()) continue;
        TempFolder t;
        makeSpecial(kind, t.path(), "system.reg", kGood);
        const std::string got = bounded([&] {
            return wineGameRegistration(t.path().string()) ? std::string("found") : std::string("none");
        });
        EXPECT_EQ(got, "none") << int(kind);
    }
    // 64 MiB and one byte of holes: far above any real one.
    TempFolder t;
    const fs::path reg = t.path() / "system.reg";
    const std::string text = "WINE REGISTRY Version 2\n";
    std::ofstream(reg) << text;
    fs::resize_file(reg, (64u << 20) + 1);
    EXPECT_EQ(bounded([&] { return wineGameRegistration(t.path().string()) ? "found" : "none"; }), "none");
}

// What op gives in a child process, with how much the child grew while it
// ran (its peak over what it started with) and how long it took.
struct Measured {
    std::string text;
    long grownKb = 0;
    double seconds = 0;
};
Measured measured(const std::function<std::string()>& op) {
    Measured m;
    m.text = bounded([&] {
        const auto t0 = std::chrono::steady_clock::now();
        std::string text;
#ifdef _WIN32
        const long grown = sampledGrowthKb([&] { text = op(); });
#else
        struct rusage start;
        ::getrusage(RUSAGE_SELF, &start);
        text = op();
        struct rusage end;
        ::getrusage(RUSAGE_SELF, &end);
        const long grown = end.ru_maxrss - start.ru_maxrss;
#endif
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return std::to_string(grown) + " " + std::to_string(seconds) + " " + text;
    });
    std::istringstream in(m.text);
    in >> m.grownKb >> m.seconds;
    std::getline(in >> std::ws, m.text);
    return m;
}

// A system.reg of 63 MB whose bulk is one line: looked at in place, in
// little memory and time, and the registration behind it still found.
TEST(WineRegistryAtTheBoundary, OneHugeLineCostsLittle) {
#ifdef _WIN32
    GTEST_SKIP() << "a Wine prefix is where the game is registered for a Linux player; Windows reads its own "
                    "registry (MachineRegistration)";
#endif
    constexpr size_t kLine = 63u << 20;
    struct Shape {
        const char* label;
        std::string before, fill, after; // the line: before, fill up to kLine, after
        bool found;
    };
    const std::string key = "[Software\\\\Microsoft\\\\DirectPlay\\\\Applications\\\\Wyrmhold] 1700000000\n";
    const Shape shapes[] = {
        {"a key", "[", "a", "] 1700000000\n", true},
        {"a key of escapes", "[Software\\\\", "\\x41", "] 1\n", true},
        {"an unterminated key", "[", "\\\\", "\n", true},
        {"a value name in the key", key + "\"", "P", "\"=\"C:\\\\Games\\\\Wyrmhold\"\n", true},
        {"a value too long for the registry", key + "\"Path\"=\"", "C", "\"\n", false},
        {"no line break at all", "", "x", "", false},
    };
    for (const Shape& shape : shapes) {
        FakeHome home;
        const std::string folder = home.prefix(".wine", "Wyrmhold");
        const fs::path reg = home.at(".wine/system.reg");
        {
            // Written in pieces: the child starts as a copy of this process.
            std::ofstream out(reg, std::ios::binary | std::ios::trunc);
            out << shape.before;
            std::string piece;
            while (piece.size() < (1u << 20))
                piece += shape.fill;
            for (size_t n = 0; n < kLine; n += piece.size())
                out << piece;
            out << shape.after;
            if (shape.found) out << systemRegText(std::string("C:\\Games\\Wyrmhold"));
        }
        const Measured m = measured([&] { return wineGameRegistration(home.at(".wine")).value_or("none"); });
        EXPECT_EQ(m.text, shape.found ? folder : "none") << shape.label;
        EXPECT_LT(m.grownKb, 100 * 1024) << shape.label;
        EXPECT_LT(m.seconds, kSanitized ? 10.0 : 2.0) << shape.label;
        RecordProperty(shape.label, std::to_string(m.grownKb) + " KB, " + std::to_string(m.seconds) + " s");
    }
}

} // namespace
