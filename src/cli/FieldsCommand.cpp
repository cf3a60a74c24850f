// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli fields [--json]\n";

// The second column: LO..HI, TEXT|TEXT|..., or <...> for a free text.
std::string values(const SettableName& n) {
    if (n.lo) return std::to_string(*n.lo) + ".." + std::to_string(*n.hi);
    if (!n.texts.empty()) {
        std::string all;
        for (const std::string& t : n.texts) {
            if (&t != &n.texts.front()) all += '|';
            all += t;
        }
        return all;
    }
    return "<text of at most " + std::to_string(n.maxLength.value_or(0)) + " characters>";
}

void writeName(JsonWriter& w, const SettableName& n) {
    w.beginObject();
    if (n.indexHi) w.number("indexMax", *n.indexHi);
    if (n.lo) w.number("max", *n.hi);
    if (n.maxLength) w.number("maxLength", *n.maxLength);
    if (n.lo) w.number("min", *n.lo);
    w.utf8("name", n.name);
    if (!n.note.empty()) w.utf8("note", n.note);
    if (!n.texts.empty()) {
        w.key("texts").beginArray();
        for (const std::string& t : n.texts)
            w.utf8(t);
        w.endArray();
    }
    w.endObject();
}

std::string fieldsHelp() {
    return std::string(kUsage) +
           ("\nLists every NAME that set accepts, one a line, as NAME<TAB>VALUES, where VALUES is\n"
            "LO..HI (the field's range), TEXT|TEXT|... (the texts the editor's list offers; their\n"
            "codes are taken too), or <...> describing a free text. Names that take an index\n"
            "are written with a letter in its place: proficiency.N, firstClassProficiency.N,\n"
            "item.P (an equipment position; its values are the catalog's items, each also as\n"
            "RESREF:QTY, and empty clears the position), memorized.RES (a known spell). spell+\n"
            "and spell- are the two halves of spell+=RES and spell-=RES.\n\n"
            "JSON (--json): [{\"name\", \"min\", \"max\"} or {\"name\", \"texts\": [...]} or\n"
            "{\"name\", \"maxLength\"}, with \"indexMax\" for names that take an index and \"note\"\n"
            "where the value has more to it].\n\n"
            "Options:\n"
            "  --json  print a JSON array instead of lines\n");
}

int runFields(const Arguments& parsed) {
    if (!parsed.positional.empty()) return usageError("fields takes no argument.", kUsage);
    const std::vector<SettableName> names = settableNames();
    if (parsed.isSet(kJsonOption)) {
        JsonWriter w;
        w.beginArray();
        for (const SettableName& n : names)
            writeName(w, n);
        w.endArray();
        w.print();
        return kExitDone;
    }
    std::string text;
    for (const SettableName& n : names)
        text += n.name + '\t' + values(n) + '\n';
    out(text);
    return kExitDone;
}

} // namespace

const Command& fieldsCommand() {
    static const Command command{
        .name = "fields",
        .summary = "every NAME set accepts, with its range or its texts",
        .usage = kUsage,
        .help = fieldsHelp,
        .options = {kJsonOption},
        .run = runFields,
    };
    return command;
}

} // namespace wh::cli
