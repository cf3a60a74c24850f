// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A command's command line: the options it declares, and what a given
// argument list came to. Each command lists its options; anything else is
// bad usage.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wh::cli {

// One option. Every field is a literal, so the definitions are constants
// that any command can list.
struct Option {
    enum class Kind {
        Flag,   // --yes
        Value,  // --from STATE.json, --from=STATE.json
        Number, // --member N: refused unless a number, before any file is opened
        Files,  // --files FILE... up to "--", the next option or the first NAME=VALUE
    };
    const char* name; // without "--"
    char shortName = 0;
    Kind kind = Kind::Flag;
    const char* valueName = nullptr;
    // Number: what the number counts, for the refusal of one that is not.
    const char* meaning = nullptr;
};

// The options several commands share.
inline constexpr Option kQuietOption{"quiet", 'q'};
inline constexpr Option kMemberOption{"member", 0, Option::Kind::Number, "N",
                                      "the party member counted from 0"};
inline constexpr Option kFilesOption{"files", 0, Option::Kind::Files, "FILE...|-"};
// --null: "--files -" reads paths ended by NUL bytes, as find -print0 writes them.
inline constexpr Option kNullOption{"null"};
inline constexpr Option kYesOption{"yes"};
inline constexpr Option kJsonOption{"json"};

// What one command's arguments came to.
class Arguments {
public:
    std::vector<std::string> positional;

    bool isSet(const Option& option) const;
    // A Value option's text, the last one given.
    std::optional<std::string> value(const Option& option) const;
    // A Number option's value. A number too large for an int is still a
    // number: no file has that member.
    std::optional<int64_t> number(const Option& option) const;
    // The paths listed after --files, "-" where standard input gives more
    // (see forEachFile); nothing when --files was not given. The parser
    // reads no input itself.
    const std::optional<std::vector<std::string>>& files() const { return files_; }
    // True when "--files -" asks for standard input.
    bool filesFromInput() const { return filesFromInput_; }

private:
    friend bool parseArguments(const std::vector<std::string>&, std::span<const Option>, Arguments&);
    std::map<std::string, std::string> given_;
    std::map<std::string, int64_t> numbers_;
    std::optional<std::vector<std::string>> files_;
    bool filesFromInput_ = false;
};

// False on bad usage, with the complaint printed. -h and --help are always
// taken. What the options mean is the caller's: --quiet, say, is only
// noted here.
bool parseArguments(const std::vector<std::string>& args, std::span<const Option> options, Arguments& parsed);

// The one name of names that typed most likely meant (a letter wrong,
// missing, extra or two swapped; the letter case aside), for a "did you
// mean" line; nothing when none is that close or two are.
std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& names);

// True when text is only letters, digits, '.' and '_', told unit by unit of
// its UTF-16 as the command line always has: a letter outside the first
// plane counts as none.
bool isAssignmentName(std::string_view text);

// --member N against the characters of the open file; prints and returns
// nothing when out of range.
std::optional<int> memberIndex(const std::string& path, const Arguments& parsed, int characterCount);

// The complaint (when there is one; the parser has already printed its own)
// and the usage line, for bad usage.
int usageError(std::string_view complaint, std::string_view usage);

} // namespace wh::cli
