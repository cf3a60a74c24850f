// Arbitrary bytes opened as a saved game, every party member decoded, edited,
// rebuilt, and the file written to memory.
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wh;
    test::MemoryFileStore store;
    test::RecordingMessages messages;
    messages.fallback = MsgAnswer::Yes;
    store.files[fuzz::kPath].assign(data, data + size);
    CWHEditDoc doc(store, messages);
    if (doc.openSavedGame(fuzz::kPath, "fuzz")) fuzz::editEveryCharacterAndSave(doc, store, false);
    return 0;
}
