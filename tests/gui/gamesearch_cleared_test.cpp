// A game path the user set, even an empty one, is not replaced by the search
// of the launchers' prefixes.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "files/SavedGameList.h"
#include "support/FakeHome.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

FakeHome* home = nullptr;

} // namespace

class GameSearchClearedTest : public AppSuite {
    Q_OBJECT

private slots:

    void anEmptyPathSetByTheUserStaysEmpty() {
        QVERIFY(app().initInstance());
        QCOMPARE(app().gamePath, std::string());

        bool opened = false;
        whenOpens<CGameLocationDlg>([&](CGameLocationDlg& dlg) {
            opened = true;
            QCOMPARE(dlg.pathEdit()->text(), QString());
            QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        });
        app().mainFrame()->gameLocationAction()->trigger();
        QVERIFY(opened);

        // Were the game searched for after all, the picker would open on it.
        bool pickerOpened = false;
        whenOpens<QDialog>([&](QDialog& dlg) {
            pickerOpened = true;
            dlg.reject();
        });
        app().mainFrame()->openSavedGameAction()->trigger();
        QVERIFY(!pickerOpened);
        QCOMPARE(app().gamePath, std::string());
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].text, std::string(kMsgSavesNoGamePath));

        app().exitInstance(0);
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(), QString());
    }
};

int main(int argc, char** argv) {
    home = new FakeHome;
    home->prefix(".local/share/bottles/bottles/Wyrmhold");
    useHome(home->path());
    const int rc = runBeforeStartUp<GameSearchClearedTest>(argc, argv);
    delete home;
    return rc;
}

#include "gamesearch_cleared_test.moc"
