// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CWHEditDoc.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"
#include "model/CharacterEditor.h"
#include "model/ContentHash.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace wh {

namespace {

// Every text shown to the user stays word for word as players know it,
// typos included ("It it recommended"): do not correct them.
constexpr const char* kUnableToOpen = QT_TRANSLATE_NOOP("wh::CoreText", "Unable to open the file.");
constexpr const char* kTooLarge = kTooLargeText;
constexpr const char* kNoImageMemory = QT_TRANSLATE_NOOP("wh::CoreText", "Unable to allocate memory.");
constexpr const char* kLengthWarningTitle = QT_TRANSLATE_NOOP("wh::CoreText", "File Format Warning");

std::string lengthWarning(const std::string& name, uint64_t stored, uint64_t expected) {
    return fillText(
        QT_TRANSLATE_NOOP("wh::CoreText",
                          "WARNING! There is a record length disagreement between Wyrmhold and the "
                          "editor over character %1. (WH: %2 - Editor: %3)\n\nIt it recommended you "
                          "DO NOT save the file as it will most likely be corrupted.\n\nContinue "
                          "Loading?"),
        {name, std::to_string(stored), std::to_string(expected)});
}

// Word for word, with the system's reason ("No space left on device").
std::string withoutBackupQuestion(const std::string& reason) {
    return fillText(
        QT_TRANSLATE_NOOP("wh::CoreText", "The backup could not be written (%1). Save without a backup?"),
        {reason});
}

// Frees the memory too, so an emptied document holds nothing.
void release(std::vector<uint8_t>& v) {
    std::vector<uint8_t>().swap(v);
}

} // namespace

std::string capitalizeName(std::string_view name) {
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (i == 0 && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

CWHEditDoc::CWHEditDoc(FileStore& files, Messages& messages, DocumentHost* host)
    : files_(files), messages_(messages), host_(host) {}

int CWHEditDoc::characterCount() const {
    if (!isOpen()) return 0;
    if (isExportedCharacter_) return partyBuffers_[0].empty() ? 0 : 1;
    uint32_t n = GameHeaderView(Bytes(image_)).partyCount();
    return int(std::min<uint32_t>(n, kMaxPartyEntries));
}

std::optional<GameHeader> CWHEditDoc::header() {
    if (!isOpen() || isExportedCharacter_) return std::nullopt;
    return GameHeader(MutableBytes(image_));
}

std::optional<GameHeaderView> CWHEditDoc::header() const {
    if (!isOpen() || isExportedCharacter_) return std::nullopt;
    return GameHeaderView(Bytes(image_));
}

std::optional<ExportedCharacterFile> CWHEditDoc::exportHeader() {
    if (!isOpen() || !isExportedCharacter_) return std::nullopt;
    return ExportedCharacterFile(MutableBytes(image_));
}

std::optional<ExportedCharacterFileView> CWHEditDoc::exportHeader() const {
    if (!isOpen() || !isExportedCharacter_) return std::nullopt;
    return ExportedCharacterFileView(Bytes(image_));
}

std::optional<PartyEntry> CWHEditDoc::partyEntry(int i) {
    if (!isOpen() || isExportedCharacter_ || i < 0 || i >= kMaxPartyEntries) return std::nullopt;
    MutableBytes b = partyEntryBytes(MutableBytes(image_), i);
    if (b.empty()) return std::nullopt;
    return PartyEntry(b);
}

std::optional<PartyEntryView> CWHEditDoc::partyEntry(int i) const {
    if (!isOpen() || isExportedCharacter_ || i < 0 || i >= kMaxPartyEntries) return std::nullopt;
    Bytes b = partyEntryBytes(Bytes(image_), i);
    if (b.empty()) return std::nullopt;
    return PartyEntryView(b);
}

std::string CWHEditDoc::characterName(int i) const {
    if (isExportedCharacter_)
        return i == 0 && isOpen() ? ExportedCharacterFileView(Bytes(image_)).exportName() : "";
    auto e = partyEntry(i);
    if (!e) return {};
    std::string name = e->entryName();
    if (name.empty() && !partyBuffers_[size_t(i)].empty())
        name = CharacterRecordView(Bytes(partyBuffers_[size_t(i)].data)).recordName();
    return name;
}

void CWHEditDoc::replacePartyBuffer(int i, std::vector<uint8_t> data) {
    if (i < 0 || i >= int(partyBuffers_.size())) return;
    partyBuffers_[size_t(i)].data = std::move(data);
}

size_t CWHEditDoc::editedImageLength() const {
    if (!isOpen()) return 0;
    if (isExportedCharacter_) return std::min<size_t>(kExportHeaderSize, image_.size());
    const GameHeaderView h{Bytes(image_)};
    const uint64_t entries = uint64_t(h.partyOffset()) + uint64_t(characterCount()) * kPartyEntrySize;
    return size_t(std::min<uint64_t>(std::max<uint64_t>(kGameHeaderSize, entries), image_.size()));
}

bool CWHEditDoc::setImageBytes(size_t offset, std::span<const uint8_t> bytes) {
    if (!fits(editedImageLength(), offset, bytes.size())) return false;
    std::copy(bytes.begin(), bytes.end(), image_.begin() + std::ptrdiff_t(offset));
    return true;
}

bool CWHEditDoc::restoreState(const std::vector<uint8_t>& image,
                              const std::array<std::vector<uint8_t>, kMaxPartyEntries>& buffers) {
    if (!isOpen() || image.size() > image_.size()) return false;
    // In place: the records outside the party are views into the image.
    std::copy(image.begin(), image.end(), image_.begin());
    for (size_t i = 0; i < buffers.size(); ++i)
        partyBuffers_[i].data = buffers[i];
    return true;
}

void CWHEditDoc::moveParty(std::string_view areaName, uint16_t x, uint16_t y) {
    if (!isOpen() || isExportedCharacter_) return;
    wh::moveParty(MutableBytes(image_), areaName, x, y);
}

void CWHEditDoc::ClearContents() {
    for (auto& b : partyBuffers_)
        release(b.data);
    nonPartyRecords_.fill({});
    release(image_);
    release(openedStart_);
    isExportedCharacter_ = false;
    path_.clear();
    displayName_.clear();
    ++contentsVersion_;
    if (host_) host_->updateViews(hintEmptied);
}

// The question comes after the picker: cancelling the picker asks nothing.
void CWHEditDoc::OnOpenSavedGame() {
    std::string chosen, name;
    if (!host_ || !host_->pickSavedGame(chosen, name)) return;
    if (!SaveModified()) return;
    openSavedGame(chosen, name);
}

void CWHEditDoc::OnOpenExportedCharacter() {
    std::string chosen, name;
    if (!host_ || !host_->pickExportedCharacter(chosen, name)) return;
    if (!SaveModified()) return;
    openExportedCharacter(chosen, name);
}

bool CWHEditDoc::SaveModified() {
    if (!isModified()) return true;
    switch (messages_.show(
        fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Do you want to save the changes to %1?"), {displayName_}),
        kAppTitle, MsgButtons::SaveDiscardCancel, MsgIcon::Warning)) {
    case MsgAnswer::Save:
        return OnSave();
    case MsgAnswer::Discard:
        return true;
    default:
        return false;
    }
}

bool CWHEditDoc::reload() {
    if (!isOpen()) return false;
    const std::string file = path_, name = displayName_;
    return isExportedCharacter_ ? openExportedCharacter(file, name) : openSavedGame(file, name);
}

bool CWHEditDoc::OnRevert() {
    if (!isOpen()) return false;
    if (isModified() &&
        messages_.show(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Discard the changes to %1?"), {displayName_}),
            kAppTitle, MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgAnswer::Yes)
        return false;
    return reload();
}

bool CWHEditDoc::commitEdits() {
    if (!isOpen()) return false;
    return !host_ || host_->updateViews(hintSaving);
}

bool CWHEditDoc::importCharacter(int i, const std::string& chrPath) {
    if (!isOpen() || i < 0 || i >= characterCount()) return false;
    std::vector<uint8_t> bytes;
    try {
        if (!files_.readFile(chrPath, bytes)) {
            const FileFailure failure = files_.lastFailure();
            messages_.warnWithDetail(failure.fault == FileFault::TooLarge ? kTooLarge : kUnableToOpen,
                                     failureDetail(chrPath, failure));
            return false;
        }
    } catch (const std::bad_alloc&) {
        messages_.warn(kNoImageMemory);
        return false;
    }
    const ExportFault fault = checkExportedCharacter(bytes);
    if (fault != ExportFault::None) {
        messages_.warn(fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "This file cannot be opened as an exported character: %1"),
            {describeFault(fault)}));
        return false;
    }
    ExportedCharacterFileView chr{Bytes(bytes)};
    const Bytes record = Bytes(bytes).subspan(chr.exportRecordOffset(), chr.exportRecordSize());
    const std::string name = chr.exportName();
    const std::string recordName = CharacterRecordView(record).recordName();
    // Whatever opening the file would refuse is refused before anything
    // changes, as the open words it: a stranger's file must not reach a save
    // the editor then cannot read.
    if (const std::string why = recordRefusal(record); !why.empty()) {
        messages_.warn(fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "The record of %1 cannot be edited: %2 It was not imported."),
            {capitalizeName(name.empty() ? recordName : name), why}));
        return false;
    }
    if (const auto failure = spellFailure(record)) {
        messages_.warn(failure->text, failure->title);
        return false;
    }
    if (!askLength(recordName, record.size(), RecordLength(record))) return false;

    if (host_) host_->aboutToImport();
    if (isExportedCharacter_) {
        ExportedCharacterFile(MutableBytes(image_)).setPaddedExportName(name.substr(0, kNameChars));
    } else if (auto e = partyEntry(i); e && !e->entryName().empty()) {
        // An empty entry name marks the player's own character: a named slot keeps a name.
        const std::string entry = !name.empty() ? name : !recordName.empty() ? recordName : e->entryName();
        e->setPaddedEntryName(entry.substr(0, kNameChars));
    }
    replacePartyBuffer(i, std::vector<uint8_t>(record.begin(), record.end()));
    if (host_) host_->updateViews(hintImported);
    return true;
}

bool CWHEditDoc::OnImportCharacter(int i) {
    std::string chosen, name;
    if (!isOpen() || !host_ || !host_->pickExportedCharacter(chosen, name)) return false;
    return importCharacter(i, chosen);
}

bool CWHEditDoc::saveAs(const std::string& newPath, const std::string& name, const PlaceWritten& place) {
    if (!isOpen() || isExportedCharacter_) return false;
    const std::string oldPath = path_;
    const auto oldIdentity = diskIdentity_;
    path_ = newPath;
    // Nothing is there yet: no outside change to ask about.
    diskIdentity_.reset();
    if (!save(place)) {
        path_ = oldPath;
        diskIdentity_ = oldIdentity;
        return false;
    }
    displayName_ = name;
    if (host_) host_->setCaption(kCaptionPrefix + name);
    return true;
}

bool CWHEditDoc::changedOnDisk() {
    return sinceRead() == SinceRead::Changed;
}

CWHEditDoc::SinceRead CWHEditDoc::sinceRead() {
    if (!isOpen()) return SinceRead::Same;
    // Untouched since it was read: no need to read it again to know.
    if (diskIdentity_) {
        const auto now = files_.identityOf(path_);
        if (now && *now == *diskIdentity_) return SinceRead::Same;
    }
    uint64_t size = 0, hash = 0;
    switch (hashOnDisk(size, hash)) {
    case OnDisk::Hashed:
        return !diskHashed_ || size != diskSize_ || hash != diskHash_ ? SinceRead::Changed : SinceRead::Same;
    case OnDisk::Gone: // nothing there to keep
        return SinceRead::Same;
    case OnDisk::Changing:
        return SinceRead::Changed;
    case OnDisk::Unreadable:
        break;
    }
    return SinceRead::Unreadable;
}

std::string CWHEditDoc::withOpenNote(const std::string& text, const std::string& file) const {
    const std::string note = openNote_ ? openNote_(file) : std::string();
    return note.empty() ? text : fillText("%1\n\n%2", {text, note});
}

void CWHEditDoc::adoptFileOnDisk() {
    if (!isOpen()) return;
    uint64_t size = 0, hash = 0;
    if (diskHashes_ == DiskHashes::None || hashOnDisk(size, hash) != OnDisk::Hashed) return;
    diskSize_ = size;
    diskHash_ = hash;
    diskHashed_ = true;
    diskIdentity_ = files_.identityOf(path_);
}

CWHEditDoc::OnDisk CWHEditDoc::hashOnDisk(uint64_t& size, uint64_t& hash) {
    try {
        if (files_.hashFile(path_, size, hash)) return OnDisk::Hashed;
        unreadable_ = files_.lastFailure();
    } catch (const std::bad_alloc&) {
        unreadable_ = {FileFault::ReadFailed, "Not enough memory"};
    }
    if (unreadable_.fault == FileFault::ChangedOnDisk) return OnDisk::Changing;
    // A file still there that could not be read may have been changed: only
    // one that is gone has nothing to tell.
    if (!files_.identityOf(path_)) return OnDisk::Gone;
    return OnDisk::Unreadable;
}

bool CWHEditDoc::confirmOverwrite() {
    agreedOverwrite_.reset();
    const SinceRead since = sinceRead();
    if (since == SinceRead::Same) return true;
    if (since == SinceRead::Unreadable) {
        messages_.warnWithDetail(
            QT_TRANSLATE_NOOP(
                "wh::CoreText",
                "Nothing was saved: the file could not be read to check it for changes on disk."),
            failureDetail(path_, unreadable_));
        return false;
    }
    if (onDiskPolicy_ == ChangedOnDisk::Refuse) {
        messages_.warn(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText",
                                       "%1 has been changed on disk since it was opened. Nothing was saved."),
                     {displayName_}));
        return false;
    }
    if (messages_.show(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1 has been changed on disk since it was opened. "
                                                       "Saving will replace those changes. Save anyway?"),
                     {displayName_}),
            kAppTitle, MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgAnswer::Yes)
        return false;
    uint64_t size = 0, hash = 0;
    if (hashOnDisk(size, hash) == OnDisk::Hashed) agreedOverwrite_.emplace(size, hash);
    return true;
}

bool CWHEditDoc::unchangedSinceConfirmed() {
    if (!agreedOverwrite_) return sinceRead() == SinceRead::Same;
    uint64_t size = 0, hash = 0;
    switch (hashOnDisk(size, hash)) {
    case OnDisk::Hashed:
        return std::pair(size, hash) == *agreedOverwrite_;
    case OnDisk::Gone:
        return true;
    case OnDisk::Changing:
    case OnDisk::Unreadable:
        break;
    }
    // Asked again (or refused) with what is there now.
    return false;
}

void CWHEditDoc::opened(const std::string& name) {
    displayName_ = name;
    openedStart_.assign(image_.begin(), image_.begin() + std::ptrdiff_t(editedImageLength()));
    if (host_) {
        host_->setCaption(kCaptionPrefix + name);
        host_->updateViews(hintOpened);
    }
}

bool CWHEditDoc::loadImage(const std::string& file) {
    std::vector<uint8_t> bytes;
    try {
        if (!files_.readFile(file, bytes)) {
            const FileFailure failure = files_.lastFailure();
            // Refused before a byte was read: every offset in these files is 32-bit.
            messages_.warnWithDetail(
                withOpenNote(failure.fault == FileFault::TooLarge ? kTooLarge : kUnableToOpen, file),
                failureDetail(file, failure));
            ClearContents();
            return false;
        }
    } catch (const std::bad_alloc&) {
        messages_.warn(withOpenNote(kNoImageMemory, file));
        ClearContents();
        return false;
    }
    // Every offset in these files is 32-bit; a longer file is none of ours.
    if (bytes.size() > kMaxGameFileSize) {
        messages_.warn(withOpenNote(kTooLarge, file));
        ClearContents();
        return false;
    }
    path_ = file;
    diskIdentity_ = files_.lastReadIdentity();
    diskHashed_ = diskHashes_ != DiskHashes::None;
    if (diskHashed_) {
        ContentHash hash;
        hash.add(bytes);
        diskSize_ = hash.size();
        diskHash_ = hash.value();
    }
    image_ = std::move(bytes);
    return true;
}

bool CWHEditDoc::askLength(const std::string& name, uint64_t stored, uint64_t expected) {
    return stored == expected || messages_.askYesNo(lengthWarning(capitalizeName(name), stored, expected),
                                                    kLengthWarningTitle, MsgIcon::Warning);
}

bool CWHEditDoc::warnLength(const std::string& name, uint32_t stored, uint64_t expected) {
    if (askLength(name, stored, expected)) return true;
    ClearContents();
    return false;
}

bool CWHEditDoc::openSavedGame(const std::string& file, const std::string& name) {
    ClearContents();
    if (!loadImage(file)) return false;

    // Refuse what the writer could not put back, before any offset is trusted.
    SavedGameCheck check = checkSavedGame(image_);
    if (!check) {
        messages_.warn(withOpenNote(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "This file cannot be opened as a saved game: %1"),
                     {describeFault(check)}),
            file));
        ClearContents();
        return false;
    }

    GameHeaderView h{Bytes(image_)};
    auto fill = [&](EditBuffer& buffer, int i) {
        PartyEntryView e(partyEntryBytes(Bytes(image_), i));
        try {
            buffer.data.assign(image_.begin() + e.recordOffset(),
                               image_.begin() + e.recordOffset() + e.recordSize());
        } catch (const std::bad_alloc&) {
            messages_.warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to create the edit buffers."));
            ClearContents();
            return false;
        }
        return true;
    };

    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        EditBuffer& b = partyBuffers_[i];
        if (!fill(b, int(i))) return false;
        PartyEntryView e(partyEntryBytes(Bytes(image_), int(i)));
        std::string who = e.entryName();
        if (who.empty()) who = CharacterRecordView(Bytes(b.data)).recordName();
        if (!warnLength(who, b.size(), RecordLength(b.data))) return false;
    }
    for (uint32_t i = 0; i < h.nonPartyCount(); ++i) {
        PartyEntryView e(partyEntryBytes(Bytes(image_), int(i), true));
        nonPartyRecords_[i] = Bytes(image_).subspan(e.recordOffset(), e.recordSize());
    }

    opened(name);
    return true;
}

bool CWHEditDoc::openExportedCharacter(const std::string& file, const std::string& name) {
    ClearContents();
    if (!loadImage(file)) return false;

    ExportFault fault = checkExportedCharacter(image_);
    if (fault != ExportFault::None) {
        messages_.warn(withOpenNote(
            fillText(
                QT_TRANSLATE_NOOP("wh::CoreText", "This file cannot be opened as an exported character: %1"),
                {describeFault(fault)}),
            file));
        ClearContents();
        return false;
    }
    isExportedCharacter_ = true;

    ExportedCharacterFileView f{Bytes(image_)};
    EditBuffer& b = partyBuffers_[0];
    try {
        b.data.assign(image_.begin() + f.exportRecordOffset(),
                      image_.begin() + f.exportRecordOffset() + f.exportRecordSize());
    } catch (const std::bad_alloc&) {
        messages_.warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to create edit buffers."));
        ClearContents();
        return false;
    }
    if (!warnLength(CharacterRecordView(Bytes(b.data)).recordName(), b.size(), RecordLength(b.data)))
        return false;

    opened(name);
    return true;
}

void CWHEditDoc::layOut(std::vector<uint8_t>& out, SavedGameLayout& layout) const {
    if (isExportedCharacter_) {
        out = writeExportedCharacter(image_, partyBuffers_[0].data);
        layout.pieces.push_back(out);
        return;
    }
    GameHeaderView h{Bytes(image_)};
    std::vector<Bytes> party, nonParty;
    for (uint32_t i = 0; i < h.partyCount() && i < partyBuffers_.size(); ++i)
        party.emplace_back(partyBuffers_[i].data);
    for (uint32_t i = 0; i < h.nonPartyCount() && i < nonPartyRecords_.size(); ++i)
        nonParty.push_back(nonPartyRecords_[i]);
    layout = layoutSavedGame(image_, party, nonParty);
}

bool CWHEditDoc::savesAsOpened() const {
    if (!isOpen()) return false;
    std::vector<uint8_t> out;
    SavedGameLayout layout;
    layOut(out, layout);
    // The file as opened: its start as kept then, the rest of the image,
    // which nothing edits.
    const Bytes image(image_);
    size_t at = 0;
    for (Bytes piece : layout.pieces) {
        if (!fits(image.size(), at, piece.size())) return false;
        const size_t kept = at < openedStart_.size() ? std::min(piece.size(), openedStart_.size() - at) : 0;
        if (!std::equal(piece.begin(), piece.begin() + std::ptrdiff_t(kept),
                        openedStart_.begin() + std::ptrdiff_t(at)))
            return false;
        if (!std::equal(piece.begin() + std::ptrdiff_t(kept), piece.end(),
                        image.begin() + std::ptrdiff_t(at + kept)))
            return false;
        at += piece.size();
    }
    return at == image.size();
}

bool CWHEditDoc::OnSave() {
    return save({});
}

bool CWHEditDoc::save(const PlaceWritten& place) {
    if (image_.empty() || path_.empty()) return false;
    // A commit the form refused must not reach the file.
    if (host_ && !host_->updateViews(hintSaving)) return false;

    // What goes to the disk: the exported file built whole, a saved game as
    // the pieces of one gathered write.
    std::vector<uint8_t> out;
    SavedGameLayout layout;
    try {
        layOut(out, layout);
    } catch (const std::exception&) { // no memory for it
        messages_.warn(isExportedCharacter_
                           ? QT_TRANSLATE_NOOP("wh::CoreText", "Unable to create the reconstruction buffer.")
                           : QT_TRANSLATE_NOOP("wh::CoreText",
                                               "Unable to create the reconstruction buffer. Cannot save."));
        return false;
    }
    if (isExportedCharacter_)
        ExportedCharacterFile(MutableBytes(image_)).setExportRecordSize(partyBuffers_[0].size());

    ReplaceHook* hook = files_.replaceHook();
    // Checked again just before the rename, while other saves of the file
    // wait: a write since the question asks (or refuses) once more.
    files_.setCommitCheck([this](const std::string&) { return unchangedSinceConfirmed(); });
    struct Restore {
        FileStore& files;
        ReplaceHook* hook;
        ~Restore() {
            files.setCommitCheck({});
            files.setReplaceHook(hook);
        }
    } restore{files_, hook};
    // False with declined set when the user would not replace an outside change.
    auto write = [&](bool& declined) {
        for (;;) {
            if (!confirmOverwrite()) return !(declined = true);
            const bool ok = isExportedCharacter_ ? files_.replaceFile(path_, out)
                                                 : files_.replaceFileGathered(path_, layout.pieces);
            if (ok || files_.lastFailure().fault != FileFault::ChangedOnDisk) return ok;
        }
    };
    bool declined = false;
    bool written = write(declined);
    if (declined) return false;
    // A refusal of the backup step speaks for itself; any other failure
    // keeps the described text and says why beside it.
    const FileFailure refused = written ? FileFailure{} : files_.lastFailure();
    if (refused.fault == FileFault::HookRefused && backupPolicy_ == BackupRefused::Refuse) {
        messages_.warn(refused.hookText);
        return false;
    }
    if (refused.fault == FileFault::HookRefused) {
        // Only the user may give up the copy; No keeps the edits to save later.
        if (messages_.show(withoutBackupQuestion(refused.reason), kAppTitle, MsgButtons::YesNoDefaultNo,
                           MsgIcon::Warning) != MsgAnswer::Yes)
            return false;
        files_.setReplaceHook(nullptr);
        written = write(declined);
        if (declined) return false;
    }
    if (!written) {
        messages_.warnWithDetail(kUnableToOpen, failureDetail(path_, files_.lastFailure()));
        return false;
    }
    if (place) {
        const std::optional<std::string> at = place();
        if (!at) return false;
        path_ = *at;
    }
    // Nothing saves after a save that ends the command: no second pass
    // over what was just written.
    diskHashed_ = diskHashes_ == DiskHashes::WhileOpen;
    if (diskHashed_) {
        ContentHash hash;
        for (Bytes piece : layout.pieces)
            hash.add(piece);
        diskSize_ = hash.size();
        diskHash_ = hash.value();
    }
    // What was written is known by its hash alone.
    diskIdentity_.reset();
    if (host_) host_->documentSaved();
    messages_.inform(QT_TRANSLATE_NOOP("wh::CoreText", "File Saved."));
    return true;
}

} // namespace wh
