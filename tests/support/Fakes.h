// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the outside world of the core: message boxes, the file
// system and the document's host. Every suite that drives the document
// without a window uses these.

#include "model/CWHEditDoc.h"
#include "model/FileStore.h"
#include "model/Messages.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wh::test {

// Keeps every message shown and answers from a script. With the script
// empty an OK box answers Ok, a Yes/No box answers `fallback` and the
// question about unsaved changes `unsavedFallback`.
class RecordingMessages : public Messages {
public:
    struct Shown {
        std::string text, title;
        MsgButtons buttons;
        MsgIcon icon;
        std::string detail;
    };

    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override;
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override;

    void answer(MsgAnswer a) { script.push_back(a); }
    std::vector<std::string> texts() const;
    bool saw(const std::string& text) const;
    void clear() { shown.clear(); }

    std::vector<Shown> shown;
    std::deque<MsgAnswer> script;
    MsgAnswer fallback = MsgAnswer::No;
    MsgAnswer unsavedFallback = MsgAnswer::Discard;
};

// Files in memory, keyed by path. Folders exist implicitly for every path
// below them.
class MemoryFileStore : public FileStore {
public:
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override;
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override;
    bool listFolder(const std::string& folder, const std::string& pattern,
                    std::vector<DirEntry>& out) override;

    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, int64_t> lastWrite; // seconds UTC, by path; 0 when absent
    std::set<std::string> failReadOf;         // paths whose read fails
    std::set<std::string> failReplaceOf;      // paths whose replace fails
    bool failAllReads = false;
    bool failAllReplaces = false;
    int replaces = 0;    // successful replaces
    FileFailure failure; // what lastFailure tells after a failed read or replace
    FileFailure lastFailure() const override { return failure; }
};

// Pickers answered from fields, captions and hints recorded. What a hint does
// (the view's commit on hintSaving) is up to `onHint`; without it every hint
// is accepted.
class ScriptedHost : public DocumentHost {
public:
    struct Pick {
        bool ok = false;
        std::string path, name;
    };

    bool pickSavedGame(std::string& path, std::string& name) override;
    bool pickExportedCharacter(std::string& path, std::string& name) override;
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
    bool updateViews(UpdateHint hint) override;
    bool hasUnsavedChanges() override { return unsaved ? unsaved() : false; }
    void documentSaved() override { ++saved; }

    void choose(std::string path, std::string name) { next = {true, std::move(path), std::move(name)}; }
    void cancel() { next = {}; }

    Pick next;
    std::vector<std::string> captions;
    std::vector<UpdateHint> hints;
    std::function<bool(UpdateHint)> onHint;
    std::function<bool()> unsaved; // what the host tells about unsaved changes
    int picks = 0;
    int saved = 0; // documentSaved notices
};

} // namespace wh::test
