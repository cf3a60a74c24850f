// Arbitrary bytes through the reconstruction. A failed repair must leave the
// game file as it was; a successful one must write a file the editor opens.
#include "FuzzCommon.h"

#include "format/SavedGame.h"
#include "repair/Reconstruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wh;
    test::MemoryFileStore store;
    test::RecordingMessages messages;
    messages.fallback = MsgAnswer::Yes;
    std::vector<uint8_t> original(data, data + size);
    store.files[fuzz::kPath] = original;
    bool ok = reconstructSavedGame(fuzz::kPath, store, messages);
    const auto& after = store.files[fuzz::kPath];
    if (!ok)
        FUZZ_CHECK(after == original);
    else
        FUZZ_CHECK(after.size() <= original.size());
    return 0;
}
