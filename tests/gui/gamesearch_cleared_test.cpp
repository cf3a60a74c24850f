// SPDX-License-Identifier: GPL-3.0-or-later
// What OK in Game Location sets holds until the next start, an emptied box
// too: the game the launchers' prefixes hold does not come back to the
// pickers, and an empty path is stored at exit, so the next start searches.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "files/ExportedCharacterList.h"
#include "files/SavedGameList.h"
#include "support/FakeHome.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/pickers/COpenExportedCharDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

FakeHome* home = nullptr;
std::string bottlesGame;

// Game Location with the box set to text and OK; what the box showed first.
QString setGameLocation(const QString& text) {
    QString shown;
    bool opened = false;
    whenOpens<CGameLocationDlg>([&](CGameLocationDlg& dlg) {
        opened = true;
        shown = dlg.pathEdit()->text();
        dlg.pathEdit()->setText(text);
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    });
    app().mainFrame()->gameLocationAction()->trigger();
    return opened ? shown : QStringLiteral("(no dialog)");
}

// Whether each picker comes up; without a game folder it says so instead.
bool savedGamePickerOpens() {
    bool opened = false;
    whenOpens<COpenSavedGameDlg>([&](COpenSavedGameDlg& dlg) {
        opened = true;
        QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
    });
    app().mainFrame()->openSavedGameAction()->trigger();
    // A driver left waiting would take the next dialog for the picker.
    QCoreApplication::processEvents();
    return opened;
}

bool exportedPickerOpens() {
    bool opened = false;
    whenOpens<COpenExportedCharDlg>([&](COpenExportedCharDlg& dlg) {
        opened = true;
        dlg.reject();
    });
    app().mainFrame()->openExportedAction()->trigger();
    QCoreApplication::processEvents();
    return opened;
}

} // namespace

class GameSearchClearedTest : public AppSuite {
    Q_OBJECT

    // Neither picker opens, each with its message, however often asked.
    void expectNoGameFolder() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            messages.clear();
            QVERIFY(!savedGamePickerOpens());
            QVERIFY(!exportedPickerOpens());
            QVERIFY(messages.saw(kMsgSavesNoGamePath));
            QVERIFY(messages.saw(kMsgCharactersNoGamePath));
        }
    }

private slots:
    void initTestCase() {
#ifdef _WIN32
        QSKIP("Windows has no launchers' Wine prefixes to search: there the game is found in the registry "
              "(platform_test)");
#endif
    }

    void anEmptiedBoxIsThePathFromThenOn() {
        QVERIFY(app().initInstance());
        QCOMPARE(app().gamePath, std::string());

        // The box showed the found game; the user cleared it.
        QCOMPARE(setGameLocation(QString()), QString::fromStdString(bottlesGame));
        expectNoGameFolder();
        QCOMPARE(app().gamePath, std::string());
        // Nor does the dialog bring the found game back.
        QCOMPARE(setGameLocation(QStringLiteral("  ")), QString());
        expectNoGameFolder();
        QCOMPARE(app().gamePath, std::string("  "));
    }

    void aTypedPathIsNotReplacedBySearch() {
        QCOMPARE(setGameLocation(QStringLiteral("/opt/elsewhere")), QStringLiteral("  "));
        savedGamePickerOpens();
        QCOMPARE(app().gamePath, std::string("/opt/elsewhere"));
    }

    void anEmptyPathIsStoredAtExit() {
        QCOMPARE(setGameLocation(QString()), QStringLiteral("/opt/elsewhere"));
        expectNoGameFolder();
        app().exitInstance(0);
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(), QString());
        QVERIFY(userSettings().contains(QStringLiteral("Settings/Game Path")));
    }
};

int main(int argc, char** argv) {
    home = new FakeHome;
    bottlesGame = home->prefix(".local/share/bottles/bottles/Wyrmhold");
    useHome(home->path());
    const int rc = runBeforeStartUp<GameSearchClearedTest>(argc, argv);
    delete home;
    return rc;
}

#include "gamesearch_cleared_test.moc"
