// SPDX-License-Identifier: GPL-3.0-or-later
// Writes src/files/UnicodeTables.cpp from the Qt Core it is built with:
// which characters are letters or numbers, and their upper, lower and
// folded case, so the command line treats text as it did when its strings
// were Qt's. Run by scripts/make-unicode-tables.sh; the parity suite checks
// every character against Qt, so a Qt with a newer Unicode fails it until
// the tables are made again.

#include <QChar>
#include <QList>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Run {
    char32_t first;
    unsigned count;
    unsigned stride;
    long delta;
};

std::vector<char32_t> codePoints(const QString& s) {
    std::vector<char32_t> out;
    for (char32_t c : s.toUcs4())
        out.push_back(c);
    return out;
}

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Characters whose mapping is one other character, gathered into runs of
// one delta, every character (stride 1) or every other one (stride 2).
void writeMapping(const char* name, const std::function<std::vector<char32_t>(char32_t)>& map,
                  std::vector<std::pair<char32_t, std::vector<char32_t>>>& specials) {
    std::vector<Run> runs;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (isSurrogate(c)) continue;
        const std::vector<char32_t> to = map(c);
        if (to.size() != 1) {
            specials.push_back({c, to});
            continue;
        }
        if (to[0] == c) continue;
        const long delta = long(to[0]) - long(c);
        if (!runs.empty()) {
            Run& r = runs.back();
            const char32_t next = r.first + r.count * r.stride;
            if (r.delta == delta && r.count == 1 && (c == r.first + 1 || c == r.first + 2) &&
                r.count < 0xFFFF) {
                r.stride = c - r.first;
                ++r.count;
                continue;
            }
            if (r.delta == delta && c == next && r.count < 0xFFFF) {
                ++r.count;
                continue;
            }
        }
        runs.push_back({c, 1, 1, delta});
    }
    std::printf("const CaseRun %s[] = {\n", name);
    for (size_t i = 0; i < runs.size(); ++i)
        std::printf("%s{0x%X, %u, %u, %ld},%s", i % 4 == 0 ? "    " : "", unsigned(runs[i].first),
                    runs[i].count, runs[i].stride, runs[i].delta,
                    i % 4 == 3 || i + 1 == runs.size() ? "\n" : " ");
    std::printf("};\nconst size_t %sCount = %zu;\n\n", name, runs.size());
}

void writeSpecials(const char* name,
                   const std::vector<std::pair<char32_t, std::vector<char32_t>>>& specials) {
    std::printf("const CaseSpecial %s[] = {\n", name);
    for (const auto& [c, to] : specials) {
        std::printf("    {0x%X, {", unsigned(c));
        for (size_t k = 0; k < 3; ++k)
            std::printf("%s0x%X", k ? ", " : "", k < to.size() ? unsigned(to[k]) : 0u);
        std::printf("}},\n");
    }
    std::printf("};\nconst size_t %sCount = %zu;\n\n", name, specials.size());
}

} // namespace

int main() {
    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n"
                "// Made by scripts/make-unicode-tables.sh from Qt %s (QChar::UnicodeVersion %d);\n"
                "// do not edit.\n"
                "#include \"files/UnicodeTables.h\"\n\n"
                "namespace wh::unicode {\n\n"
                "// clang-format off\n",
                qVersion(), int(QChar::currentUnicodeVersion()));

    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (!QChar::isLetterOrNumber(c)) continue;
        if (!ranges.empty() && ranges.back().second + 1 == c)
            ranges.back().second = c;
        else
            ranges.push_back({c, c});
    }
    std::printf("const CodeRange kLetterOrNumber[] = {\n");
    for (size_t i = 0; i < ranges.size(); ++i)
        std::printf("%s{0x%X, 0x%X},%s", i % 6 == 0 ? "    " : "", unsigned(ranges[i].first),
                    unsigned(ranges[i].second), i % 6 == 5 || i + 1 == ranges.size() ? "\n" : " ");
    std::printf("};\nconst size_t kLetterOrNumberCount = %zu;\n\n", ranges.size());

    // Not fromUcs4, which would take U+FEFF for a byte-order mark and drop it.
    auto one = [](char32_t c) {
        if (c < 0x10000) return QString(QChar(char16_t(c)));
        return QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
    };
    std::vector<std::pair<char32_t, std::vector<char32_t>>> upper, lower, fold;
    writeMapping(
        "kUpperRuns", [&](char32_t c) { return codePoints(one(c).toUpper()); }, upper);
    writeSpecials("kUpperSpecials", upper);
    writeMapping(
        "kLowerRuns", [&](char32_t c) { return codePoints(one(c).toLower()); }, lower);
    writeSpecials("kLowerSpecials", lower);
    writeMapping(
        "kFoldRuns", [](char32_t c) { return std::vector<char32_t>{QChar::toCaseFolded(c)}; }, fold);
    std::printf("// clang-format on\n\n} // namespace wh::unicode\n");
    return fold.empty() ? 0 : 1;
}
