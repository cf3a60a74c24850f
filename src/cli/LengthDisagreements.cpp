// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LengthDisagreements.h"

#include "cli/CliMessages.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

namespace wh::cli {

void writeLengthDisagreements(JsonWriter& w, const std::string& path, Bytes image, bool exported) {
    w.beginArray();
    auto check = [&](int member, Bytes record, const std::string& name) {
        const uint64_t expected = RecordLength(record);
        if (record.size() == expected) return;
        w.beginObject();
        w.number("member", member);
        w.latin1("name", name);
        w.number("recordLength", int64_t(expected));
        w.number("recordSize", int64_t(record.size()));
        w.endObject();
        complainAbout(path, "member " + std::to_string(member) + " (" + fromGame(name) + "): the record is " +
                                std::to_string(record.size()) + " bytes long, its counts call for " +
                                std::to_string(expected) +
                                "; the editor will not rebuild it (repair mends this in a saved game).");
    };
    if (exported) {
        ExportedCharacterFileView f(image);
        check(0, image.subspan(f.exportRecordOffset(), f.exportRecordSize()), f.exportName());
    } else {
        // Only party records are checked and rebuilt; the others are carried.
        const uint32_t count = GameHeaderView(image).partyCount();
        for (uint32_t i = 0; i < count; ++i) {
            PartyEntryView e(partyEntryBytes(image, int(i)));
            const Bytes record = image.subspan(e.recordOffset(), e.recordSize());
            std::string name = e.entryName();
            if (name.empty()) name = CharacterRecordView(record).recordName();
            check(int(i), record, capitalizeName(name));
        }
    }
    w.endArray();
}

} // namespace wh::cli
