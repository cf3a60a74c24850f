// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inputs with what the command line has always made of them through Qt:
// the std suites hold the std code to these answers, and the parity suite
// holds Qt to them, so neither side drifts unnoticed.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace wh::test {

// What a settings file gives for group "Settings", key "Game Path".
struct IniReadCase {
    const char* label;
    std::string file;
    bool valid; // false also when the key is not there
    std::string text;
};

inline void PrintTo(const IniReadCase& c, std::ostream* os) {
    *os << c.label;
}

inline std::vector<IniReadCase> iniReadCases() {
    const std::string head = "[Settings]\n";
    const std::string huge(4 << 20, 'x');
    return {
        {"plain", head + "Game%20Path=/games/wyrm\n", true, "/games/wyrm"},
        {"key spelled with a space", head + "Game Path=/g\n", true, "/g"},
        {"names percent-encoded", "[%53ettings]\nG%61me%U0020Path=/g\n", true, "/g"},
        {"no such group", "[Other]\nGame%20Path=/g\n", false, ""},
        {"key outside any group", "Game%20Path=/g\n", false, ""},
        {"key as a subkey of General", "[General]\nSettings\\Game%20Path=/g\n", false, ""},
        {"group in other letter case", "[settings]\nGame%20Path=/g\n", false, ""},
        {"key in other letter case", head + "game path=/g\n", false, ""},
        {"key twice in a group", head + "Game%20Path=/first\nGame%20Path=/second\n", true, "/second"},
        {"key twice in two sections",
         head + "Game%20Path=/first\n[Other]\nk=1\n" + head + "Game%20Path=/second\n", true, "/second"},
        {"key twice, spelled two ways", head + "Game Path=/first\nGame%20Path=/second\n", true, "/second"},
        {"no final newline", head + "Game%20Path=/g", true, "/g"},
        {"CRLF lines", "[Settings]\r\nGame%20Path=/g\r\n", true, "/g"},
        {"CR lines", "[Settings]\rGame%20Path=/g\r", true, "/g"},
        {"byte-order mark", "\xEF\xBB\xBF" + head + "Game%20Path=/g\n", true, "/g"},
        {"invalid UTF-8 in the value", head + "Game%20Path=/g\xFF\xC0\xE2\x82/\xF5\n", true,
         "/g\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD/\xEF\xBF\xBD"},
        {"characters of every length",
         head + "Game%20Path=/\xC3\xA9/\xE0\xA4\x85/\xE2\x82\xAC/\xF0\x9F\x98\x80/\xF4\x8F\xBF\xBF\n", true,
         "/\xC3\xA9/\xE0\xA4\x85/\xE2\x82\xAC/\xF0\x9F\x98\x80/\xF4\x8F\xBF\xBF"},
        {"character cut short at the end", head + "Game%20Path=/g\xE2\x82\n", true, "/g"},
        {"character cut short before a comment", head + "Game%20Path=/g\xC3;c\n", true, "/g"},
        {"character split by a quote", head + "Game%20Path=\"/\xC3\" \xA9\n", true, "/\xC3\xA9"},
        {"character split by an escape", head + "Game%20Path=\\x41\xC3\\x42\xA9\n", true, "AB\xC3\xA9"},
        {"character split by a comma", head + "Game%20Path=\xC3, \xA9\n", true, ""},
        {"escaped first byte of a character", head + "Game%20Path=x\\\xC3\xA9y\n", true, "x\xEF\xBF\xBDy"},
        {"byte-order mark starting the value", head + "Game%20Path=\"\xEF\xBB\xBF\xEF\xBB\xBF/g\"\n", true,
         "\xEF\xBB\xBF/g"},
        {"byte-order mark inside the value", head + "Game%20Path=/\xEF\xBB\xBFg\n", true, "/\xEF\xBB\xBFg"},
        {"byte-order mark starting the key", head + "\xEF\xBB\xBFGame%20Path=/g\n", true, "/g"},
        {"no UTF-8 in the key", head + "Game%20Path\xC3=/g\n", false, ""},
        {"invalid UTF-8 elsewhere", "[Other]\nk=\xFF\xFE\n" + head + "Game%20Path=/g\n", true, "/g"},
        {"huge line before", "[Other]\nk=" + huge + "\n" + head + "Game%20Path=/g\n", true, "/g"},
        {"huge value", head + "Game%20Path=" + huge + "\n", true, huge},
        {"comments", "; [Settings]\n" + head + ";Game%20Path=/no\nGame%20Path=/g ; trailing\n", true, "/g"},
        {"hash is no comment", head + "#Game%20Path=/no\nGame%20Path=#/g\n", true, "#/g"},
        {"blanks around", head + "  Game%20Path  =   /g h   \n", true, "/g h"},
        {"tabs around", head + "\tGame%20Path\t=\t/g\t\n", true, "/g"},
        {"section with blanks and more", "  [ Settings ] junk\nGame%20Path=/g\n", true, "/g"},
        {"section without its bracket", "[Settings\nGame%20Path=/g\n", true, "/g"},
        {"section cut by a comment", "[Settings;x]\nGame%20Path=/g\n", true, "/g"},
        {"quoted", head + "Game%20Path=\" /a, b; c \\\"q\\\" \\\\ = # \"\n", true, " /a, b; c \"q\" \\ = # "},
        {"quoted parts", head + "Game%20Path=a \"b\"  c  \n", true, "a bc  "},
        {"quoted then a comment", head + "Game%20Path=\"/a;b\" ; c\n", true, "/a;b"},
        {"a list", head + "Game%20Path=/a,/b\n", true, ""},
        {"a trailing comma", head + "Game%20Path=/a,\n", true, ""},
        {"escapes", head + "Game%20Path=\\x41\\101\\t\\q\\x\\?\\'\n", true, "AA\t?'"},
        {"escaped separators", head + "Game%20Path=a\\;b\\,c\n", true, "abc"},
        {"hex escape kept to 16 bits", head + "Game%20Path=\\x10000041\n", true, "A"},
        {"octal escape", head + "Game%20Path=\\1010\n", true, "\xC8\x88"},
        {"escaped surrogate alone", head + "Game%20Path=\\xd800\n", true, "\xEF\xBF\xBD"},
        {"escaped surrogate pair", head + "Game%20Path=\\xd83d\\xde00\n", true, "\xF0\x9F\x98\x80"},
        {"an escape keeps blanks before it", head + "Game%20Path=/a \\x20  \n", true, "/a  "},
        {"line joined", head + "Game%20Path=/a\\\n/b\n", true, "/a/b"},
        {"CRLF line joined", "[Settings]\r\nGame%20Path=/a\\\r\n/b\r\n", true, "/a/b"},
        {"open quote runs on", head + "Game%20Path=\"/a\nNext=1\"\n", true, "/a\nNext=1"},
        {"open quote to the end", head + "Game%20Path=\"/a", true, "/a"},
        {"quote in a key swallows a line", head + "k\"ey=v\nGame%20Path=/no\"\nGame%20Path=/g\n", true, "/g"},
        {"comment ends quote tracking", head + "k=v ; \"\nGame%20Path=/g\n", true, "/g"},
        {"line without '='", head + "Game%20Path=/g\nGame%20Path\n", true, "/g"},
        {"escaped '=' is no separator", head + "Game%20Path\\=/x\n", false, ""},
        {"empty value", head + "Game%20Path=\n", true, ""},
        {"NUL in the value", head + "Game%20Path=/a" + std::string(1, '\0') + "b\n", true,
         std::string("/a\0b", 4)},
        {"doubled '@'", head + "Game%20Path=@@/g\n", true, "@/g"},
        {"'@' alone", head + "Game%20Path=@\n", true, "@"},
        {"@Invalid()", head + "Game%20Path=@Invalid()\n", false, ""},
        {"@Invalid() quoted", head + "Game%20Path=\"@Invalid()\"\n", false, ""},
        {"@ByteArray", head + "Game%20Path=@ByteArray(/g)\n", true, "/g"},
        {"@ByteArray of no UTF-8", head + "Game%20Path=@ByteArray(\\xe9)\n", true, "\xEF\xBF\xBD"},
        {"@ByteArray unclosed", head + "Game%20Path=@ByteArray(/g\n", true, "@ByteArray(/g"},
        {"@String", head + "Game%20Path=@String(/g)\n", true, "/g"},
        {"@Variant", head + "Game%20Path=@Variant(\\0\\0\\0\\x7f)\n", false, ""},
        {"@Point", head + "Game%20Path=@Point(1 2)\n", true, ""},
        {"@Point of three", head + "Game%20Path=@Point(1 2 3)\n", true, "@Point(1 2 3)"},
        {"@Rect", head + "Game%20Path=@Rect(1 2 3 4)\n", true, ""},
        {"unknown '@' form", head + "Game%20Path=@Foo(x)\n", true, "@Foo(x)"},
    };
}

// A text stored as the game path, and the line QSettings writes for it
// after "Game%20Path=".
struct IniWriteCase {
    std::string value;
    std::string line;
};

inline void PrintTo(const IniWriteCase& c, std::ostream* os) {
    *os << '"' << c.value.substr(0, 40) << '"';
}

inline std::vector<IniWriteCase> iniWriteCases() {
    const std::string many(1 << 16, 'y');
    return {
        {"/games/wyrm", "/games/wyrm"},
        {"/with space/x", "/with space/x"},
        {"a, b", "\"a, b\""},
        {"a;b", "\"a;b\""},
        {"a=b", "\"a=b\""},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"#hash", "#hash"},
        {"x # y", "x # y"},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {" ", "\" \""},
        {"", ""},
        {"Zo\xC3\xAB \xC3\x86sir \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
         "Zo\xC3\xAB \xC3\x86sir \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"},
        {"tab\there", "tab\\there"},
        {"line\nbreak", "line\\nbreak"},
        {"cr\rx", "cr\\rx"},
        {"\a\b\f\v", "\\a\\b\\f\\v"},
        // A hex digit after a \x escape would lengthen it.
        {"\x01"
         "a",
         "\\x1\\x61"},
        {"\x1b"
         "E1g",
         "\\x1b\\x45\\x31g"},
        {"\x7f", "\x7f"},
        {"@at", "@@at"},
        {"@@", "@@@"},
        {"@Invalid()", "@@Invalid()"},
        {"@ByteArray(x)", "@@ByteArray(x)"},
        {"\\x41", "\\\\x41"},
        {"\"", "\\\""},
        {";lead", "\";lead\""},
        {",", "\",\""},
        {"%20", "%20"},
        {"[Settings]", "[Settings]"},
        {"\xC2\xA0nbsp\xC2\xA0", "\xC2\xA0nbsp\xC2\xA0"},
        {"\xE2\x80\xA8", "\xE2\x80\xA8"},
        // What the editor stores of a path that is no UTF-8.
        {"/a/\xFF\xC3/b", "/a/\xEF\xBF\xBD\xEF\xBF\xBD/b"},
        {"\xEF\xBB\xBF/bom", "/bom"},
        {std::string("a\0"
                     "1 b",
                     5),
         "@String(a\\0\\x31 b)"},
        {std::string(" \0 ", 3), "@String( \\0 )"},
        {std::string(",\0", 2), "\"@String(,\\0)\""},
        {many, many},
    };
}

struct TimeCase {
    int64_t seconds;
    const char* text;
};

inline std::vector<TimeCase> timeCases() {
    return {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {86399, "1970-01-01T23:59:59Z"},
        {86400, "1970-01-02T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {951868799, "2000-02-29T23:59:59Z"},
        {951868800, "2000-03-01T00:00:00Z"},
        {1709251199, "2024-02-29T23:59:59Z"},
        {2147483647, "2038-01-19T03:14:07Z"},
        {2147483648, "2038-01-19T03:14:08Z"},
        {4107542399, "2100-02-28T23:59:59Z"},
        {4107542400, "2100-03-01T00:00:00Z"},
        {-2208988800, "1900-01-01T00:00:00Z"},
        {-11644473600, "1601-01-01T00:00:00Z"},
        {-62135596800, "0001-01-01T00:00:00Z"},
        {-62135596801, ""},
        {253402300799, "9999-12-31T23:59:59Z"},
        {253402300800, ""},
        {INT64_MIN, ""},
        {INT64_MAX, ""},
    };
}

// A whole number read in base 10 and 16, each kind's answer.
struct NumberCase {
    const char* text;
    int base;
    std::optional<int64_t> asSigned;
    std::optional<uint64_t> asUnsigned;
    std::optional<int32_t> asInt;
};

inline void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" base " << c.base;
}

inline std::vector<NumberCase> numberCases() {
    const auto none = std::nullopt;
    return {
        {"12", 10, 12, 12u, 12},
        {" \t12\n", 10, 12, 12u, 12},
        {"+12", 10, 12, 12u, 12},
        {"-12", 10, -12, none, -12},
        {"-0", 10, 0, none, 0},
        {"012", 10, 12, 12u, 12},
        {"", 10, none, none, none},
        {" ", 10, none, none, none},
        {"+", 10, none, none, none},
        {"- 12", 10, none, none, none},
        {"+-1", 10, none, none, none},
        {"1 2", 10, none, none, none},
        {"1_000", 10, none, none, none},
        {"1,000", 10, none, none, none},
        {"1.0", 10, none, none, none},
        {"1e3", 10, none, none, none},
        {"0x10", 10, none, none, none},
        {"\xC2\xA0"
         "12",
         10, none, none, none},
        {"\xD9\xA1", 10, none, none, none},
        {"2147483647", 10, 2147483647, 2147483647u, 2147483647},
        {"2147483648", 10, 2147483648, 2147483648u, none},
        {"-2147483648", 10, -2147483648LL, none, INT32_MIN},
        {"-2147483649", 10, -2147483649LL, none, none},
        {"9223372036854775807", 10, INT64_MAX, 9223372036854775807u, none},
        {"9223372036854775808", 10, none, 9223372036854775808u, none},
        {"-9223372036854775808", 10, INT64_MIN, none, none},
        {"-9223372036854775809", 10, none, none, none},
        {"18446744073709551615", 10, none, UINT64_MAX, none},
        {"18446744073709551616", 10, none, none, none},
        {"ff", 16, 255, 255u, 255},
        {"FF", 16, 255, 255u, 255},
        {"0x1f", 16, 31, 31u, 31},
        {" 0X1F ", 16, 31, 31u, 31},
        {"-0x10", 16, -16, none, -16},
        {"0x", 16, none, none, none},
        {"0x0x1", 16, none, none, none},
        {"fg", 16, none, none, none},
        {"7fffffff", 16, 2147483647, 2147483647u, 2147483647},
        {"80000000", 16, 2147483648, 2147483648u, none},
        {"7fffffffffffffff", 16, INT64_MAX, 9223372036854775807u, none},
        {"ffffffffffffffff", 16, none, UINT64_MAX, none},
        {"10000000000000000", 16, none, none, none},
    };
}

struct CleanPathCase {
    const char* path;
    const char* clean;
};

inline std::vector<CleanPathCase> cleanPathCases() {
    return {
        {"", ""},
        {"/", "/"},
        {"//", "/"},
        {"/h//u/./v/../w/", "/h/u/w"},
        {"//h/u", "/h/u"},
        {"x/", "x"},
        {".", "."},
        {"./x", "x"},
        {"a/..", "."},
        {"a/../..", ".."},
        {"../x", "../x"},
        {"rel/../../x", "../x"},
        {"/..", "/.."},
        {"/a/b/../../..", "/.."},
        {"/x/.../y", "/x/.../y"},
        {"/x/..y/..", "/x"},
        {"/a/.hidden/..", "/a"},
    };
}

// An environment, started in "/", and the folders found in it for
// organisation "Quillon", application "Saveforge". An unset variable is
// nothing; the others are set, empty or not.
struct EnvCase {
    const char* label;
    std::optional<std::string> home, configHome, dataHome;
    std::string dataFolder;
    std::string settingsFile;
    // Qt 6.4 takes a relative XDG_DATA_HOME as it is; the program ignores it.
    bool relativeDataHome = false;
};

inline void PrintTo(const EnvCase& c, std::ostream* os) {
    *os << c.label;
}

inline std::vector<EnvCase> envCases() {
    const auto unset = std::nullopt;
    const std::string data = "/Quillon/Saveforge", conf = "/Quillon/Saveforge.conf";
    return {
        {"home only", "/h/u", unset, unset, "/h/u/.local/share" + data, "/h/u/.config" + conf},
        {"absolute XDG folders", "/h/u", "/x/c", "/x/d", "/x/d" + data, "/x/c" + conf},
        {"trailing slashes", "/h/u/", "/x/c/", "/x/d/", "/x/d/" + data, "/x/c" + conf},
        {"unclean XDG folders", "/h/u", "/x//c/./f", "/x//d/../e", "/x//d/../e" + data, "/x/c/f" + conf},
        {"empty XDG folders", "/h/u", "", "", "/h/u/.local/share" + data, "/h/u/.config" + conf},
        {"relative XDG folders", "/h/u", "rel/c", "rel/d", "/h/u/.local/share" + data, "/rel/c" + conf, true},
        {"XDG folder above its start", "/h/u", "../c", unset, "/h/u/.local/share" + data, "/../c" + conf},
        {"blank XDG_CONFIG_HOME", "/h/u", " ", unset, "/h/u/.local/share" + data, "/ " + conf},
        {"XDG_DATA_HOME the root", "/h/u", unset, "/", "/" + data, "/h/u/.config" + conf},
        {"empty HOME", "", unset, unset, "//.local/share" + data, "/.config" + conf},
        {"no HOME", unset, unset, unset, "//.local/share" + data, "/.config" + conf},
        {"unclean HOME", "/h//u/./v/..", unset, unset, "/h/u/.local/share" + data, "/h/u/.config" + conf},
        {"relative HOME", "rel", unset, unset, "rel/.local/share" + data, "/rel/.config" + conf},
        {"HOME above the root", "/h/../..", unset, unset, "/../.local/share" + data, "/../.config" + conf},
    };
}

} // namespace wh::test
