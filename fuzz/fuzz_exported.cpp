// Arbitrary bytes opened as an exported character, decoded, edited, rebuilt
// and written to memory.
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wh;
    test::MemoryFileStore store;
    test::RecordingMessages messages;
    messages.fallback = MsgAnswer::Yes;
    store.files[fuzz::kPath].assign(data, data + size);
    CWHEditDoc doc(store, messages);
    if (doc.openExportedCharacter(fuzz::kPath, "fuzz")) fuzz::editEveryCharacterAndSave(doc, store, true);
    return 0;
}
