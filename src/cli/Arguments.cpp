// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include "cli/CliMessages.h"
#include "cli/Output.h"
#include "files/UnicodeText.h"

#include <algorithm>

namespace wh::cli {

namespace {

// NAME=VALUE, NAME+=VALUE or NAME-=VALUE with NAME of letters, digits, '.'
// and '_': what ends a --files list without "--".
bool looksLikeAssignment(std::string_view arg) {
    size_t eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    if (arg[eq - 1] == '+' || arg[eq - 1] == '-') --eq;
    if (eq == 0) return false;
    return isAssignmentName(arg.substr(0, eq));
}

const Option* findLong(std::span<const Option> options, std::string_view name) {
    for (const Option& o : options)
        if (name == o.name) return &o;
    return nullptr;
}

const Option* findShort(std::span<const Option> options, char c) {
    for (const Option& o : options)
        if (o.shortName && c == o.shortName) return &o;
    return nullptr;
}

bool badUsage(std::string_view complaint) {
    err("saveforge-cli: " + std::string(complaint) + "\n");
    return false;
}

std::string unknownOption(std::string_view typed) {
    return "unknown option \"" + std::string(typed) + "\".";
}

// Edits that turn a into b: a letter changed, added, dropped, or two
// neighbours swapped.
size_t editDistance(const std::u16string& a, const std::u16string& b) {
    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
    for (size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            size_t& x = d[i][j];
            x = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                x = std::min(x, d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

} // namespace

bool isAssignmentName(std::string_view text) {
    for (char16_t u : utf16Units(text))
        if (!isLetterOrNumber(u) && u != '.' && u != '_') return false;
    return true;
}

std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& names) {
    const std::u16string folded = utf16Units(lowerText(typed));
    // Short names need a closer match, or "ab" would mean anything.
    const size_t allowed = folded.size() <= 4 ? 1 : 2;
    std::optional<std::string> best;
    size_t bestDistance = allowed + 1;
    bool tied = false;
    for (const std::string& name : names) {
        const size_t d = editDistance(folded, utf16Units(lowerText(name)));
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

std::optional<std::string> Arguments::value(const Option& option) const {
    const auto it = given_.find(option.name);
    if (it == given_.end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> Arguments::number(const Option& option) const {
    const auto it = numbers_.find(option.name);
    if (it == numbers_.end()) return std::nullopt;
    return it->second;
}

bool parseArguments(const std::vector<std::string>& args, std::span<const Option> options,
                    Arguments& parsed) {
    static constexpr Option kHelp{"help", 'h'};
    std::optional<std::vector<std::string>> listed;
    auto find = [&](std::string_view name) { return name == kHelp.name ? &kHelp : findLong(options, name); };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            parsed.positional.insert(parsed.positional.end(), args.begin() + std::ptrdiff_t(i + 1),
                                     args.end());
            break;
        }
        if (a.starts_with("--")) {
            const size_t eq = a.find('=');
            const bool hasValue = eq != std::string::npos;
            const std::string name = hasValue ? a.substr(2, eq - 2) : a.substr(2);
            const Option* o = find(name);
            if (!o) {
                std::vector<std::string> names;
                for (const Option& known : options)
                    names.push_back(known.name);
                badUsage(unknownOption(hasValue ? a.substr(0, eq) : a));
                if (const auto near = nearestName(name, names))
                    err("saveforge-cli: did you mean \"--" + *near + "\"?\n");
                return false;
            }
            if (o->kind == Option::Kind::Files) {
                if (hasValue) return badUsage("--" + name + " takes its paths after it, not after \"=\".");
                // The list is taken here; the parser never sees its paths.
                if (!listed) listed.emplace();
                for (++i; i < args.size(); ++i) {
                    const std::string& f = args[i];
                    if (f == "--") break;
                    if ((f.starts_with('-') && f.size() > 1) || looksLikeAssignment(f)) {
                        --i;
                        break;
                    }
                    listed->push_back(f);
                }
                continue;
            }
            if (o->kind == Option::Kind::Flag) {
                if (hasValue) return badUsage("--" + name + " takes no value.");
                parsed.given_[o->name] = std::string();
                continue;
            }
            std::string value;
            if (hasValue) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return badUsage("--" + name + " takes a value (" + o->valueName + ").");
            }
            if (o->kind == Option::Kind::Number) {
                const auto n = parseSigned(trimmedText(value));
                if (!n)
                    return badUsage("--" + name + " takes a number, " + o->meaning + " (not \"" + value +
                                    "\").");
                parsed.numbers_[o->name] = *n;
            }
            parsed.given_[o->name] = value;
            continue;
        }
        if (a.starts_with('-') && a.size() > 1) {
            // Short options may be run together: -qh.
            for (size_t k = 1; k < a.size(); ++k) {
                const Option* o = a[k] == kHelp.shortName ? &kHelp : findShort(options, a[k]);
                if (!o || o->kind != Option::Kind::Flag) return badUsage(unknownOption(a));
                parsed.given_[o->name] = std::string();
            }
            continue;
        }
        parsed.positional.push_back(a);
    }
    if (listed) {
        for (const std::string& path : *listed)
            if (path == "-") parsed.filesFromInput_ = true;
        if (listed->empty()) return badUsage("--files lists no file.");
        parsed.files_ = std::move(*listed);
    }
    return true;
}

std::optional<int> memberIndex(const std::string& path, const Arguments& parsed, int characterCount) {
    const int64_t n = parsed.number(kMemberOption).value_or(0);
    if (n < 0 || n >= characterCount) {
        complainAbout(path, "--member: the file has no character " + std::to_string(n) + " (it has " +
                                std::to_string(characterCount) + ", counted from 0).");
        return std::nullopt;
    }
    return int(n);
}

int usageError(std::string_view complaint, std::string_view usage) {
    if (!complaint.empty()) err("saveforge-cli: " + std::string(complaint) + "\n");
    err(usage);
    return kExitUsage;
}

} // namespace wh::cli
