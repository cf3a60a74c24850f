// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace wh::test {

namespace {

// The resident memory of a running process, in kB; 0 when it cannot be read.
long residentOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

} // namespace

struct CliProcess::Impl {
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
    struct rusage used {};
};

CliProcess::CliProcess(const CliStart& start) : impl_(std::make_unique<Impl>()) {
    std::vector<std::string> copies = start.args;
    copies.insert(copies.begin(), SAVEFORGE_CLI);
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Made by the parent, so the folder is removed when the test process ends.
    const std::string dataHome = cliDataHome().string();
    std::vector<std::string> env = start.env;
    auto fileOr = [](const fs::path& p) { return p.empty() ? std::string("/dev/null") : p.string(); };
    const std::string in = fileOr(start.input), out = fileOr(start.out), err = fileOr(start.err);
    const std::string cwd = start.cwd.string();
    impl_->pid = ::fork();
    if (impl_->pid == 0) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        for (std::string& e : env)
            ::putenv(e.data());
        const int i = ::open(in.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(i, 0);
        ::dup2(o, 1);
        ::dup2(e, 2);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) _exit(127);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
}

CliProcess::~CliProcess() {
    if (!impl_->ended && impl_->pid > 0) {
        kill();
        wait();
    }
}

bool CliProcess::neverRan() const {
    return false;
}

int CliProcess::wait() {
    if (!impl_->ended && impl_->pid > 0) {
        ::wait4(impl_->pid, &impl_->status, 0, &impl_->used);
        impl_->ended = true;
    }
    return impl_->pid > 0 && WIFEXITED(impl_->status) ? WEXITSTATUS(impl_->status) : -1;
}

bool CliProcess::waitFor(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (impl_->ended) return true;
        if (::wait4(impl_->pid, &impl_->status, WNOHANG, &impl_->used) == impl_->pid) {
            impl_->ended = true;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CliProcess::kill() {
    if (!impl_->ended && impl_->pid > 0) ::kill(impl_->pid, SIGKILL);
}

long CliProcess::residentKb() const {
    // Counted once the child is the program, no longer a copy of this one.
    std::error_code ec;
    if (impl_->ended ||
        fs::read_symlink("/proc/" + std::to_string(impl_->pid) + "/exe", ec) != fs::canonical(SAVEFORGE_CLI))
        return 0;
    return residentOf(impl_->pid);
}

long CliProcess::peakKb() const {
    return impl_->ended ? impl_->used.ru_maxrss : 0;
}

CliResult runCli(const std::vector<std::string>& args, const std::string& input,
                 const std::vector<std::string>& env, const fs::path& cwd) {
    TempFolder io;
    const fs::path in = io.file("in", std::vector<uint8_t>(input.begin(), input.end()));
    std::string cmd = cwd.empty() ? std::string() : "cd " + quoted(cwd.string()) + " && ";
    cmd += "env " + quoted("XDG_DATA_HOME=" + cliDataHome().string());
    for (const std::string& e : env)
        cmd += " " + quoted(e);
    cmd += " " + quoted(SAVEFORGE_CLI);
    for (const std::string& a : args)
        cmd += " " + quoted(a);
    cmd += " <" + quoted(in.string()) + " >" + quoted((io / "out").string()) + " 2>" +
           quoted((io / "err").string());
    const int status = std::system(cmd.c_str());
    CliResult r;
    // The shell reports a child killed by a signal as 128 + the signal.
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) < 128) r.code = WEXITSTATUS(status);
    r.out = readText(io / "out");
    r.err = readText(io / "err");
    return r;
}

BoundedResult runCliBounded(const std::vector<std::string>& args, int seconds, const std::string& inputPath,
                            long killAboveKb) {
    TempFolder io;
    BoundedResult b;
    CliProcess child({args, {}, inputPath, io / "out", io / "err"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!child.waitFor(5)) {
        b.sampledPeakKb = std::max(b.sampledPeakKb, child.residentKb());
        if (killAboveKb && b.sampledPeakKb > killAboveKb) b.overMemory = true;
        if (b.overMemory || std::chrono::steady_clock::now() > deadline) {
            child.kill();
            b.timedOut = !b.overMemory;
            break;
        }
    }
    b.result.code = child.wait();
    b.maxRssKb = child.peakKb();
    b.result.out = readText(io / "out");
    b.result.err = readText(io / "err");
    return b;
}

} // namespace wh::test
