// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"
#include "cli/Commands.h"
#include "cli/Output.h"

#include <QJsonArray>
#include <QJsonObject>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli fields [--json]\n";

// The second column: LO..HI, TEXT|TEXT|..., or <...> for a free text.
QString values(const SettableName& n) {
    if (n.lo) return QStringLiteral("%1..%2").arg(*n.lo).arg(*n.hi);
    if (!n.texts.isEmpty()) return n.texts.join(QLatin1Char('|'));
    return QStringLiteral("<text of at most %1 characters>").arg(n.maxLength.value_or(0));
}

QJsonObject jsonOf(const SettableName& n) {
    QJsonObject o;
    o[QStringLiteral("name")] = n.name;
    if (n.lo) {
        o[QStringLiteral("min")] = qint64(*n.lo);
        o[QStringLiteral("max")] = qint64(*n.hi);
    }
    if (!n.texts.isEmpty()) o[QStringLiteral("texts")] = QJsonArray::fromStringList(n.texts);
    if (n.maxLength) o[QStringLiteral("maxLength")] = *n.maxLength;
    if (n.indexHi) o[QStringLiteral("indexMax")] = *n.indexHi;
    if (!n.note.isEmpty()) o[QStringLiteral("note")] = n.note;
    return o;
}

QString fieldsHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nLists every NAME that set accepts, one a line, as NAME<TAB>VALUES, where VALUES is\n"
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
    if (!parsed.positional.isEmpty())
        return usageError(QStringLiteral("fields takes no argument."), QLatin1String(kUsage));
    const std::vector<SettableName> names = settableNames();
    if (parsed.isSet(kJsonOption)) {
        QJsonArray list;
        for (const SettableName& n : names)
            list.append(jsonOf(n));
        printJson(QJsonDocument(list));
        return kExitDone;
    }
    QString text;
    for (const SettableName& n : names)
        text += n.name + QLatin1Char('\t') + values(n) + QLatin1Char('\n');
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
