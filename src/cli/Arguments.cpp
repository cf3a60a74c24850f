// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include "cli/CliMessages.h"
#include "cli/Output.h"

#include <algorithm>

namespace wh::cli {

namespace {

// NAME=VALUE, NAME+=VALUE or NAME-=VALUE with NAME of letters, digits, '.'
// and '_': what ends a --files list without "--".
bool looksLikeAssignment(const QString& arg) {
    qsizetype eq = arg.indexOf(QLatin1Char('='));
    if (eq <= 0) return false;
    if (arg[eq - 1] == QLatin1Char('+') || arg[eq - 1] == QLatin1Char('-')) --eq;
    if (eq <= 0) return false;
    for (qsizetype i = 0; i < eq; ++i) {
        const QChar c = arg[i];
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('_')) return false;
    }
    return true;
}

const Option* findLong(std::span<const Option> options, const QString& name) {
    for (const Option& o : options)
        if (name == QLatin1String(o.name)) return &o;
    return nullptr;
}

const Option* findShort(std::span<const Option> options, QChar c) {
    for (const Option& o : options)
        if (o.shortName && c == QLatin1Char(o.shortName)) return &o;
    return nullptr;
}

bool badUsage(const QString& complaint) {
    err(QStringLiteral("saveforge-cli: ") + complaint + QLatin1Char('\n'));
    return false;
}

QString unknownOption(const QString& typed) {
    return QStringLiteral("unknown option \"%1\".").arg(typed);
}

// Edits that turn a into b: a letter changed, added, dropped, or two
// neighbours swapped.
qsizetype editDistance(const QString& a, const QString& b) {
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<qsizetype>> d(size_t(n + 1), std::vector<qsizetype>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = i;
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = j;
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            qsizetype& x = d[size_t(i)][size_t(j)];
            x = std::min({d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1,
                          d[size_t(i - 1)][size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                x = std::min(x, d[size_t(i - 2)][size_t(j - 2)] + 1);
        }
    return d[size_t(n)][size_t(m)];
}

} // namespace

std::optional<QString> nearestName(const QString& typed, const QStringList& names) {
    const QString folded = typed.toLower();
    // Short names need a closer match, or "ab" would mean anything.
    const qsizetype allowed = folded.size() <= 4 ? 1 : 2;
    std::optional<QString> best;
    qsizetype bestDistance = allowed + 1;
    bool tied = false;
    for (const QString& name : names) {
        const qsizetype d = editDistance(folded, name.toLower());
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
            tied = false;
        } else if (d == bestDistance) {
            tied = true;
        }
    }
    if (!best || tied) return std::nullopt;
    return best;
}

bool Arguments::isSet(const Option& option) const {
    return given_.count(option.name) != 0;
}

std::optional<QString> Arguments::value(const Option& option) const {
    const auto it = given_.find(option.name);
    if (it == given_.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> Arguments::number(const Option& option) const {
    const auto it = numbers_.find(option.name);
    if (it == numbers_.end()) return std::nullopt;
    return it->second;
}

bool parseArguments(const QStringList& args, std::span<const Option> options, Arguments& parsed) {
    static constexpr Option kHelp{"help", 'h'};
    std::optional<QStringList> listed;
    auto find = [&](const QString& name) {
        return name == QLatin1String(kHelp.name) ? &kHelp : findLong(options, name);
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--")) {
            parsed.positional += args.mid(i + 1);
            break;
        }
        if (a.startsWith(QLatin1String("--"))) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            const QString name = a.mid(2, eq < 0 ? -1 : eq - 2);
            const Option* o = find(name);
            if (!o) {
                QStringList names;
                for (const Option& known : options)
                    names << QLatin1String(known.name);
                badUsage(unknownOption(eq < 0 ? a : a.left(eq)));
                if (const auto near = nearestName(name, names))
                    err(QStringLiteral("saveforge-cli: did you mean \"--%1\"?\n").arg(*near));
                return false;
            }
            if (o->kind == Option::Kind::Files) {
                if (eq >= 0)
                    return badUsage(
                        QStringLiteral("--%1 takes its paths after it, not after \"=\".").arg(name));
                // The list is taken here; the parser never sees its paths.
                if (!listed) listed.emplace();
                for (++i; i < args.size(); ++i) {
                    const QString& f = args[i];
                    if (f == QLatin1String("--")) break;
                    if ((f.startsWith(QLatin1Char('-')) && f.size() > 1) || looksLikeAssignment(f)) {
                        --i;
                        break;
                    }
                    *listed << f;
                }
                continue;
            }
            if (o->kind == Option::Kind::Flag) {
                if (eq >= 0) return badUsage(QStringLiteral("--%1 takes no value.").arg(name));
                parsed.given_[o->name] = QString();
                continue;
            }
            QString value;
            if (eq >= 0) {
                value = a.mid(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return badUsage(
                    QStringLiteral("--%1 takes a value (%2).").arg(name, QLatin1String(o->valueName)));
            }
            if (o->kind == Option::Kind::Number) {
                bool ok = false;
                const qlonglong n = value.trimmed().toLongLong(&ok);
                if (!ok)
                    return badUsage(QStringLiteral("--%1 takes a number, %2 (not \"%3\").")
                                        .arg(name, QLatin1String(o->meaning), value));
                parsed.numbers_[o->name] = int64_t(n);
            }
            parsed.given_[o->name] = value;
            continue;
        }
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            // Short options may be run together: -qh.
            for (qsizetype k = 1; k < a.size(); ++k) {
                const Option* o = a[k] == QLatin1Char(kHelp.shortName) ? &kHelp : findShort(options, a[k]);
                if (!o || o->kind != Option::Kind::Flag) return badUsage(unknownOption(a));
                parsed.given_[o->name] = QString();
            }
            continue;
        }
        parsed.positional << a;
    }
    if (listed) {
        std::vector<std::string> files;
        for (const QString& a : *listed) {
            const std::string path = pathArg(a);
            if (path == "-") parsed.filesFromInput_ = true;
            files.push_back(path);
        }
        if (files.empty()) return badUsage(QStringLiteral("--files lists no file."));
        parsed.files_ = std::move(files);
    }
    return true;
}

std::optional<int> memberIndex(const std::string& path, const Arguments& parsed, int characterCount) {
    const int64_t n = parsed.number(kMemberOption).value_or(0);
    if (n < 0 || n >= characterCount) {
        complainAbout(path,
                      QStringLiteral("--member: the file has no character %1 (it has %2, counted from 0).")
                          .arg(n)
                          .arg(characterCount));
        return std::nullopt;
    }
    return int(n);
}

int usageError(const QString& complaint, const QString& usage) {
    if (!complaint.isEmpty()) err(QStringLiteral("saveforge-cli: ") + complaint + QLatin1Char('\n'));
    err(usage);
    return kExitUsage;
}

} // namespace wh::cli
