// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the reconstruction. A failed repair must leave the
// game file as it was; a successful one must write a file the editor opens
// without a length warning, keep the input as the backup, and be one that a
// second repair takes as it is.
#include "FuzzCommon.h"
#include "format/CharacterRecord.h"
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
    if (!ok) {
        FUZZ_CHECK(after == original);
        return 0;
    }
    FUZZ_CHECK(after.size() <= original.size());
    FUZZ_CHECK(store.files[backupPathFor(fuzz::kPath)] == original);
    FUZZ_CHECK(bool(checkSavedGame(after)));
    GameHeaderView h{Bytes(after)};
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        PartyEntryView e(partyEntryBytes(Bytes(after), int(i)));
        FUZZ_CHECK(RecordLength(Bytes(after).subspan(e.recordOffset(), e.recordSize())) == e.recordSize());
    }
    // Repairing the repaired file changes nothing and finds nothing to mend.
    const Reconstruction second = reconstructImage(after);
    FUZZ_CHECK(bool(second));
    FUZZ_CHECK(second.image == after);
    FUZZ_CHECK(second.mends.empty());
    // And the editor itself agrees: it opens the result without asking anything.
    test::RecordingMessages opening;
    opening.fallback = MsgAnswer::No;
    CWHEditDoc doc(store, opening);
    FUZZ_CHECK(doc.openSavedGame(fuzz::kPath, "fuzz"));
    FUZZ_CHECK(opening.shown.empty());
    return 0;
}
