// SPDX-License-Identifier: GPL-3.0-or-later
// The parser of a command's words, in process: it takes the words and no
// more. Reading the paths standard input gives, and going quiet, are left
// to its caller, which does them when the command runs.

#include "cli/Arguments.h"
#include "cli/CliMessages.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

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
    ASSERT_EQ(::pipe(pipe), 0);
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
