// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCommon.h"

#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

namespace wh::fuzz {

void openEditAndSave(const uint8_t* data, size_t size, bool exported) {
    test::MemoryFileStore store;
    test::RecordingMessages messages;
    messages.fallback = MsgAnswer::Yes;
    store.files[kPath].assign(data, data + size);
    CWHEditDoc doc(store, messages);
    if (!(exported ? doc.openExportedCharacter(kPath, "fuzz") : doc.openSavedGame(kPath, "fuzz"))) return;
    NullForm form;
    CharacterEditor editor(doc, form);
    for (int i = 0; i < doc.characterCount(); ++i) {
        if (!editor.DecodeCharacter(i)) continue;
        CharacterEditState& s = editor.state;
        s.strength = 18;
        s.hitPoints = 50;
        s.gold += 1;
        s.positionX = uint16_t(s.positionX + 10);
        s.inventory[0] = {};
        std::memcpy(&s.inventory[4], &ItemCatalog[0], sizeof(InventorySlot));
        for (auto& slot : s.knownSpells)
            if (slot.used()) {
                slot.timesMemorized = (slot.timesMemorized + 1) % 16;
                break;
            }
        editor.RebuildCharacter(i);
    }
    // Saving needs no host: the edits are already in the buffers.
    if (!doc.OnSave()) return;
    const auto& out = store.files[kPath];
    if (exported)
        FUZZ_CHECK(checkExportedCharacter(out) == ExportFault::None);
    else {
        FUZZ_CHECK(bool(checkSavedGame(out)));
        // The gathered save writes what the one-buffer writer describes.
        std::vector<Bytes> party, nonParty;
        for (int i = 0; i < doc.characterCount(); ++i)
            party.emplace_back(doc.partyBuffers()[size_t(i)].data);
        for (uint32_t i = 0; i < GameHeaderView(Bytes(doc.image())).nonPartyCount(); ++i)
            nonParty.push_back(doc.nonPartyRecords()[i]);
        FUZZ_CHECK(out == writeSavedGame(doc.image(), party, nonParty));
    }
}

} // namespace wh::fuzz
