// SPDX-License-Identifier: GPL-3.0-or-later
// The exported-character listing's name read on arbitrary file contents.
#include "files/DiskFileStore.h"
#include "files/ExportedCharacterList.h"

#include <cstring>
#include <string>

namespace {

// Serves the fuzzer's bytes as the contents of every file.
class BytesStore : public wh::DiskFileStore {
public:
    const uint8_t* data = nullptr;
    size_t size = 0;
    bool readRange(const std::string&, uint64_t offset, size_t length, std::vector<uint8_t>& out) override {
        out.clear();
        if (offset >= size) return true;
        size_t n = std::min<uint64_t>(length, size - offset);
        out.assign(data + offset, data + offset + n);
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BytesStore store;
    store.data = data;
    store.size = size;
    std::string name;
    wh::readExportName(store, "/fuzz/x.chr", name);
    if (name.size() > 21) std::abort();
    return 0;
}
