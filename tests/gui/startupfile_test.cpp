// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's FILE argument: read as the program reads it, and opened once
// the window is up through the same open as the pickers.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "app/EditorArguments.h"
#include "support/Builders.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CWHEditView.h"
#include "ui/widgets/QtMessages.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <vector>

using namespace wh;
using namespace wh::test;

namespace {

QTemporaryDir* files;
std::string startupPath;
RecordingMessages startupMessages;
// What the program looked like before its event loop first ran.
bool openBeforeLoop = true;
bool visibleBeforeLoop = false;

std::string put(const QString& relative, const std::vector<uint8_t>& bytes) {
    const QString path = files->filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    return wh::test::writeFile(QFileInfo(path).path(), QFileInfo(path).fileName(), bytes);
}

std::vector<uint8_t> gameWithLongRecord() {
    test::GameSpec g = test::typicalGame(2, 0);
    g.party[1].record.resize(g.party[1].record.size() + 8, 0);
    return test::buildSavedGame(g);
}

} // namespace

Q_DECLARE_METATYPE(EditorArguments::Action)

class StartupFileTest : public AppSuite {
    Q_OBJECT

private slots:

    void theNamedFileOpensOnceTheWindowIsUp() {
        QVERIFY(visibleBeforeLoop);
        QVERIFY(!openBeforeLoop);
        QTRY_VERIFY(app().document()->isOpen());
        QCOMPARE(wh::test::shownTitle(app().mainFrame()),
                 QStringLiteral("Wyrmhold Game Editor : Thornwick Road"));
        QCOMPARE(app().document()->path(), startupPath);
        QVERIFY(!app().document()->isExportedCharacter());
        QCOMPARE(app().view()->partyButton(1)->text(), QStringLiteral("Hero1"));
        QVERIFY(app().view()->partyButton(1)->isEnabled());
        QVERIFY(startupMessages.shown.empty());
    }

    // What a file manager's "Open With" and a terminal hand over.
    void aPathOpensAsThePickersOpenIt_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");

        auto bytes = [](const std::vector<uint8_t>& b) {
            return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
        };
        const auto record = test::buildRecord(test::typicalRecord(1));
        const QByteArray game = bytes(test::buildSavedGame(test::typicalGame(3, 1)));

        QTest::newRow("exported character, extension in capitals")
            << "Characters/ODRIC.CHR" << bytes(test::buildExportedCharacter(record, "Odric")) << true << true
            << "Wyrmhold Game Editor : Odric"
            << "";
        QTest::newRow("exported character without a name")
            << "Characters/blank.chr" << bytes(test::buildExportedCharacter(record, "")) << true << true
            << "Wyrmhold Game Editor : blank.chr"
            << "";
        QTest::newRow("multiplayer save, game file in another case")
            << "mpsave/000000007-Ferry Crossing/wyrmhold.GAM" << game << true << false
            << "Wyrmhold Game Editor : Ferry Crossing"
            << "";
        QTest::newRow("saved game outside any save folder")
            << "loose/copy-of-game" << game << true << false << "Wyrmhold Game Editor : copy-of-game"
            << "";
        QTest::newRow("missing file") << "" << QByteArray() << false << false << ""
                                      << "Unable to open the file.";
        QTest::newRow("exported character that is no such file")
            << "Characters/junk.chr" << QByteArray("not a character") << false << false << ""
            << "This file cannot be opened as an exported character";
        QTest::newRow("record length warning answered No")
            << "save/000000003-Long Record/Wyrmhold.gam" << bytes(gameWithLongRecord()) << false << false
            << ""
            << "WARNING! There is a record length disagreement";
    }
    void aPathOpensAsThePickersOpenIt() {
        QFETCH(QString, relative);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QFETCH(bool, exported);
        QFETCH(QString, caption);
        QFETCH(QString, message);

        const std::string path = relative.isEmpty()
                                     ? files->filePath(QStringLiteral("nowhere/Wyrmhold.gam")).toStdString()
                                     : put(relative, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        // Start from an open file, so a refusal shows that it leaves the caption alone.
        app().openFile(startupPath);
        QVERIFY(app().document()->isOpen());
        const QString before = wh::test::shownTitle(app().mainFrame());
        messages.clear();

        app().openFile(path);

        QCOMPARE(app().document()->isOpen(), opens);
        QCOMPARE(app().document()->isExportedCharacter(), exported);
        QCOMPARE(wh::test::shownTitle(app().mainFrame()), opens ? caption : before);
        if (message.isEmpty()) {
            QVERIFY(messages.shown.empty());
        } else {
            QCOMPARE(messages.shown.size(), size_t(1));
            QVERIFY2(QString::fromStdString(messages.shown[0].text).startsWith(message),
                     messages.shown[0].text.c_str());
        }
        if (opens) QCOMPARE(app().document()->path(), path);
    }

    // A FIFO or a folder given to the editor is refused at once, and the box
    // unfolds to the path and the reason.
    // Windows has no FIFO: there the folder alone.
    void aFileThatIsNoFileIsRefusedWithItsReason() {
        std::vector<std::string> paths;
#ifndef _WIN32
        const std::string fifo = files->filePath(QStringLiteral("waiting.gam")).toStdString();
        QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
        paths.push_back(fifo);
#endif
        const std::string folder = files->filePath(QStringLiteral("Characters")).toStdString();
        QDir().mkpath(QString::fromStdString(folder));
        paths.push_back(folder);
        for (const std::string& path : paths) {
            messages.clear();
            app().openFile(path);
            QVERIFY(!app().document()->isOpen());
            QCOMPARE(messages.shown.size(), size_t(1));
            QCOMPARE(messages.shown[0].text, std::string("Unable to open the file."));
            QCOMPARE(messages.shown[0].detail, path + ": Not a regular file");
        }
    }

    void argumentsAreReadAsTheProgramReadsThem_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<EditorArguments::Action>("action");
        QTest::addColumn<QString>("file");

        using A = EditorArguments::Action;
        QTest::newRow("nothing") << QStringList{} << A::Run << "";
        QTest::newRow("a file") << QStringList{"save/Wyrmhold.gam"} << A::Run << "save/Wyrmhold.gam";
        QTest::newRow("help") << QStringList{"--help"} << A::Help << "";
        QTest::newRow("short help") << QStringList{"-h"} << A::Help << "";
        QTest::newRow("version") << QStringList{"--version"} << A::Version << "";
        QTest::newRow("help wins over a file and Qt's options")
            << QStringList{"-platform", "offscreen", "x.gam", "--help"} << A::Help << "";
        QTest::newRow("Qt's options and their values are passed over")
            << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse", "x.gam"} << A::Run
            << "x.gam";
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "--help"} << A::Run << "--help";
        QTest::newRow("a lone dash is a file") << QStringList{"-"} << A::Run << "-";
        QTest::newRow("unknown option") << QStringList{"--print", "x.gam"} << A::BadUsage << "";
        QTest::newRow("two files") << QStringList{"a.gam", "b.chr"} << A::BadUsage << "";
    }
    void argumentsAreReadAsTheProgramReadsThem() {
        QFETCH(QStringList, args);
        QFETCH(EditorArguments::Action, action);
        QFETCH(QString, file);

        std::vector<std::string> bytes{"saveforge"};
        for (const QString& a : args)
            bytes.push_back(a.toStdString());
        std::vector<const char*> argv;
        for (const std::string& b : bytes)
            argv.push_back(b.c_str());

        const EditorArguments parsed = parseEditorArguments(int(argv.size()), argv.data());
        QCOMPARE(parsed.action, action);
        QCOMPARE(QString::fromStdString(parsed.file), file);
        QCOMPARE(parsed.complaint.empty(), action != EditorArguments::Action::BadUsage);
    }
};

// Starts as main() does, with one file named on the command line.
int main(int argc, char** argv) {
    wh::test::isolateSettings();
    QTemporaryDir dir;
    files = &dir;
    startupPath = put(QStringLiteral("save/000000002-Thornwick Road/Wyrmhold.gam"),
                      test::buildSavedGame(test::typicalGame(3, 1)));
    const char* programArgs[] = {"saveforge", startupPath.c_str()};
    const EditorArguments parsed = parseEditorArguments(2, programArgs);

    CWHEditApp application(argc, argv);
    setAppMessages(&startupMessages);
    application.setStartupFile(parsed.file);
    if (!application.initInstance()) return 1;
    openBeforeLoop = application.document()->isOpen();
    visibleBeforeLoop = application.mainFrame()->isVisible();

    StartupFileTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "startupfile_test.moc"
