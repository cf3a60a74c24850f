// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SpecialPaths.h"

#include <fstream>
#include <stdexcept>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace wh::test {

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

#ifndef _WIN32
void need(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("cannot make " + what);
}
#endif

} // namespace

std::string missingHere(Special kind) {
#ifdef _WIN32
    switch (kind) {
    case Special::Fifo:
        return "Windows has no FIFO in its file system (its pipes are named outside it)";
    case Special::Socket:
        return "Windows has no socket in its file system";
    case Special::Latin1Name:
        return "Windows names are Unicode: no name holds a byte that is not UTF-8 (UnicodeName is its case)";
    case Special::DanglingLink: {
        // A link needs a right ordinary users lack (or developer mode).
        static const bool links = [] {
            std::error_code ec;
            const fs::path probe = fs::temp_directory_path() / "saveforge-link-probe";
            fs::remove(probe, ec);
            fs::create_symlink("saveforge-nowhere", probe, ec);
            const bool made = !ec;
            fs::remove(probe, ec);
            return made;
        }();
        return links ? "" : "this user may not make symbolic links";
    }
    default:
        return {};
    }
#else
    (void)kind;
    return {};
#endif
}

std::vector<SpecialCase> specialCases() {
    const std::vector<SpecialCase> all = {
        {"fifo", Special::Fifo, true},
        {"device", Special::Device, true},
        {"folder", Special::Folder, true},
        {"socket", Special::Socket, true},
        {"danglingLink", Special::DanglingLink, true},
        {"sparseHuge", Special::SparseHuge, true},
        {"latin1Name", Special::Latin1Name, false},
        {"longName", Special::LongName, false},
        {"unicodeName", Special::UnicodeName, false},
    };
    std::vector<SpecialCase> here;
    for (const SpecialCase& c : all)
        if (missingHere(c.kind).empty()) here.push_back(c);
    return here;
}

fs::path makeSpecial(Special kind, const fs::path& folder, const std::string& fileName,
                     const std::vector<uint8_t>& good) {
    fs::create_directories(folder);
    const fs::path p = folder / fileName;
    if (const std::string missing = missingHere(kind); !missing.empty()) throw std::runtime_error(missing);
    switch (kind) {
#ifdef _WIN32
    case Special::Fifo:
    case Special::Socket:
    case Special::Latin1Name:
        break;
    case Special::Device:
        // The null device: nothing in a folder is one.
        return fs::path(L"\\\\.\\NUL");
    case Special::SparseHuge: {
        writeFile(p, good);
        fs::resize_file(p, uint64_t(4500) * 1000 * 1000);
        break;
    }
#else
    case Special::Fifo:
        need(::mkfifo(p.c_str(), 0644) == 0, "a FIFO");
        break;
    case Special::Device:
        // Our own node of the zero device where we may (as root), so no
        // test can ever touch the system's; else a link to it.
        if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) fs::create_symlink("/dev/zero", p);
        break;
    case Special::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        need(fd >= 0 && p.string().size() < sizeof addr.sun_path, "a socket");
        p.string().copy(addr.sun_path, sizeof addr.sun_path - 1);
        need(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "a socket");
        ::close(fd); // the socket file stays
        break;
    }
    case Special::SparseHuge: {
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        need(fd >= 0 && ::ftruncate(fd, off_t(4500) * 1000 * 1000) == 0, "a sparse file");
        need(::pwrite(fd, good.data(), good.size(), 0) == ssize_t(good.size()), "a sparse file");
        ::close(fd);
        break;
    }
    case Special::Latin1Name: {
        const fs::path named = folder / "caf\xe9" / fileName;
        writeFile(named, good);
        return named;
    }
#endif
    case Special::Folder:
        fs::create_directories(p);
        break;
    case Special::DanglingLink:
        fs::create_symlink(folder / "gone" / fileName, p);
        break;
    case Special::UnicodeName: {
        const fs::path named = folder / fs::path(u8"000000001-\u0141\u00f3d\u017a") / fileName;
        writeFile(named, good);
        return named;
    }
    case Special::LongName: {
        const size_t dot = fileName.rfind('.');
        const std::string ext = dot == std::string::npos ? "" : fileName.substr(dot);
        const fs::path named = folder / (std::string(250 - ext.size(), 'n') + ext);
        writeFile(named, good);
        return named;
    }
    }
    return p;
}

} // namespace wh::test
