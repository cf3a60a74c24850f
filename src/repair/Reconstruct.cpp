// SPDX-License-Identifier: GPL-3.0-or-later
#include "repair/Reconstruct.h"

#include "catalog/CoreText.h"
#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"

#include <array>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

namespace {

const char* const kConfirmText = QT_TRANSLATE_NOOP(
    "wh::CoreText",
    "This attempts to reconstruct a corrupted save game file. A 'Wyrmhold.bak' file will be created and "
    "'Wyrmhold.gam' will be recreated. If the reconstruction causes problems rename 'Wyrmhold.bak' to "
    "'Wyrmhold.gam' to undo the changes.\n\r\n\rReconstruct file now?");
const char* const kConfirmTitle = QT_TRANSLATE_NOOP("wh::CoreText", "Reconstruct Saved Game File");
const char* const kReportTitle = QT_TRANSLATE_NOOP("wh::CoreText", "Bad Data");
const char* const kErrorTitle = QT_TRANSLATE_NOOP("wh::CoreText", "Reconstruction Error");
const char* const kDoneTitle = QT_TRANSLATE_NOOP("wh::CoreText", "Reconstruction Complete");
const char* const kDoneText = QT_TRANSLATE_NOOP(
    "wh::CoreText",
    "The saved game file has been reconstructed.\r\n\r\nInventory: If you had any messages related to "
    "inventory you will have to reposition your equipment in the game (you'll find objects where they "
    "don't belong). All of your equipment should be there, however.");
const char* const kTooLong = QT_TRANSLATE_NOOP(
    "wh::CoreText",
    "The rebuilt file would be longer than the original; two characters may share one record. Can't repair.");

constexpr uint32_t kMaxRecoveredItems = 33;
constexpr uint32_t kInnateRow = 16;

// A file the walk cannot mend; the text is shown as it is.
struct Refusal {
    std::string text;
};

bool isAlnum(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Walks the source image from the front and fills the output buffer, which
// has the source's length: nothing may grow the file.
class Walk {
public:
    Walk(Bytes src, MutableBytes out, std::vector<std::string>& mends)
        : src_(src), out_(out), mends_(mends) {}

    size_t run() {
        checkLayout();
        GameHeaderView h(src_);
        copy(uint64_t(h.partyOffset()) + uint64_t(h.partyCount()) * kPartyEntrySize,
             QT_TRANSLATE_NOOP("wh::CoreText", "The party list"));
        for (uint32_t i = 0; i < h.partyCount(); ++i)
            partyRecord(i);
        nonPartyPart();
        tail();
        return size_t(pos_);
    }

private:
    // Everything the walk takes from the header and the party list, checked
    // before the first report so a hopeless file is refused at once.
    void checkLayout() {
        const size_t L = src_.size();
        if (L < kGameHeaderSize)
            refuse(
                QT_TRANSLATE_NOOP("wh::CoreText", "The file is too short to be a saved game. Can't repair."));
        GameHeaderView h(src_);
        if (h.partyCount() > uint32_t(kMaxPartyEntries))
            refuse(fillText(
                QT_TRANSLATE_NOOP("wh::CoreText", "The file lists more than %1 party members. Can't repair."),
                {std::to_string(kMaxPartyEntries)}));
        if (h.nonPartyCount() > uint32_t(kMaxNonPartyEntries))
            refuse(fillText(
                QT_TRANSLATE_NOOP("wh::CoreText",
                                  "The file lists more than %1 characters outside the party. Can't repair."),
                {std::to_string(kMaxNonPartyEntries)}));
        // Below the header the party entries would overlay the header fields the walk rewrites.
        if (h.partyOffset() < kGameHeaderSize)
            refuse(
                QT_TRANSLATE_NOOP("wh::CoreText", "The party list overlaps the file header. Can't repair."));
        if (!fits(L, h.partyOffset(), uint64_t(h.partyCount()) * kPartyEntrySize))
            refuse(QT_TRANSLATE_NOOP("wh::CoreText",
                                     "The party list runs past the end of the file. Can't repair."));
        if (!fits(L, h.nonPartyOffset(), uint64_t(h.nonPartyCount()) * kPartyEntrySize))
            refuse(QT_TRANSLATE_NOOP("wh::CoreText",
                                     "The non-party list runs past the end of the file. Can't repair."));
        // tailOffset and each recordSize are rewritten from the walk and never
        // read at, so only what the walk starts from must lie in the file.
        if (h.tailInnerOffset() > L)
            refuse(QT_TRANSLATE_NOOP(
                "wh::CoreText",
                "The header's inner tail offset points past the end of the file. Can't repair."));
        for (uint32_t i = 0; i < h.partyCount(); ++i) {
            PartyEntryView e(partyEntryBytes(src_, int(i)));
            if (!fits(L, e.recordOffset(), kRecordHeaderSize))
                refuse(fillText(
                    QT_TRANSLATE_NOOP("wh::CoreText", "%1: the record lies outside the file. Can't repair."),
                    {member(i)}));
        }
    }

    void partyRecord(uint32_t i) {
        const std::string who = member(i);
        PartyEntryView entry(partyEntryBytes(src_, int(i)));
        const uint64_t srcStart = entry.recordOffset();
        const uint64_t recordSize = entry.recordSize();
        recStart_ = pos_;
        off_ = srcStart;
        copy(kRecordHeaderSize, who, QT_TRANSLATE_NOOP("wh::CoreText", "%1: the record header"));

        if (field(rec::knownSpellsCount) != 0 && field(rec::knownSpellsOffset) != rel()) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Mismatched known spell offset -- repaired."));
            setField(rec::knownSpellsOffset, rel());
        }
        const uint32_t knownAt = rel();
        uint32_t known = 0;
        while (startsWithSP()) {
            copy(kKnownSpellSize, who, QT_TRANSLATE_NOOP("wh::CoreText", "%1: the known spell list"));
            ++known;
        }
        if (known != field(rec::knownSpellsCount)) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Mismatch in count of known spells -- repaired."));
            setField(rec::knownSpellsCount, known);
        }
        // A table found where the header claimed none still needs its offset.
        if (known != 0) setField(rec::knownSpellsOffset, knownAt);

        if (field(rec::memorizationOffset) != rel()) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Incorrect memorized info block -- repaired."));
            setField(rec::memorizationOffset, rel());
        }
        const uint64_t rowsAt = pos_;
        const uint32_t rows = field(rec::memorizationCount);
        copy(uint64_t(rows) * kMemorizationInfoSize, who,
             QT_TRANSLATE_NOOP("wh::CoreText", "%1: the memorization table"));
        // Only the low half of each row's count is the walk's to set.
        for (uint32_t r = 0; r < rows; ++r)
            wr16(out_, size_t(rowsAt + r * kMemorizationInfoSize + memInfo::memorizedEntries), 0);

        if (field(rec::memorizedCount) != 0 && field(rec::memorizedOffset) != rel()) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Mismatched memorized spell offset -- repaired."));
            setField(rec::memorizedOffset, rel());
        }
        const uint32_t memorizedAt = rel();
        uint32_t memorized = 0;
        while (startsWithSP()) {
            const uint64_t at = off_;
            copy(kMemorizedSpellSize, who, QT_TRANSLATE_NOOP("wh::CoreText", "%1: the memorized spell list"));
            ++memorized;
            const size_t countAt = size_t(rowsAt + memorizationRow(at, rows, who) * kMemorizationInfoSize +
                                          memInfo::memorizedEntries);
            wr16(out_, countAt, uint16_t(rd16(out_, countAt) + 1));
        }
        if (memorized != field(rec::memorizedCount)) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Mismatch in count of memorized spells -- repaired."));
            setField(rec::memorizedCount, memorized);
        }
        if (memorized != 0) setField(rec::memorizedOffset, memorizedAt);

        if (field(rec::itemSlotsOffset) != rel()) {
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Incorrect item slot info block -- repaired."));
            setField(rec::itemSlotsOffset, rel());
        }
        const uint64_t slotsAt = pos_;
        copy(kItemSlotTableSize, who, QT_TRANSLATE_NOOP("wh::CoreText", "%1: the item slot table"));
        const uint32_t items = field(rec::itemsCount);
        if (slotTableSound(slotsAt, items) &&
            (items == 0 || field(rec::itemsOffset) - field(rec::itemSlotsOffset) == kItemSlotTableSize))
            copy(uint64_t(items) * kItemEntrySize, who,
                 QT_TRANSLATE_NOOP("wh::CoreText", "%1: the item list"));
        else
            recoverItems(slotsAt, srcStart, recordSize, who);

        setField(rec::effectsOffset, 0);
        setField(rec::effectsCount, 0);
        PartyEntry out(partyEntryBytes(out_, int(i)));
        out.setRecordOffset(uint32_t(recStart_));
        out.setRecordSize(uint32_t(pos_ - recStart_));
    }

    // The row that counts a memorized spell follows from its name alone.
    uint32_t memorizationRow(uint64_t at, uint32_t rows, const std::string& who) {
        const uint8_t t0 = src_[at + 2], t1 = src_[at + 3], digit = src_[at + 4];
        if (digit < '0' || digit > '9')
            refuse(QT_TRANSLATE_NOOP("wh::CoreText", "Invalid spell. Can't repair."));
        const uint32_t level = uint32_t(digit - '0');
        uint32_t row = 0;
        if (t0 == 'W' && t1 == 'I') {
            if (level < 1)
                refuse(QT_TRANSLATE_NOOP("wh::CoreText", "Invalid wizard spell level. Can't repair."));
            row = level + 6;
        } else if (t0 == 'P' && t1 == 'R') {
            if (level < 1 || level > 7)
                refuse(QT_TRANSLATE_NOOP("wh::CoreText", "Invalid priest spell level. Can't repair."));
            row = level - 1;
        } else if (t0 == 'I' && t1 == 'N') {
            if (rows <= kInnateRow)
                refuse(QT_TRANSLATE_NOOP(
                    "wh::CoreText",
                    "Innate spell found without the innate memorized info block. Can't repair."));
            row = kInnateRow;
        } else {
            refuse(QT_TRANSLATE_NOOP("wh::CoreText", "Unknown spell type. Can't repair."));
        }
        if (row >= rows)
            refuse(fillText(QT_TRANSLATE_NOOP("wh::CoreText",
                                              "%1: the memorized spell %2 has no row in the "
                                              "memorization table (it has %3 rows). Can't repair."),
                            {who, readMemorizedSpell(src_.subspan(size_t(at), kMemorizedSpellSize)).resource,
                             std::to_string(rows)}));
        return row;
    }

    // Every used slot names an existing item, and no item sits in two of the
    // slots 0 to 36 (slot 37 is only range-checked).
    bool slotTableSound(uint64_t slotsAt, uint32_t items) const {
        const Bytes table = Bytes(out_).subspan(size_t(slotsAt), kItemSlotTableSize);
        auto slot = [&](int k) { return readItemSlot(table, k); };
        for (int k = 0; k < kItemSlotCount; ++k) {
            const uint16_t v = slot(k);
            if (v == kEmptyItemSlot) continue;
            if (v >= items) return false;
            for (int m = k + 1; m < kItemSlotCount - 1; ++m)
                if (slot(m) == v) return false;
        }
        return true;
    }

    // Takes whatever item entries follow the slot table and gives them fresh
    // slots; the user sorts the equipment out in the game.
    void recoverItems(uint64_t slotsAt, uint64_t srcStart, uint64_t recordSize, const std::string& who) {
        const uint64_t L = src_.size();
        while (off_ < L - 3 && !startsWithItemName())
            ++off_;
        if (off_ >= L || off_ - srcStart >= recordSize)
            refuse(QT_TRANSLATE_NOOP("wh::CoreText", "Error locating corrupted items, cannot repair."));

        setField(rec::itemsOffset, rel());
        uint32_t count = 0;
        while (off_ - srcStart < recordSize && startsWithItemName()) {
            if (count == kMaxRecoveredItems)
                refuse(QT_TRANSLATE_NOOP(
                    "wh::CoreText",
                    "Too many items to repair. Clear up a few spots in inventory and try again."));
            copy(kItemEntrySize, who, QT_TRANSLATE_NOOP("wh::CoreText", "%1: the item list"));
            ++count;
        }
        setField(rec::itemsCount, count);

        std::array<uint16_t, kItemSlotCount> slots;
        slots.fill(kEmptyItemSlot);
        // Weapons 2 to 4 and the unused slot are skipped: items there would
        // be taken for equipped weapons.
        for (uint32_t j = 0; j < count; ++j) {
            const uint32_t k = j < 10 ? j : j < 13 ? j + 3 : j + 4;
            slots[k] = uint16_t(j);
        }
        writeItemSlotTable(out_.subspan(size_t(slotsAt), kItemSlotTableSize), slots);
        report(QT_TRANSLATE_NOOP("wh::CoreText", "Corrupt Inventory -- repaired."));
    }

    void nonPartyPart() {
        GameHeaderView h(src_);
        if (off_ != h.nonPartyOffset())
            report(QT_TRANSLATE_NOOP("wh::CoreText", "Non party characters mismatched -- repaired."));
        off_ = h.nonPartyOffset();
        const uint64_t listAt = pos_;
        GameHeader(out_).setNonPartyOffset(uint32_t(listAt));
        copy(uint64_t(h.nonPartyCount()) * kPartyEntrySize,
             QT_TRANSLATE_NOOP("wh::CoreText", "The non-party list"));
        // The records are taken in list order from just behind the list;
        // their stored offsets are what a damaged file gets wrong.
        for (uint32_t j = 0; j < h.nonPartyCount(); ++j) {
            PartyEntryView in(partyEntryBytes(src_, int(j), true));
            PartyEntry(out_.subspan(size_t(listAt + j * kPartyEntrySize), kPartyEntrySize))
                .setRecordOffset(uint32_t(pos_));
            copy(in.recordSize(), std::to_string(j + 1),
                 QT_TRANSLATE_NOOP("wh::CoreText", "Non-party character %1: the record"));
        }
    }

    void tail() {
        GameHeaderView h(src_);
        GameHeader out(out_);
        const int64_t end = int64_t(pos_ + (src_.size() - off_));
        const int64_t innerAt = h.tailInnerOffset();
        // The inner offset keeps its distance from the tail's start: the
        // header's where the inner offset lies behind it and inside the
        // rebuilt tail, else the start the walk found. An inner offset before
        // either keeps its distance from the header's, as long as that stays
        // inside the file.
        auto from = [&](int64_t tailAt) { return int64_t(pos_) + (innerAt - tailAt); };
        const bool headerSays = h.tailOffset() <= src_.size();
        int64_t inner = -1;
        if (headerSays && h.tailOffset() <= innerAt && from(h.tailOffset()) <= end)
            inner = from(h.tailOffset());
        else if (int64_t(off_) <= innerAt)
            inner = from(int64_t(off_));
        else if (headerSays)
            inner = from(h.tailOffset());
        if (inner < 0 || inner > end)
            refuse(QT_TRANSLATE_NOOP(
                "wh::CoreText", "The header's inner tail offset points outside the tail. Can't repair."));
        out.setTailOffset(uint32_t(pos_));
        out.setTailInnerOffset(uint32_t(inner));
        copy(src_.size() - off_, QT_TRANSLATE_NOOP("wh::CoreText", "The tail"));
    }

    // Moves length bytes from off to pos, refusing to read past the image or
    // to write past the buffer. The refusal names who and the part (a
    // sentence around who); the name is put together only then, as the walk
    // copies thousands of pieces.
    void copy(uint64_t length, std::string_view who, const char* part = nullptr) {
        if (!fits(src_.size(), off_, length))
            refuse(
                fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1 runs past the end of the file. Can't repair."),
                         {part ? fillText(part, {who}) : std::string(who)}));
        if (!fits(out_.size(), pos_, length)) refuse(kTooLong);
        copyBytes(out_, size_t(pos_), src_, size_t(off_), size_t(length));
        pos_ += length;
        off_ += length;
    }

    bool startsWithSP() const {
        return fits(src_.size(), off_, 2) && src_[off_] == 'S' && src_[off_ + 1] == 'P';
    }
    bool startsWithItemName() const {
        return fits(src_.size(), off_, 3) && isAlnum(src_[off_]) && isAlnum(src_[off_ + 1]) &&
               isAlnum(src_[off_ + 2]);
    }

    // Header fields of the record being rebuilt, in its copy in the output.
    uint32_t field(size_t f) const { return rd32(out_, size_t(recStart_ + f)); }
    void setField(size_t f, uint32_t v) { wr32(out_, size_t(recStart_ + f), v); }
    uint32_t rel() const { return uint32_t(pos_ - recStart_); }

    static std::string member(uint32_t i) {
        return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Party member %1"), {std::to_string(i + 1)});
    }
    void report(const std::string& text) { mends_.push_back(text); }
    [[noreturn]] static void refuse(std::string text) { throw Refusal{std::move(text)}; }

    Bytes src_;
    MutableBytes out_;
    std::vector<std::string>& mends_;
    uint64_t pos_ = 0;
    uint64_t off_ = 0;
    uint64_t recStart_ = 0;
};

// Success must leave a file the editor opens without a warning; a walk that
// cannot get there refuses instead.
void checkRebuilt(Bytes rebuilt) {
    const SavedGameCheck check = checkSavedGame(rebuilt);
    if (!check)
        throw Refusal{fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "The rebuilt file would still not open: %1 Can't repair."),
            {describeFault(check)})};
    GameHeaderView h(rebuilt);
    // What the walk starts from must hold in its own result, or a second
    // repair would refuse the first one's file.
    if (h.tailInnerOffset() > rebuilt.size())
        throw Refusal{QT_TRANSLATE_NOOP(
            "wh::CoreText", "The rebuilt file's inner tail offset would point past its end. Can't repair.")};
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        PartyEntryView e(partyEntryBytes(rebuilt, int(i)));
        if (RecordLength(rebuilt.subspan(e.recordOffset(), e.recordSize())) != e.recordSize())
            throw Refusal{fillText(
                QT_TRANSLATE_NOOP("wh::CoreText", "%1: the rebuilt record's length disagrees with "
                                                  "its counts. Can't repair."),
                {fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Party member %1"), {std::to_string(i + 1)})})};
    }
}

const char* const kNoBackup =
    QT_TRANSLATE_NOOP("wh::CoreText", "Unable to create a backup file. Repair canceled.");

// The same path, or the same file on disk (a symbolic or a hard link).
bool isTheGameFile(FileStore& files, const std::string& backup, const std::string& game) {
    if (backup == game) return true;
    const auto a = files.identityOf(backup), b = files.identityOf(game);
    return a && b && a->device == b->device && a->inode == b->inode;
}

bool isSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

} // namespace

std::string backupPathFor(const std::string& gameFilePath) {
    size_t nameStart = gameFilePath.size();
    while (nameStart > 0 && !isSeparator(gameFilePath[nameStart - 1]))
        --nameStart;
    const size_t dot = gameFilePath.rfind('.');
    if (dot == std::string::npos || dot < nameStart) return gameFilePath + ".bak";
    return gameFilePath.substr(0, dot) + ".bak";
}

const char* const kReconstructReportTitle = kReportTitle;

Reconstruction reconstructImage(Bytes source) {
    Reconstruction result;
    try {
        result.image.resize(source.size());
    } catch (const std::bad_alloc&) {
        result.image.clear();
        result.refusal = Reconstruction::Refusal{
            QT_TRANSLATE_NOOP("wh::CoreText", "Unable to allocate memory."), kAppTitle};
        return result;
    }
    try {
        const size_t length = Walk(source, result.image, result.mends).run();
        checkRebuilt(Bytes(result.image).first(length));
        result.image.resize(length);
    } catch (const Refusal& r) {
        result.image.clear();
        result.refusal = Reconstruction::Refusal{r.text, kErrorTitle};
    }
    return result;
}

void showReconstruction(const Reconstruction& result, Messages& messages) {
    for (const std::string& mend : result.mends)
        messages.show(mend, kReportTitle, MsgButtons::Ok, MsgIcon::Information);
    if (result.refusal) messages.warn(result.refusal->text, result.refusal->title);
}

bool reconstructSavedGame(const std::string& gameFilePath, FileStore& files, Messages& messages) {
    if (!messages.askYesNo(kConfirmText, kConfirmTitle, MsgIcon::Question)) return false;

    std::vector<uint8_t> source;
    try {
        if (!files.readFile(gameFilePath, source)) {
            const FileFailure failure = files.lastFailure();
            const char* text = failure.fault == FileFault::ReadFailed
                                   ? QT_TRANSLATE_NOOP("wh::CoreText", "Unable to read the saved game.")
                               : failure.fault == FileFault::TooLarge
                                   ? kTooLargeText
                                   : QT_TRANSLATE_NOOP("wh::CoreText", "Unable to open the save file.");
            messages.warnWithDetail(text, failureDetail(gameFilePath, failure));
            return false;
        }
    } catch (const std::bad_alloc&) {
        messages.warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to allocate memory."));
        return false;
    }

    const std::string backup = backupPathFor(gameFilePath);
    // A game file named .bak, or reached through a link to its own backup,
    // would be its only copy's backup: writing it would lose the copy.
    if (isTheGameFile(files, backup, gameFilePath)) {
        messages.warnWithDetail(
            kNoBackup,
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1: this is the saved game file itself"), {backup}));
        return false;
    }
    if (!files.replaceFile(backup, source)) {
        messages.warnWithDetail(kNoBackup, failureDetail(backup, files.lastFailure()));
        return false;
    }

    const Reconstruction rebuilt = reconstructImage(source);
    showReconstruction(rebuilt, messages);
    if (!rebuilt) return false;

    if (!files.replaceFile(gameFilePath, rebuilt.image)) {
        messages.warnWithDetail(
            QT_TRANSLATE_NOOP("wh::CoreText", "Unable to open the saved game file for writing."),
            failureDetail(gameFilePath, files.lastFailure()), kErrorTitle);
        return false;
    }
    messages.show(kDoneText, kDoneTitle, MsgButtons::Ok, MsgIcon::Information);
    return true;
}

} // namespace wh
