// SPDX-License-Identifier: GPL-3.0-or-later
// The parser of a command's words, in process: it takes the words and no
// more. Reading the paths standard input gives, and going quiet, are left
// to its caller, which does them when the command runs. And the texts the
// commands put their values into.

#include "cli/Arguments.h"
#include "cli/CliMessages.h"
#include "cli/Output.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

using namespace wh::cli;

namespace {

// What fn prints on standard output.
template <typename Fn> std::string printed(Fn fn) {
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    const int saved = ::dup(1);
    ::dup2(::fileno(capture), 1);
    fn();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;)
        text += char(c);
    std::fclose(capture);
    return text;
}

} // namespace

TEST(CliArguments, TheParserReadsNoInputAndSilencesNothing) {
    int pipe[2];
#ifdef _WIN32
    ASSERT_EQ(::_pipe(pipe, 4096, _O_BINARY), 0);
#else
    ASSERT_EQ(::pipe(pipe), 0);
#endif
    ASSERT_EQ(::write(pipe[1], "a.gam\n", 6), 6);
    ::close(pipe[1]);
    const int savedInput = ::dup(0);
    ::dup2(pipe[0], 0);
    ::close(pipe[0]);

    const Option options[] = {kQuietOption, kFilesOption, kNullOption};
    Arguments parsed;
    ASSERT_TRUE(parseArguments({"--files", "-", "b.gam", "-q"}, options, parsed));
    EXPECT_EQ(*parsed.files(), (std::vector<std::string>{"-", "b.gam"}));
    EXPECT_TRUE(parsed.filesFromInput());
    EXPECT_TRUE(parsed.isSet(kQuietOption));
    // Standard input is all there for the command to read.
    char buffer[16];
    EXPECT_EQ(::read(0, buffer, sizeof buffer), 6);
    ::dup2(savedInput, 0);
    ::close(savedInput);
    // Success is still said until the caller goes quiet.
    EXPECT_EQ(printed([] { sayAbout("b.gam", "File Saved."); }), "saveforge-cli: b.gam: File Saved.\n");
    setQuiet(true);
    EXPECT_EQ(printed([] { sayAbout("b.gam", "File Saved."); }), "");
    setQuiet(false);
}

TEST(CliText, FormattedPutsEachArgumentInOnePass) {
    struct Case {
        std::string text;
        std::vector<std::string> args;
        std::string made;
    };
    for (const Case& c : {
             Case{"(0..%1), %2..%3", {"7", "0", "5"}, "(0..7), 0..5"},
             Case{"at the end %1", {"x"}, "at the end x"},
             Case{"%1%1", {"a"}, "aa"},
             // An argument's own placeholder stays as it is.
             Case{"%1 and %2", {"%2", "b"}, "%2 and b"},
             Case{"100% sure, %1", {"x"}, "100% sure, x"},
             Case{"%0 and %2 of one", {"a"}, "%0 and %2 of one"},
             Case{"a lone %", {"a"}, "a lone %"},
         }) {
        std::string made;
        switch (c.args.size()) {
        case 1:
            made = formatted(c.text, {c.args[0]});
            break;
        case 2:
            made = formatted(c.text, {c.args[0], c.args[1]});
            break;
        default:
            made = formatted(c.text, {c.args[0], c.args[1], c.args[2]});
        }
        EXPECT_EQ(made, c.made) << c.text;
    }
}
