// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/FileList.h"
#include "cli/FromState.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "cli/ShowCommand.h"
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "files/UserSettings.h"
#include "model/CharacterEditor.h"
#include "model/FieldRules.h"

#include <vector>

namespace wh::cli {

namespace {

constexpr const char* kUsage =
    "Usage: saveforge-cli set FILE [--member N] [--yes] [--quiet] [--from STATE.json] [--no-backup]\n"
    "                                [NAME=VALUE...]\n"
    "       saveforge-cli set --files FILE... [--] [options] [NAME=VALUE...]\n"
    "       saveforge-cli set --files - [options] [NAME=VALUE...]  (paths on standard input)\n";

constexpr Option kFromOption{"from", 0, Option::Kind::Value, "STATE.json"};
constexpr Option kNoBackupOption{"no-backup"};

std::string setHelp() {
    return std::string(kUsage) +
           formatted(
               "\nOpens FILE as the editor does, decodes party member N (default 0) and no other,\n"
               "applies the assignments to its edit state in order, then commits and saves as the\n"
               "editor's Save does. With no assignment the member's record is rewritten in the\n"
               "editor's own layout. When that changes no byte of FILE, nothing is written and no\n"
               "copy kept (exit 0). Every value is checked as the editor's field for it checks it;\n"
               "a refused value names the field, changes nothing and exits 2. A commit that fails\n"
               "writes nothing and exits 1, and so does a FILE that something else wrote while set\n"
               "was working on it. Before FILE is replaced, it is kept as the editor keeps it (see\n"
               "saveforge-cli backups); when that copy cannot be written nothing is saved (exit 1)\n"
               "unless --no-backup is given. Every message starts with saveforge-cli: FILE:.\n"
               "saveforge-cli fields lists every NAME with its range or its texts.\n\n"
               "Assignments:\n"
               "  strength=18, gold=5000, ...     any scalar member of the edit state by its name\n"
               "  proficiency.P=N                 weapon proficiency P (0..%1), %2..%3\n"
               "  firstClassProficiency.P=N       the same for the first class (dual-classed only)\n"
               "  sex=, race=, classId=, ...      a code of the attribute's list, or its text\n"
               "  animationLow=0x12, =Female Dwarf  the appearance's gender and race\n"
               "  areaName=AR2600 positionX=640 positionY=480\n"
               "                                  move the party (saved games only)\n"
               "  item.P=RESREF[:QTY]             put a catalog item in equipment position P (0..%4)\n"
               "  item.P=                         empty position P\n"
               "  spell+=RES, spell-=RES          add or remove a known spell\n"
               "  memorized.RES=N                 how many times a known spell is memorized (%5..%6)\n"
               "  name=TEXT                       rename (exported characters and named party members)\n"
               "  raw.OFFSET=VALUE                the record-header field that starts at OFFSET (0x... or\n"
               "                                  decimal; see show --raw): a number within the field's\n"
               "                                  width (a negative one as its two's complement), or a\n"
               "                                  Latin-1 text one shorter than its width (the NUL\n"
               "                                  ends it). Written as given after the rest is applied;\n"
               "                                  counts, offsets and sizes, and offsets inside a field,\n"
               "                                  are refused (exit 2)\n\n"
               "--from STATE.json takes the JSON object show prints, possibly edited, and applies\n"
               "each member that differs from the file's as the assignment above would, with the\n"
               "same checks: scalars by their code, or by their NAMEText where only the text was\n"
               "edited; proficiency and firstClassProficiency by index; name; inventory by position\n"
               "(resource and quantity; a position left out is emptied); knownSpells by resource\n"
               "(added, removed, timesMemorized). file, member, dualClassEnabled and the\n"
               "memorization rows are ignored; any other key that differs and that set cannot\n"
               "change is refused by name. Assignments on the command line are applied after it.\n\n"
               "Several files: --files FILE... takes the paths up to \"--\", the next option or the\n"
               "first NAME=VALUE; --files - reads them from standard input, one a line, each file\n"
               "edited as soon as its line is read. Each file is edited in turn, a failure does\n"
               "not stop the others, and the exit code is the worst: 2 over 1 over 0.\n\n"
               "Output: \"saveforge-cli: FILE: File Saved.\" on standard output for each file saved,\n"
               "\"Nothing was saved (the values are unchanged).\" for one left as it was; refusals,\n"
               "warnings and errors on standard error. No JSON.\n\n"
               "Options:\n"
               "  --member N         the party member, counted from 0\n"
               "  --yes              answer Yes to the editor's record-length warning (default: No)\n"
               "  --from STATE.json  apply the state show printed (- reads it from standard input)\n"
               "  --files FILE...|-  edit several files\n"
               "  --null             with --files -: the paths end in NUL bytes (find -print0)\n"
               "  --no-backup        save without keeping the file as it was first\n"
               "  -q, --quiet        leave out \"File Saved.\"\n",
               {std::to_string(fields::proficiency.count - 1), std::to_string(fields::proficiency.lo),
                std::to_string(fields::proficiency.hi), std::to_string(fields::item.count - 1),
                std::to_string(fields::memorized.lo), std::to_string(fields::memorized.hi)});
}

// One file: open, decode, apply, commit, save. Every message names the file.
// What --from asks of the member: its state as show prints it, and set's
// own assignments, in the state file's UTF-8.
StateTarget stateTarget(CWHEditDoc& doc, int member, const CharacterEditState& state, StateEditor& edits) {
    StateTarget t;
    const bool savedGame = !doc.isExportedCharacter();
    t.current = [&state, savedGame] {
        JsonWriter w;
        w.beginObject();
        writeState(w, state, savedGame);
        w.endObject();
        return StateJson::parse(w.text());
    };
    t.assign = [&edits](const std::string& arg) -> std::optional<std::string> {
        Assignment a;
        if (auto bad = parseAssignment(arg, a)) return bad;
        return edits.apply(a);
    };
    t.parse = [](const std::string& arg, std::string& target) -> std::optional<std::string> {
        Assignment a;
        if (auto bad = parseAssignment(arg, a)) return bad;
        target = a.target;
        return std::nullopt;
    };
    for (const SettableName& n : settableNames())
        if (n.name.find('.') == std::string::npos && !n.name.ends_with('+') && !n.name.ends_with('-') &&
            n.name != "name")
            t.scalarNames.push_back(n.name);
    t.currentName = fromGame(doc.characterName(member));
    return t;
}

int setOne(const std::string& path, const Arguments& parsed, const std::optional<StateJson>& from,
           const std::vector<Assignment>& assignments, const std::vector<RawAssignment>& raws) {
    if (isInput(path)) {
        complainAbout(path, "set saves its FILE, so standard input cannot be one.");
        return kExitUsage;
    }
    ReadOnceStore files;
    // The file as it was is kept first, where the editor keeps its backups.
    Backups backups(backupFolder());
    if (!parsed.isSet(kNoBackupOption)) files.setReplaceHook(&backups);
    CliMessages messages(
        path, parsed.isSet(kYesOption) ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AnswerNo, true);
    CliHost host;
    CWHEditDoc doc(files, messages, &host);
    // Whatever wrote the file since it was read wins; --yes does not overrule it.
    doc.setChangedOnDisk(ChangedOnDisk::Refuse);
    // One save, then the command ends: what it wrote needs no second pass.
    doc.setDiskHashes(DiskHashes::UntilSaved);
    if (!openDocument(doc, files, path)) return kExitFailed;
    const auto member = memberIndex(path, parsed, doc.characterCount());
    if (!member) return kExitUsage;

    CheckingForm form(path);
    CharacterEditor editor(doc, form);
    if (!editor.DecodeCharacter(*member)) return kExitFailed;

    StateEditor edits(doc, editor.state, *member);
    if (from) {
        if (auto refused = applyState(*from, stateTarget(doc, *member, editor.state, edits))) {
            complainAbout(path, *refused);
            // A key refused by name is a name set does not know.
            if (const auto near = nearSetName(refused->substr(0, refused->find(':')) + "=0"))
                complainAbout(path, "did you mean \"" + *near + "\"?");
            return kExitUsage;
        }
    }
    // The command line's own assignments come after the state file's.
    for (const Assignment& a : assignments) {
        if (auto bad = edits.apply(a)) {
            complainAbout(path, *bad);
            return kExitUsage;
        }
    }
    if (auto bad = edits.finish()) {
        complainAbout(path, *bad);
        return kExitUsage;
    }
    for (const std::string& note : edits.notes())
        complainAbout(path, note);
    // A state file that is the member already asks for nothing: no rewrite,
    // no backup.
    if (from && edits.applied() == 0 && raws.empty()) {
        sayAbout(path, "Nothing was saved (the state changes nothing).");
        return kExitDone;
    }

    // Unlike the editor's Save, a member that cannot be committed stops the
    // command: a reported failure never leaves a changed file behind.
    switch (editor.RebuildCharacter(*member)) {
    case RebuildResult::Done:
        break;
    case RebuildResult::FormRefused:
        return kExitUsage;
    case RebuildResult::Skipped:
    case RebuildResult::SourceBroken:
    case RebuildResult::NoMemory:
        complainAbout(path, "Nothing was saved.");
        return kExitFailed;
    }
    // The raw bytes go in after the rebuild, which writes every field of the
    // edit state over the header it copied.
    if (!raws.empty()) {
        std::vector<uint8_t> record = doc.partyBuffers()[size_t(*member)].data;
        for (const RawAssignment& raw : raws)
            std::copy(raw.bytes.begin(), raw.bytes.end(), record.begin() + std::ptrdiff_t(raw.offset));
        doc.replacePartyBuffer(*member, std::move(record));
    }
    // Values the file already holds: replacing it would only rotate a good
    // copy out of the backups.
    if (doc.savesAsOpened()) {
        sayAbout(path, "Nothing was saved (the values are unchanged).");
        return kExitDone;
    }
    // The host answers hintSaving without a second rebuild.
    return doc.OnSave() ? kExitDone : kExitFailed;
}

int runSet(const Arguments& parsed) {
    // With --files every positional is an assignment.
    std::string path;
    std::vector<std::string> assignmentArgs = parsed.positional;
    if (!parsed.files()) {
        if (parsed.positional.empty()) return usageError("set needs a FILE.", kUsage);
        path = parsed.positional.front();
        assignmentArgs.erase(assignmentArgs.begin());
    }

    // Every assignment is understood before any file is opened.
    std::vector<Assignment> assignments;
    std::vector<RawAssignment> raws;
    for (const std::string& arg : assignmentArgs) {
        std::optional<RawAssignment> raw;
        if (auto bad = parseRawAssignment(arg, raw)) return usageError(*bad, {});
        if (raw) {
            raws.push_back(std::move(*raw));
            continue;
        }
        Assignment a;
        if (auto bad = parseAssignment(arg, a)) {
            const auto near = nearSetName(arg);
            return usageError(*bad,
                              near ? "saveforge-cli: did you mean \"" + *near + "\"?\n" : std::string());
        }
        assignments.push_back(a);
    }

    std::optional<StateJson> from;
    const std::optional<std::string> statePath = parsed.value(kFromOption);
    if (statePath == "-" && parsed.filesFromInput())
        return usageError("standard input cannot give both the paths and the state (--files - and --from -).",
                          kUsage);
    if (statePath) {
        StateFileRefusal refused;
        from = readStateFile(*statePath, refused);
        if (!from) {
            complainAbout(refused.where, refused.why);
            return kExitUsage;
        }
    }

    auto one = [&](const std::string& file) { return setOne(file, parsed, from, assignments, raws); };
    return parsed.files() ? forEachFile(parsed, kUsage, one) : one(path);
}

} // namespace

const Command& setCommand() {
    static const Command command{
        .name = "set",
        .summary = "change a party member as the editor does, and save",
        .usage = kUsage,
        .help = setHelp,
        .options = {kYesOption, kMemberOption, kQuietOption, kFromOption, kFilesOption, kNullOption,
                    kNoBackupOption},
        .run = runSet,
    };
    return command;
}

} // namespace wh::cli
