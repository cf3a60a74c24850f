// SPDX-License-Identifier: GPL-3.0-or-later
// A player whose game lives in a Steam prefix: start-up leaves the prefix
// alone, Game Location and the first picker find the game there, and the
// folder is kept.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "support/Builders.h"
#include "support/FakeHome.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/pickers/COpenSavedGameDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <filesystem>

using namespace wh;
using namespace wh::test;

namespace {

FakeHome* home = nullptr;
std::string steamGame; // the folder the Steam prefix registers

void makeHome() {
    home = new FakeHome;
    home->prefix(".wine", std::nullopt);
    steamGame = home->prefix(".local/share/Steam/steamapps/compatdata/2210/pfx");
    const std::filesystem::path save = steamGame + "/save/000000001-Quick Save";
    std::filesystem::create_directories(save);
    writeFile(QString::fromStdString(save.string()), QStringLiteral("Wyrmhold.gam"),
              buildSavedGame(typicalGame(2, 0)));
}

} // namespace

class GameSearchTest : public AppSuite {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifdef _WIN32
        QSKIP("Windows has no launchers' Wine prefixes to search: there the game is found in the registry "
              "(platform_test)");
#endif
    }

    void startUpLeavesTheLaunchersPrefixesAlone() {
        QVERIFY(app().initInstance());
        QCOMPARE(app().gamePath, std::string());
    }

    // The dialog shows the game the search finds; Cancel keeps nothing of it.
    void gameLocationShowsTheFoundGameAndCancelKeepsNone() {
        QString shown;
        whenOpens<CGameLocationDlg>([&](CGameLocationDlg& dlg) {
            shown = dlg.pathEdit()->text();
            QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
        });
        app().mainFrame()->gameLocationAction()->trigger();
        QCOMPARE(shown, QString::fromStdString(steamGame));
        QCOMPARE(app().gamePath, std::string());
    }

    void theFirstPickerFindsTheGameInTheSteamPrefix() {
        QStringList rows;
        bool opened = false;
        whenOpens<COpenSavedGameDlg>([&](COpenSavedGameDlg& dlg) {
            opened = true;
            for (int i = 0; i < dlg.list()->count(); ++i)
                rows << dlg.list()->item(i)->text();
            QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
        });
        app().mainFrame()->openSavedGameAction()->trigger();
        QVERIFY(opened);
        QCOMPARE(rows, QStringList{QStringLiteral("Quick Save")});
        QCOMPARE(app().gamePath, steamGame);
        QVERIFY(messages.shown.empty());
    }

    void theFoundFolderIsKeptAtExit() {
        app().exitInstance(0);
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(),
                 QString::fromStdString(steamGame));
    }
};

int main(int argc, char** argv) {
    makeHome();
    useHome(home->path());
    const int rc = runBeforeStartUp<GameSearchTest>(argc, argv);
    delete home;
    return rc;
}

#include "gamesearch_test.moc"
