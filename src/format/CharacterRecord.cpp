#include "format/CharacterRecord.h"

namespace wh {

uint64_t RecordLength(Bytes record) {
    CharacterRecordView r(record);
    return kRecordHeaderSize + kKnownSpellSize * uint64_t(r.knownSpellsCount()) +
           kMemorizationInfoSize * uint64_t(r.memorizationCount()) +
           kMemorizedSpellSize * uint64_t(r.memorizedCount()) + kItemSlotTableSize +
           kItemEntrySize * uint64_t(r.itemsCount()) + kEffectEntrySize * uint64_t(r.effectsCount());
}

} // namespace wh
