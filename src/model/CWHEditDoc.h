// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/FileStore.h"
#include "model/Messages.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wh {

// hintImported: the shown member's record was replaced by an imported one.
enum UpdateHint : int { hintOpened = 1, hintSaving = 2, hintEmptied = 3, hintImported = 4 };

// What the document needs from around it: the pickers, the window caption and
// the views. The GUI answers with dialogs and the form, the command line and
// the tests with their own.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // OK: true with the chosen file's full path and the name to show.
    virtual bool pickSavedGame(std::string& path, std::string& name) = 0;
    virtual bool pickExportedCharacter(std::string& path, std::string& name) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // For hintSaving, false means the edits could not be committed (a field
    // the form refuses) and nothing must be written.
    virtual bool updateViews(UpdateHint hint) = 0;
    // Whether anything was changed since the file was opened or last saved.
    virtual bool hasUnsavedChanges() { return false; }
    // The file was written: what is open now is what is on disk.
    virtual void documentSaved() {}
    // An import into the shown member is about to change the document.
    virtual void aboutToImport() {}
};

// What Save does when the file on disk is no longer the one that was opened.
enum class ChangedOnDisk { Ask, Refuse };
// What Save does when the copy kept before a replace cannot be written: the
// editor asks whether to save without it, the command line refuses.
enum class BackupRefused { Ask, Refuse };
// How long the document keeps the size and hash of the file as read or
// written, to tell a later write by someone else: the editor for as long as
// the file is open; a command that saves once and ends, until that save; one
// that only reads, not at all. Without them a file whose identity cannot
// vouch for it counts as changed.
enum class DiskHashes { WhileOpen, UntilSaved, None };

// One character record held by the document.
struct EditBuffer {
    std::vector<uint8_t> data;
    uint32_t size() const { return uint32_t(data.size()); }
    bool empty() const { return data.empty(); }
};

constexpr const char* kCaptionPrefix = "Wyrmhold Game Editor : ";

// First character upper-cased, all others lower-cased (ASCII rules).
std::string capitalizeName(std::string_view name);

class CWHEditDoc {
public:
    CWHEditDoc(FileStore& files, Messages& messages, DocumentHost* host = nullptr);

    void setHost(DocumentHost* host) { host_ = host; }

    void OnOpenSavedGame();
    void OnOpenExportedCharacter();
    // Returns true when the file was written.
    bool OnSave();
    void ClearContents();

    // Before the open file is left or replaced (another open, exit, a repair
    // or a restore of it): asks about unsaved changes. True when the caller
    // may go on; Save goes on only when the save succeeded.
    bool SaveModified();
    bool isModified() { return isOpen() && host_ && host_->hasUnsavedChanges(); }
    // Opens the open file again from disk, as a fresh open would.
    bool reload();
    // Revert: reload, after "Discard the changes to NAME?" (default No)
    // when there are changes. True when the file was read again.
    bool OnRevert();
    // Commits the shown member's pending edits as Save does, writing
    // nothing. False when the form refused a value.
    bool commitEdits();
    // Import: party member i (0 of an open exported character) takes the
    // record of the exported character at chrPath, byte for byte. A named
    // party entry takes that character's name (its record's name when the
    // exported name is empty); an unnamed one (the player's own character,
    // named by its record) stays unnamed. The entry's area,
    // position and view stay. Whatever opening the file would refuse (no
    // exported character, a record the editor cannot hold or decode) is
    // refused with the open's own texts, and a record-length disagreement
    // asks as the open does; nothing changes then. True when the member was
    // replaced; the document is then modified.
    bool importCharacter(int i, const std::string& chrPath);
    // The picker, then importCharacter into member i.
    bool OnImportCharacter(int i);
    // Where a file just written ended up after its caller moved it, or
    // nothing when it could not be put in place (the caller has said why).
    using PlaceWritten = std::function<std::optional<std::string>()>;
    // Writes the open saved game, with its pending edits, to newPath (a file
    // not there yet) as Save would, and keeps newPath open under name. place,
    // when given, runs once the file is written and before anything else of
    // the save: the file stays open where it puts it. On failure the document
    // still has its old file open.
    bool saveAs(const std::string& newPath, const std::string& name, const PlaceWritten& place = {});
    // True when Save would write the very bytes the file held when it was
    // opened: a save that changes nothing need not replace the file. Throws
    // when there is no memory to lay the file out, as Save would fail.
    bool savesAsOpened() const;
    // True when the file at path is no longer the bytes last read or written.
    bool changedOnDisk();
    // The editor has just written the open file by another way than Save (an
    // export onto it): what is on disk now counts as its own, not as an
    // outside change the next Save would ask about.
    void adoptFileOnDisk();
    // A sentence for the message of an open that fails, about file (where
    // copies of it are kept); empty for none.
    void setOpenFailureNote(std::function<std::string(const std::string& file)> note) {
        openNote_ = std::move(note);
    }
    void setChangedOnDisk(ChangedOnDisk policy) { onDiskPolicy_ = policy; }
    void setBackupRefused(BackupRefused policy) { backupPolicy_ = policy; }
    void setDiskHashes(DiskHashes keep) { diskHashes_ = keep; }
    // The name the caption shows for the open file.
    const std::string& displayName() const { return displayName_; }

    // The open steps after the picker, for callers that already know the file
    // (the command line). True when the file is open afterwards.
    bool openSavedGame(const std::string& path, const std::string& name);
    bool openExportedCharacter(const std::string& path, const std::string& name);

    bool isOpen() const { return !image_.empty(); }
    // Characters the form shows: the party, or the one exported character.
    int characterCount() const;

    // The open saved game's header and party entry i, as views into the
    // image: the mutable ones edit it in place.
    std::optional<GameHeader> header();
    std::optional<GameHeaderView> header() const;
    std::optional<ExportedCharacterFile> exportHeader();
    std::optional<ExportedCharacterFileView> exportHeader() const;
    std::optional<PartyEntry> partyEntry(int i);
    std::optional<PartyEntryView> partyEntry(int i) const;
    // The name shown for character i: entry name, else the record's name;
    // for an exported character its exportName.
    std::string characterName(int i) const;

    void replacePartyBuffer(int i, std::vector<uint8_t> data);
    // Moves the whole party of the open saved game to the area and (x, y).
    void moveParty(std::string_view areaName, uint16_t x, uint16_t y);

    // How much of the image, from its start, the editor changes in place:
    // the header and the party entries (an exported character's header).
    // The rest is only ever carried.
    size_t editedImageLength() const;
    // Writes bytes at offset into that start of the image (a raw edit of a
    // header or party entry field); false, and nothing written, past it.
    bool setImageBytes(size_t offset, std::span<const uint8_t> bytes);
    // Puts back the start of an image and the party records taken earlier
    // from this file (an undo). The image keeps its size; false, and nothing
    // changed, when the bytes are longer than it.
    bool restoreState(const std::vector<uint8_t>& image,
                      const std::array<std::vector<uint8_t>, kMaxPartyEntries>& buffers);

    // The whole file as read, with the in-place edits.
    const std::vector<uint8_t>& image() const { return image_; }
    uint32_t imageLength() const { return uint32_t(image_.size()); }
    const std::string& path() const { return path_; }
    const std::array<EditBuffer, kMaxPartyEntries>& partyBuffers() const { return partyBuffers_; }
    // The editor never changes a character outside the party, so these are
    // views of their records in the image, not copies.
    const std::array<Bytes, kMaxNonPartyEntries>& nonPartyRecords() const { return nonPartyRecords_; }
    bool isExportedCharacter() const { return isExportedCharacter_; }

    // Changes whenever the document is emptied, so holders of a decoded
    // character can tell that it belongs to a file no longer open.
    uint64_t contentsVersion() const { return contentsVersion_; }

    Messages& messages() { return messages_; }
    FileStore& files() { return files_; }

private:
    bool save(const PlaceWritten& place);
    bool loadImage(const std::string& path);
    std::string withOpenNote(const std::string& text, const std::string& file) const;
    // What Save writes: an exported character built whole into out, a saved
    // game as the pieces of layout. Throws when there is no memory for it.
    void layOut(std::vector<uint8_t>& out, SavedGameLayout& layout) const;
    // The record-length question, when the lengths differ: true to go on.
    bool askLength(const std::string& name, uint64_t stored, uint64_t expected);
    bool warnLength(const std::string& name, uint32_t stored, uint64_t expected);
    void opened(const std::string& name);
    bool confirmOverwrite();
    // The file as it is now: hashed (size and hash set), gone, being
    // written while it was read, or unreadable (why in unreadable_).
    enum class OnDisk { Hashed, Gone, Changing, Unreadable };
    OnDisk hashOnDisk(uint64_t& size, uint64_t& hash);
    // changedOnDisk, with a file that could not be read told apart.
    enum class SinceRead { Same, Changed, Unreadable };
    SinceRead sinceRead();
    // Asked by the store just before the rename: still the file confirmOverwrite let go.
    bool unchangedSinceConfirmed();

    // Data, in the order the editor has always kept it.
    std::vector<uint8_t> image_;
    std::string path_;
    std::array<EditBuffer, kMaxPartyEntries> partyBuffers_;
    std::array<Bytes, kMaxNonPartyEntries> nonPartyRecords_;
    bool isExportedCharacter_ = false;

    FileStore& files_;
    Messages& messages_;
    DocumentHost* host_;
    uint64_t contentsVersion_ = 0;
    std::string displayName_;
    // The part of the image edited in place, as it was opened.
    std::vector<uint8_t> openedStart_;
    // What the file held when it was read or last written.
    uint64_t diskSize_ = 0;
    uint64_t diskHash_ = 0;
    bool diskHashed_ = false; // diskSize_ and diskHash_ are those of the file
    DiskHashes diskHashes_ = DiskHashes::WhileOpen;
    std::optional<FileIdentity> diskIdentity_;
    // The size and hash of an outside write the user agreed to replace.
    std::optional<std::pair<uint64_t, uint64_t>> agreedOverwrite_;
    std::function<std::string(const std::string&)> openNote_;
    FileFailure unreadable_;
    ChangedOnDisk onDiskPolicy_ = ChangedOnDisk::Ask;
    BackupRefused backupPolicy_ = BackupRefused::Refuse;
};

} // namespace wh
