// SPDX-License-Identifier: GPL-3.0-or-later
// The std pieces against Qt itself, on the same inputs: what the command
// line gave through Qt Core, it gives without it.
#include "files/DiskFileStore.h"
#include "files/IniSettings.h"
#include "files/SettingsStore.h"
#include "files/TimeText.h"
#include "files/UnicodeText.h"
#include "files/UserFolders.h"
#include "files/Utf8.h"
#include "support/ParityCases.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

using namespace wh;
using wh::test::TempFolder;

namespace {

const QString kQtKey = QStringLiteral("Settings/Game Path");

// Texts and paths are UTF-8 inside, as the file system's names are on
// Linux; on Windows Qt's 8-bit names are the ANSI code page's, not ours.
std::string bytes(const QString& s) {
#ifdef _WIN32
    return s.toUtf8().toStdString();
#else
    return QFile::encodeName(s).toStdString();
#endif
}
QString qtText(const std::string& s) {
#ifdef _WIN32
    return QString::fromUtf8(QByteArray::fromStdString(s));
#else
    return QFile::decodeName(QByteArray::fromStdString(s));
#endif
}

std::string utf8Of(char32_t c) {
    std::string s;
    appendUtf8(s, c);
    return s;
}
QString qtOf(char32_t c) {
    if (c < 0x10000) return QString(QChar(char16_t(c)));
    return QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
}

// A file of its own for every QSettings: it caches a file by its path.
class Files {
public:
    std::string next(const std::string& text = {}) {
        const std::string name = "s" + std::to_string(count_++) + ".conf";
        return text.empty() ? temp_.at(name) : temp_.file(name, text);
    }
    std::string read(const std::string& path) {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    const TempFolder& temp() const { return temp_; }

private:
    TempFolder temp_;
    int count_ = 0;
};

// --- The settings file, both ways ---

// On Windows both programs keep their settings in the registry (QtRegistry
// below); QSettings' own files there are not ours: its lines end in CR LF,
// its groups match in any letter case.
#ifdef _WIN32
#define SKIP_ON_WINDOWS_FOR_THE_REGISTRY()                                                                   \
    GTEST_SKIP() << "the settings live in the registry on Windows; the file is Linux's"
#else
#define SKIP_ON_WINDOWS_FOR_THE_REGISTRY() (void)0
#endif

class QtIniRead : public testing::TestWithParam<test::IniReadCase> {};

TEST_P(QtIniRead, QSettingsReadsTheSame) {
    SKIP_ON_WINDOWS_FOR_THE_REGISTRY();
    Files files;
    QSettings settings(QString::fromStdString(files.next(GetParam().file)), QSettings::IniFormat);
    const QVariant v = settings.value(kQtKey);
    EXPECT_EQ(v.isValid(), GetParam().valid);
    EXPECT_EQ(bytes(v.toString()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, QtIniRead, testing::ValuesIn(test::iniReadCases()));

class QtIniWrite : public testing::TestWithParam<test::IniWriteCase> {};

TEST_P(QtIniWrite, QSettingsWritesTheSameFile) {
    SKIP_ON_WINDOWS_FOR_THE_REGISTRY();
    Files files;
    const std::string path = files.next();
    {
        QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
        settings.setValue(kQtKey, qtText(GetParam().value));
    }
    EXPECT_EQ(files.read(path), withIniText("", "Settings", "Game Path", GetParam().value));
    // And what QSettings wrote reads back as the editor stored it.
    const auto back = findIniValue(files.read(path), "Settings", "Game Path");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, bytes(qtText(GetParam().value)));
}

TEST_P(QtIniWrite, QSettingsReadsWhatWasWritten) {
    Files files;
    const std::string before =
        "; kept\n[Other]\nk=\"a, b\"\nn=7\n\n[Settings]\nGame%20Path=/old\nZ=@ByteArray(z)\n";
    const std::string path = files.next(withIniText(before, "Settings", "Game Path", GetParam().value));
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(settings.value(kQtKey).toString(), qtText(GetParam().value));
    EXPECT_EQ(settings.value("Other/k").toString(), "a, b");
    EXPECT_EQ(settings.value("Other/n").toString(), "7");
    EXPECT_EQ(settings.value("Settings/Z").toByteArray(), "z");
    EXPECT_EQ(settings.allKeys().size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Values, QtIniWrite, testing::ValuesIn(test::iniWriteCases()));

TEST(QtIniNames, GroupsAndKeysAreEncodedAsQSettingsEncodesThem) {
    SKIP_ON_WINDOWS_FOR_THE_REGISTRY();
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Settings", "Game Path"},
        {"S\xC3\xA9tt", "K\xC3\xA9y \xC3\xBC"},
        {"Sp ace", "a-b.c_d%e[f]=g;h,i#j\"k'l"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80"},
    };
    Files files;
    for (const auto& [group, key] : names) {
        const std::string path = files.next();
        {
            QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
            settings.setValue(qtText(group) + '/' + qtText(key), "v");
        }
        EXPECT_EQ(files.read(path), withIniText("", group, key, "v")) << key;
        const auto found = findIniValue(files.read(path), group, key);
        EXPECT_TRUE(found && found->text == "v") << key;
    }
}

#ifdef _WIN32
// --- The registry, where QSettings keeps the editor's settings on Windows ---

// An organisation of the test's own, so nothing of a real one is touched,
// and its keys removed again.
class QtRegistry : public testing::Test {
protected:
    const std::string organisation = "Saveforge Parity " + std::to_string(GetCurrentProcessId());
    const QString qtOrganisation = QString::fromStdString(organisation);
    void TearDown() override {
        const std::wstring key = L"Software\\" + QString::fromStdString(organisation).toStdWString();
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
    }
    std::string ours() {
        DiskFileStore unused;
        return readUserSetting(unused, organisation, "Saveforge", "Settings", "Game Path");
    }
};

TEST_F(QtRegistry, EachReadsWhatTheOtherWrote) {
    for (const test::IniWriteCase& c : test::iniWriteCases()) {
        SCOPED_TRACE(c.value.substr(0, 40));
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, qtOrganisation, "Saveforge");
            settings.setValue(kQtKey, qtText(c.value));
        }
        EXPECT_EQ(ours(), bytes(qtText(c.value)));
        DiskFileStore store;
        std::string why;
        ASSERT_TRUE(
            writeUserSetting(store, organisation, "Saveforge", "Settings", "Game Path", c.value + "!", why))
            << why;
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, qtOrganisation, "Saveforge");
        EXPECT_EQ(settings.value(kQtKey).toString(), qtText(c.value + "!"));
    }
}

// Where a user has no value of their own, QSettings asks the organisation's
// defaults, then the machine's: so does the command line.
TEST_F(QtRegistry, BothLookWhereTheUserHasNoValue) {
    using Scope = QSettings::Scope;
    const struct {
        Scope scope;
        const char* application;
    } kPlaces[] = {{QSettings::SystemScope, "OrganizationDefaults"},
                   {QSettings::SystemScope, "Saveforge"},
                   {QSettings::UserScope, "OrganizationDefaults"},
                   {QSettings::UserScope, "Saveforge"}};
    for (const auto& place : kPlaces) {
        // Each place written over the last one asked: the later is nearer the user.
        const QString value = QStringLiteral("C:\\From %1 %2").arg(int(place.scope)).arg(place.application);
        QSettings(QSettings::NativeFormat, place.scope, qtOrganisation, place.application)
            .setValue(kQtKey, value);
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, qtOrganisation, "Saveforge");
        EXPECT_EQ(user.value(kQtKey).toString(), value) << place.application;
        EXPECT_EQ(ours(), bytes(value)) << place.application;
    }
    // The '@' forms and what is no text.
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, qtOrganisation, "Saveforge");
    for (const QVariant& v : {QVariant(QStringLiteral("@at the start")), QVariant(QStringList{"a", "b"}),
                              QVariant(QStringList{"one"}), QVariant(QString::fromUtf8("a\0b", 3)),
                              QVariant(42), QVariant(QByteArray("bytes")), QVariant()}) {
        user.setValue(kQtKey, v);
        user.sync();
        EXPECT_EQ(ours(), bytes(user.value(kQtKey).toString())) << v.typeName();
    }
}

#else
// --- The folders and files QSettings and QStandardPaths find ---

using Variables = std::vector<std::pair<const char*, std::optional<std::string>>>;

// What f says in a child process started in "/" with the variables set:
// Qt works its paths out once a process.
std::vector<std::string> inChild(const Variables& variables,
                                 const std::function<std::vector<std::string>()>& f) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        for (const auto& [name, value] : variables)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        if (::chdir("/") != 0) ::_exit(1);
        std::string out;
        for (const std::string& s : f())
            out += s + '\0';
        const bool ok = ::write(fds[1], out.data(), out.size()) == ssize_t(out.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        all.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::vector<std::string> parts;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\0', at);
        parts.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

Variables variablesOf(const test::EnvCase& c) {
    return {{"HOME", c.home},
            {"XDG_CONFIG_HOME", c.configHome},
            {"XDG_DATA_HOME", c.dataHome},
            {"XDG_CONFIG_DIRS", std::nullopt}};
}

std::vector<std::string> qtFolders() {
    QCoreApplication::setOrganizationName("Quillon");
    QCoreApplication::setApplicationName("Saveforge");
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Saveforge");
    return {bytes(settings.fileName()),
            bytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
            bytes(QDir::homePath())};
}

std::vector<std::string> ownFolders() {
    return {userSettingsFile("Quillon", "Saveforge"), appDataFolder("Quillon", "Saveforge"), homeFolder()};
}

class QtFolders : public testing::TestWithParam<test::EnvCase> {};

TEST_P(QtFolders, AreTheFoldersQtFinds) {
    const auto& c = GetParam();
    const auto qt = inChild(variablesOf(c), qtFolders);
    const auto own = inChild(variablesOf(c), ownFolders);
    ASSERT_EQ(qt.size(), 3u);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(qt[0], c.settingsFile);
    EXPECT_EQ(own[0], qt[0]);
    EXPECT_EQ(own[2], qt[2]);
    if (!c.relativeDataHome) {
        EXPECT_EQ(qt[1], c.dataFolder);
        EXPECT_EQ(own[1], qt[1]);
    } else {
        // Ignored, the relative folder leaves the one Qt finds without it.
        test::EnvCase without = c;
        without.dataHome.reset();
        EXPECT_EQ(own[1], inChild(variablesOf(without), qtFolders)[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, QtFolders, testing::ValuesIn(test::envCases()));

// Which of the files QSettings looks through gives the game path.
struct Placement {
    const char* label;
    std::vector<std::pair<const char*, const char*>> files; // below the temporary folder, and their value
    const char* configDirs;                                 // relative entries start from "/"
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.label;
}

class QtSettingsFiles : public testing::TestWithParam<Placement> {};

TEST_P(QtSettingsFiles, TheSameFileGivesTheValue) {
    TempFolder temp;
    for (const auto& [rel, value] : GetParam().files)
        temp.file(rel, std::string("[Settings]\nGame%20Path=") + value + "\n");
    std::string dirs = GetParam().configDirs;
    for (size_t at = 0; (at = dirs.find('@', at)) != std::string::npos;)
        dirs.replace(at, 1, temp.path().string());
    const Variables variables = {
        {"HOME", temp.at("home")}, {"XDG_CONFIG_HOME", temp.at("user")}, {"XDG_CONFIG_DIRS", dirs}};
    const auto qt = inChild(variables, [] {
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quillon", "Saveforge");
        return std::vector<std::string>{bytes(settings.value(kQtKey).toString())};
    });
    const auto own = inChild(variables, [] {
        DiskFileStore store;
        return std::vector<std::string>{
            readSettingText(store, settingsFiles("Quillon", "Saveforge"), "Settings", "Game Path")};
    });
    ASSERT_EQ(qt.size(), 1u);
    EXPECT_EQ(own, qt);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, QtSettingsFiles,
    testing::Values(Placement{"the user's file",
                              {{"user/Quillon/Saveforge.conf", "/user"}, {"user/Quillon.conf", "/org"}},
                              "@/s1"},
                    Placement{"the user's organisation file",
                              {{"user/Quillon.conf", "/org"}, {"s1/Quillon/Saveforge.conf", "/s1"}},
                              "@/s1"},
                    Placement{"a system file", {{"s2/Quillon/Saveforge.conf", "/s2"}}, "@/s1:@/s2"},
                    Placement{"system files of the application first",
                              {{"s1/Quillon.conf", "/s1-org"}, {"s2/Quillon/Saveforge.conf", "/s2"}},
                              "@/s1:@/s2"},
                    Placement{"the first system folder first",
                              {{"s1/Quillon/Saveforge.conf", "/s1"}, {"s2/Quillon/Saveforge.conf", "/s2"}},
                              "@/s2:@/s1"},
                    Placement{"an invalid value hides the others",
                              {{"user/Quillon/Saveforge.conf", "@Invalid()"}, {"user/Quillon.conf", "/org"}},
                              "@/s1"},
                    Placement{"a list hides the others",
                              {{"user/Quillon/Saveforge.conf", "/a,/b"}, {"s1/Quillon.conf", "/s1"}},
                              "@/s1"},
                    Placement{"none", {}, "@/s1"}));

// --- Dates, numbers and paths ---
#endif

TEST(QtTimes, AreTheTextsQDateTimeGives) {
    for (const auto& c : test::timeCases()) {
        const QString qt = QDateTime::fromSecsSinceEpoch(c.seconds, Qt::UTC).toString(Qt::ISODate);
        EXPECT_EQ(qt.toStdString(), c.text) << c.seconds;
        EXPECT_EQ(isoDateTimeUtc(c.seconds), qt.toStdString()) << c.seconds;
    }
    // Every day of four years around a leap day, and a spread over all of them.
    std::mt19937_64 random(34);
    std::uniform_int_distribution<int64_t> anyTime(-62135596800, 253402300799);
    for (int i = 0; i < 5000; ++i) {
        const int64_t t = i < 1461 ? 946684800 + int64_t(i) * 86400 + 3661 : anyTime(random);
        ASSERT_EQ(isoDateTimeUtc(t),
                  QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODate).toStdString())
            << t;
    }
}

TEST(QtNumbers, ReadAsQStringReadsThem) {
    for (const auto& c : test::numberCases()) {
        const QString text = QString::fromUtf8(c.text);
        bool ok = false;
        const qlonglong s = text.toLongLong(&ok, c.base);
        EXPECT_EQ(ok ? std::optional<int64_t>(s) : std::nullopt, c.asSigned) << c.text;
        const qulonglong u = text.toULongLong(&ok, c.base);
        EXPECT_EQ(ok ? std::optional<uint64_t>(u) : std::nullopt, c.asUnsigned) << c.text;
        const int i = text.toInt(&ok, c.base);
        EXPECT_EQ(ok ? std::optional<int32_t>(i) : std::nullopt, c.asInt) << c.text;
    }
}

TEST(QtPaths, CleanAsQDirCleans) {
#ifdef _WIN32
    GTEST_SKIP() << "cleanPath serves the XDG folders, which Windows has not; Qt's keeps a UNC root there";
#endif
    for (const auto& c : test::cleanPathCases())
        EXPECT_EQ(QDir::cleanPath(QString::fromUtf8(c.path)).toStdString(), c.clean) << c.path;
}

// --- Every character, and strings of them ---

TEST(QtCharacters, HaveTheirQtClassAndCase) {
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string s = utf8Of(c);
        const QString q = qtOf(c);
        ASSERT_EQ(isSpaceChar(c), QChar::isSpace(c)) << std::hex << uint32_t(c);
        ASSERT_EQ(isLetterOrNumber(c), QChar::isLetterOrNumber(c)) << std::hex << uint32_t(c);
        ASSERT_EQ(upperText(s), q.toUpper().toStdString()) << std::hex << uint32_t(c);
        ASSERT_EQ(lowerText(s), q.toLower().toStdString()) << std::hex << uint32_t(c);
        for (const QString& other : {q.toUpper(), q.toLower(), qtOf(QChar::toCaseFolded(c))})
            ASSERT_EQ(equalIgnoringCase(s, other.toStdString()), q.compare(other, Qt::CaseInsensitive) == 0)
                << std::hex << uint32_t(c) << " against " << other.toStdString();
    }
}

TEST(QtStrings, ChangeAsQStringsChange) {
    // Letters of many scripts, the cased specials, every kind of space, astral ones.
    const std::vector<char32_t> pool = {
        U'a',      U'Z',      U'0',          U' ',          U'\t',        U'\n',     U'.',
        U'\u00A0', U'\u00DF', U'\u00E9',     U'\u0130',     U'\u0131',    U'\u017F', U'\u01C5',
        U'\u0390', U'\u03A3', U'\u1680',     U'\u2003',     U'\u2028',    U'\u212A', U'\u3000',
        U'\uFB00', U'\uFEFF', U'\U00010400', U'\U0001D400', U'\U0001F600'};
    std::mt19937 random(34);
    for (int i = 0; i < 3000; ++i) {
        std::u32string text(random() % 12, U' ');
        for (char32_t& c : text)
            c = pool[random() % pool.size()];
        std::string s;
        for (char32_t c : text)
            appendUtf8(s, c);
        const QString q = QString::fromUcs4(text.data(), qsizetype(text.size()));
        // fromUcs4 drops a leading U+FEFF, as a byte-order mark.
        if (!text.empty() && text[0] == U'\uFEFF') continue;
        ASSERT_EQ(upperText(s), q.toUpper().toStdString()) << s;
        ASSERT_EQ(lowerText(s), q.toLower().toStdString()) << s;
        ASSERT_EQ(trimmedText(s), q.trimmed().toStdString()) << s;
        ASSERT_EQ(simplifiedText(s), q.simplified().toStdString()) << s;
        ASSERT_EQ(utf16Units(s),
                  std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size())))
            << s;
        const QString other = random() % 2 ? q.toUpper() : q.toLower();
        ASSERT_EQ(equalIgnoringCase(s, other.toStdString()), q.compare(other, Qt::CaseInsensitive) == 0) << s;
    }
}

} // namespace
