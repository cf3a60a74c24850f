// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"
#include "files/IniSettings.h"
#include "files/UserFolders.h"
#include "support/ParityCases.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace wh;
using wh::test::TempFolder;

namespace {

constexpr const char* kGroup = "Settings";
constexpr const char* kKey = "Game Path";

// --- Reading a file as QSettings reads it ---

class IniRead : public testing::TestWithParam<test::IniReadCase> {};

TEST_P(IniRead, GivesWhatTheEditorReads) {
    const auto& c = GetParam();
    const auto value = findIniValue(c.file, kGroup, kKey);
    EXPECT_EQ(value && value->valid, c.valid);
    EXPECT_EQ(value ? value->text : "", c.text);
}

INSTANTIATE_TEST_SUITE_P(Files, IniRead, testing::ValuesIn(test::iniReadCases()));

TEST(IniRead, TellsAMissingKeyFromAnInvalidOne) {
    EXPECT_FALSE(findIniValue("[Settings]\nOther=1\n", kGroup, kKey));
    const auto invalid = findIniValue("[Settings]\nGame%20Path=@Invalid()\n", kGroup, kKey);
    ASSERT_TRUE(invalid);
    EXPECT_FALSE(invalid->valid);
}

// --- Writing: the value as QSettings writes it, the rest of the file as it was ---

class IniWrite : public testing::TestWithParam<test::IniWriteCase> {};

TEST_P(IniWrite, WritesTheLineQSettingsWrites) {
    const auto& c = GetParam();
    EXPECT_EQ(withIniText("", kGroup, kKey, c.value), "[Settings]\nGame%20Path=" + c.line + "\n");
}

TEST_P(IniWrite, ReadsBackWhatItWrote) {
    const auto& c = GetParam();
    const auto file = withIniText("[Other]\nk=1\n", kGroup, kKey, c.value);
    const auto back = findIniValue(file, kGroup, kKey);
    ASSERT_TRUE(back);
    // What the editor reads back of an invalid byte is U+FFFD, of a leading byte-order mark nothing.
    EXPECT_EQ(back->text, findIniValue("[Settings]\nGame%20Path=" + c.line + "\n", kGroup, kKey)->text);
    if (c.value.find('\xFF') == std::string::npos && c.value.rfind("\xEF\xBB\xBF", 0) != 0) {
        EXPECT_EQ(back->text, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, IniWrite, testing::ValuesIn(test::iniWriteCases()));

struct KeepCase {
    const char* label;
    std::string before, after;
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.label;
}

class IniKeep : public testing::TestWithParam<KeepCase> {};

TEST_P(IniKeep, ChangesOnlyTheKeysLine) {
    EXPECT_EQ(withIniText(GetParam().before, kGroup, kKey, "/games/new"), GetParam().after);
}

const std::string kNew = "Game%20Path=/games/new";

INSTANTIATE_TEST_SUITE_P(
    Files, IniKeep,
    testing::Values(
        KeepCase{"empty file", "", "[Settings]\n" + kNew + "\n"},
        KeepCase{"other groups only", "[Other]\nk=1\n", "[Other]\nk=1\n\n[Settings]\n" + kNew + "\n"},
        KeepCase{"no final newline", "[Other]\nk=1", "[Other]\nk=1\n\n[Settings]\n" + kNew + "\n"},
        KeepCase{"group without the key", "; mine\n[Settings]\nOther=2\n\n[Z]\nb=1\n",
                 "; mine\n[Settings]\nOther=2\n" + kNew + "\n\n[Z]\nb=1\n"},
        KeepCase{"key replaced in place", "[Settings]\n; note\nGame%20Path=/old\nZ=3\n",
                 "[Settings]\n; note\n" + kNew + "\nZ=3\n"},
        KeepCase{"key twice", "[Settings]\nGame Path=/a\n[Z]\nz=1\n[Settings]\nGame%20Path=/b\n",
                 "[Settings]\n[Z]\nz=1\n[Settings]\n" + kNew + "\n"},
        KeepCase{"CRLF lines", "[Other]\r\nk=1\r\n[Settings]\r\nGame%20Path=/old\r\n",
                 "[Other]\r\nk=1\r\n[Settings]\r\n" + kNew + "\r\n"},
        KeepCase{"value over two lines", "[Settings]\nGame%20Path=\"/old\nstill\"\nZ=1\n",
                 "[Settings]\n" + kNew + "\nZ=1\n"},
        KeepCase{"group at the end without a newline", "[Settings]\nOther=2",
                 "[Settings]\nOther=2\n" + kNew + "\n"},
        KeepCase{"group header alone", "[Settings]", "[Settings]\n" + kNew + "\n"},
        // The line end after a backslash belongs to the line, CRLF as much as LF.
        KeepCase{"line joined at the very end", "[Settings]\nGame%20Path=/a\\\n", "[Settings]\n" + kNew},
        KeepCase{"line joined at the very end by CRLF", "[Settings]\r\nGame%20Path=/a\\\r\n",
                 "[Settings]\r\n" + kNew},
        KeepCase{"byte-order mark", "\xEF\xBB\xBF[Settings]\nGame%20Path=/old\n",
                 "\xEF\xBB\xBF[Settings]\n" + kNew + "\n"},
        KeepCase{"group given twice", "[Settings]\na=1\n[Z]\n[Settings]\nb=2\n\n",
                 "[Settings]\na=1\n[Z]\n[Settings]\nb=2\n" + kNew + "\n\n"},
        KeepCase{"key only in a comment", "[Settings]\n;Game%20Path=/x\n",
                 "[Settings]\n" + kNew + "\n;Game%20Path=/x\n"},
        KeepCase{"bytes that are no UTF-8 elsewhere", "[Z]\nk=\xFF\xFE\n[Settings]\nGame%20Path=/old\n",
                 "[Z]\nk=\xFF\xFE\n[Settings]\n" + kNew + "\n"}));

// --- The files looked through, and the disk ---

// Windows keeps the settings in the registry (platform_test), not in a file.
constexpr const char* kRegistryInstead =
    "the settings file is where Linux keeps the settings; Windows keeps them "
    "in the registry, which qt_parity_test holds against Qt";

class SettingsOnDisk : public testing::Test {
protected:
#ifdef _WIN32
    void SetUp() override {
        GTEST_SKIP() << kRegistryInstead;
    }
#endif
    TempFolder temp;
    DiskFileStore store;
};

TEST_F(SettingsOnDisk, TheFirstFileThatHoldsTheKeyGivesIt) {
    const std::string holds = temp.file("b.conf", "[Settings]\nGame%20Path=/from-b\n");
    const std::string later = temp.file("c.conf", "[Settings]\nGame%20Path=/from-c\n");
    const std::string lacks = temp.file("a.conf", "[Settings]\nOther=1\n");
    const std::string invalid = temp.file("d.conf", "[Settings]\nGame%20Path=@Invalid()\n");
    std::filesystem::create_directory(temp.at("folder.conf"));
    EXPECT_EQ(readSettingText(store, {temp.at("missing.conf"), temp.at("folder.conf"), lacks, holds, later},
                              kGroup, kKey),
              "/from-b");
    // An invalid value is still the key's: the files after it are not asked.
    EXPECT_EQ(readSettingText(store, {invalid, holds}, kGroup, kKey), "");
    EXPECT_EQ(readSettingText(store, {lacks}, kGroup, kKey), "");
}

#ifndef _WIN32
TEST_F(SettingsOnDisk, MakesTheFileAndItsFoldersAsTheEditorDoes) {
    const mode_t mask = ::umask(027);
    const std::string path = temp.at("config/Quillon/Saveforge.conf");
    std::string why;
    const bool written = writeSettingText(store, path, kGroup, kKey, "/games/wyrm", why);
    ::umask(mask);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(temp.read("config/Quillon/Saveforge.conf"), "[Settings]\nGame%20Path=/games/wyrm\n");
    struct stat st;
    ASSERT_EQ(::stat(temp.at("config/Quillon").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SettingsOnDisk, KeepsTheOtherSettingsAndThePermissions) {
    const std::string path =
        temp.file("Saveforge.conf", "; mine\n[Other]\nk=1\n[Settings]\nGame%20Path=/old\n");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    std::string why;
    ASSERT_TRUE(writeSettingText(store, path, kGroup, kKey, "/new", why)) << why;
    EXPECT_EQ(temp.read("Saveforge.conf"), "; mine\n[Other]\nk=1\n[Settings]\nGame%20Path=/new\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}
#endif

TEST_F(SettingsOnDisk, RefusesWhatCannotHoldTheFile) {
    std::filesystem::create_directory(temp.at("folder.conf"));
    temp.file("plain", "not a folder");
    std::string why;
    EXPECT_FALSE(writeSettingText(store, temp.at("folder.conf"), kGroup, kKey, "/g", why));
    EXPECT_FALSE(why.empty());
    why.clear();
    EXPECT_FALSE(writeSettingText(store, temp.at("plain/Quillon/Saveforge.conf"), kGroup, kKey, "/g", why));
    EXPECT_EQ(why, "Not a directory");
    EXPECT_EQ(temp.read("plain"), "not a folder");
}

// Another program's save lands while this one syncs its new file: the first
// `rivals` syncs each see the file replaced under them.
class RivalledStore : public DiskFileStore {
public:
    RivalledStore(std::string path, int rivals) : path_(std::move(path)), rivals_(rivals) {}
    int syncs = 0;

protected:
    bool syncFile(int fd) override {
        if (syncs++ < rivals_) {
            const std::string text = "[Rival]\nn=" + std::to_string(syncs) + "\n";
            DiskFileStore other;
            other.replaceFile(path_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        }
        return DiskFileStore::syncFile(fd);
    }

private:
    std::string path_;
    int rivals_;
};

TEST_F(SettingsOnDisk, KeepsAChangeMadeWhileItWrote) {
    const std::string path = temp.file("Saveforge.conf", "[Settings]\nGame%20Path=/old\n");
    RivalledStore rivalled(path, 1);
    std::string why;
    ASSERT_TRUE(writeSettingText(rivalled, path, kGroup, kKey, "/new", why)) << why;
    EXPECT_EQ(temp.read("Saveforge.conf"), "[Rival]\nn=1\n\n[Settings]\nGame%20Path=/new\n");
    EXPECT_FALSE(rivalled.commitCheck()) << "the store's own check is put back";
}

TEST_F(SettingsOnDisk, GivesUpOnAFileThatKeepsChanging) {
    const std::string path = temp.file("Saveforge.conf", "[Settings]\nGame%20Path=/old\n");
    RivalledStore rivalled(path, 3);
    std::string why;
    EXPECT_FALSE(writeSettingText(rivalled, path, kGroup, kKey, "/new", why));
    EXPECT_EQ(rivalled.syncs, 3);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(temp.read("Saveforge.conf"), "[Rival]\nn=3\n");

    RivalledStore twice(path, 2);
    EXPECT_TRUE(writeSettingText(twice, path, kGroup, kKey, "/new", why)) << "the third attempt is the last";
}

class FailingRename : public DiskFileStore {
protected:
    bool renameFile(const std::string&, const std::string&) override {
        errno = EIO;
        return false;
    }
};

TEST_F(SettingsOnDisk, AFailedReplaceLeavesTheFile) {
    const std::string path = temp.file("Saveforge.conf", "[Settings]\nGame%20Path=/old\n");
    FailingRename failing;
    std::string why;
    EXPECT_FALSE(writeSettingText(failing, path, kGroup, kKey, "/new", why));
    EXPECT_EQ(why, std::strerror(EIO));
    EXPECT_EQ(temp.read("Saveforge.conf"), "[Settings]\nGame%20Path=/old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1)
        << "no temporary is left";
}

// --- The folders, from the environment ---

// Sets the variables of a case, started in "/", and puts everything back.
#ifdef _WIN32
TEST(Folders, FollowTheEnvironment) {
    GTEST_SKIP() << "these are the XDG folders of Linux; on Windows the data folder is the local application "
                    "data (platform_test) and the settings are in the registry";
}
#else
class Environment {
public:
    Environment() {
        for (const char* name : kNames)
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        char here[4096];
        if (::getcwd(here, sizeof here)) cwd_ = here;
    }
    ~Environment() {
        for (const char* name : kNames)
            ::unsetenv(name);
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (!cwd_.empty() && ::chdir(cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
    }
    void apply(const test::EnvCase& c, const std::optional<std::string>& configDirs = std::nullopt) {
        set("HOME", c.home);
        set("XDG_CONFIG_HOME", c.configHome);
        set("XDG_DATA_HOME", c.dataHome);
        set("XDG_CONFIG_DIRS", configDirs);
        EXPECT_EQ(::chdir("/"), 0);
    }

private:
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS"};
    std::vector<std::pair<std::string, std::string>> saved_;
    std::string cwd_;
};

class Folders : public testing::TestWithParam<test::EnvCase> {};

TEST_P(Folders, FollowTheEnvironment) {
    Environment env;
    env.apply(GetParam());
    EXPECT_EQ(appDataFolder("Quillon", "Saveforge"), GetParam().dataFolder);
    EXPECT_EQ(userSettingsFile("Quillon", "Saveforge"), GetParam().settingsFile);
}

INSTANTIATE_TEST_SUITE_P(Environments, Folders, testing::ValuesIn(test::envCases()));

TEST(Folders, SettingsAreLookedForInTheUsersFilesThenTheSystems) {
    Environment env;
    env.apply(test::EnvCase{"", "/h/u", std::nullopt, std::nullopt, "", ""});
    EXPECT_EQ(settingsFiles("Quillon", "Saveforge"),
              (std::vector<std::string>{"/h/u/.config/Quillon/Saveforge.conf", "/h/u/.config/Quillon.conf",
                                        "/etc/xdg/Quillon/Saveforge.conf", "/etc/xdg/Quillon.conf"}));
    env.apply(test::EnvCase{"", "/h/u", "/c", std::nullopt, "", ""}, ":rel:/a//b/");
    EXPECT_EQ(
        settingsFiles("Quillon", "Saveforge"),
        (std::vector<std::string>{"/c/Quillon/Saveforge.conf", "/c/Quillon.conf", "/Quillon/Saveforge.conf",
                                  "/rel/Quillon/Saveforge.conf", "/a/b/Quillon/Saveforge.conf",
                                  "/Quillon.conf", "/rel/Quillon.conf", "/a/b/Quillon.conf"}));
    env.apply(test::EnvCase{"", "/h/u", std::nullopt, std::nullopt, "", ""}, "");
    EXPECT_EQ(settingsFiles("Quillon", "Saveforge")[2], "/etc/xdg/Quillon/Saveforge.conf");
}

TEST(Folders, StartFromTheCurrentFolderOnlyWhenRelative) {
    Environment env;
    TempFolder here;
    env.apply(test::EnvCase{"", "/h/u", "rel/c", std::nullopt, "", ""});
    ASSERT_EQ(::chdir(here.path().c_str()), 0);
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(userSettingsFile("Quillon", "Saveforge"), cwd + "/rel/c/Quillon/Saveforge.conf");
    env.apply(test::EnvCase{"", "/h/u", "/abs/c", std::nullopt, "", ""}, "sys:/etc/xdg");
    ASSERT_EQ(::chdir(here.path().c_str()), 0);
    const auto files = settingsFiles("Quillon", "Saveforge");
    EXPECT_EQ(files[0], "/abs/c/Quillon/Saveforge.conf");
    EXPECT_EQ(files[2], cwd + "/sys/Quillon/Saveforge.conf");
    EXPECT_EQ(files[3], "/etc/xdg/Quillon/Saveforge.conf");
}
#endif

class CleanPath : public testing::TestWithParam<test::CleanPathCase> {};

TEST_P(CleanPath, AsTheEditorCleansIt) {
    EXPECT_EQ(cleanPath(GetParam().path), GetParam().clean) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, CleanPath, testing::ValuesIn(test::cleanPathCases()));

} // namespace
