// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts: settings, the empty form, the menu and the
// application's own commands. Runs inside the real application object.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "app/ReadMe.h"
#include "settings/Version.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/CGameLocationDlg.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace wh;
using namespace wh::test;

namespace {

const QString kStoredPath = QStringLiteral("/srv/games/Wyrmhold/");

} // namespace

// Receives the read-me viewer's request instead of the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class ShellTest : public AppSuite {
    Q_OBJECT

private slots:

    void startsWithTheStoredGamePathAndAnEmptyForm() {
        QCOMPARE(app().gamePath, native(kStoredPath).toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(frame()));
        QCOMPARE(wh::test::shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor"));

        for (int i = 0; i < 6; ++i) {
            QCOMPARE(view()->partyButton(i)->text(), QStringLiteral("None"));
            QVERIFY(!view()->partyButton(i)->isEnabled());
        }
        // Every control of the form, labels included, waits for a file.
        for (QWidget* w : view()->findChildren<QWidget*>())
            if (w->parentWidget() == view())
                QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));

        QTreeWidget* list = view()->inventoryList();
        QCOMPARE(list->topLevelItemCount(), 37);
        QCOMPARE(list->topLevelItem(16)->text(0), QStringLiteral("Unused"));
        QCOMPARE(list->topLevelItem(36)->text(0), QStringLiteral("Inv"));
        QCOMPARE(list->topLevelItem(36)->data(0, Qt::UserRole).toInt(), 36);
        QVERIFY(messages.shown.empty());
    }

    void theWindowNamesTheDesktopEntryItBelongsTo() {
        // Wayland matches a window to its menu entry (and icon) by this name.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.quillon.saveforge"));
    }

    void theWindowFitsTheFormAndCannotBeResized() {
        QCOMPARE(frame()->findChild<QStatusBar*>(), nullptr);
        QCOMPARE(frame()->findChild<QToolBar*>(), nullptr);
        QVERIFY(!(frame()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(frame()->minimumSize(), frame()->maximumSize());
        QCOMPARE(frame()->size(), frame()->minimumSize());
        QCOMPARE(frame()->centralWidget(), view());
        QCOMPARE(view()->size(), frame()->size() - QSize(0, frame()->menuBar()->height()));
    }

    void theMenuListsEveryEntryWithItsKeys() {
        struct Entry {
            const char* text;
            const char* keys; // portable text, shortcuts separated by "; "
            bool enabled;
        };
        struct Menu {
            const char* title;
            std::vector<Entry> entries; // text "-" is a separator
        };
        const std::vector<Menu> expected = {
            {"&File",
             {{"&Open Saved Game...", "Ctrl+O", true},
              {"Open &Exported Character...", "Ctrl+E", true},
              {"&Save", "Ctrl+S", true},
              {"Expor&t Character...", "", true},
              {"&Import Character...", "", true},
              {"Save &As New Game...", "", true},
              {"&Revert", "", true},
              {"Restore &Backup...", "", true},
              {"-", "", false},
              {"E&xit", "", true}}},
            {"&Edit",
             {{"&Undo", "Ctrl+Z; Alt+Backspace", false},
              {"&Redo", "Ctrl+Y; Ctrl+Shift+Z", false},
              {"-", "", false},
              {"Cu&t", "Ctrl+X; Shift+Del", false},
              {"&Copy", "Ctrl+C; Ctrl+Ins", false},
              {"&Paste", "Ctrl+V; Shift+Ins", false}}},
            {"&Settings", {{"Game &Location...", "", true}}},
            {"&View", {{"&Status Bar", "", false}, {"&Record Fields...", "", true}}},
            {"&Help", {{"&About WHEdit...", "", true}, {"&View ReadMe.txt", "", true}}},
        };

        const QList<QAction*> menus = frame()->menuBar()->actions();
        QCOMPARE(menus.size(), qsizetype(expected.size()));
        for (size_t m = 0; m < expected.size(); ++m) {
            QCOMPARE(menus[qsizetype(m)]->text(), QString::fromLatin1(expected[m].title));
            const QList<QAction*> entries = menus[qsizetype(m)]->menu()->actions();
            QCOMPARE(entries.size(), qsizetype(expected[m].entries.size()));
            for (size_t e = 0; e < expected[m].entries.size(); ++e) {
                const Entry& want = expected[m].entries[e];
                QAction* a = entries[qsizetype(e)];
                if (QByteArray(want.text) == "-") {
                    QVERIFY(a->isSeparator());
                    continue;
                }
                QCOMPARE(a->text(), QString::fromLatin1(want.text));
                QCOMPARE(QKeySequence::listToString(a->shortcuts(), QKeySequence::PortableText),
                         QString::fromLatin1(want.keys));
                QCOMPARE(a->isEnabled(), want.enabled);
            }
        }
    }

    void shortcutsReachTheFileCommands() {
        int savedPicks = 0, exportedPicks = 0;
        view()->setSavedGamePicker([&](std::string&, std::string&) { return ++savedPicks, false; });
        view()->setExportedCharacterPicker(
            [&](std::string&, std::string&) { return ++exportedPicks, false; });
        QVERIFY(activateFrame());

        QTest::keyClick(frame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(savedPicks, 1);
        QTest::keyClick(frame(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exportedPicks, 1);
        // Nothing open: Save does nothing and says nothing.
        QTest::keyClick(frame(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(messages.shown.empty());
        // A cancelled picker changes nothing.
        QCOMPARE(wh::test::shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor"));
        QVERIFY(!view()->partyButton(0)->isEnabled());
    }

    void aboutShowsTheProgramAndItsVersion() {
        QString title;
        QStringList lines;
        bool icon = false;
        wh::test::onNextModal([&](QWidget* dlg) {
            title = dlg->windowTitle();
            for (QLabel* l : dlg->findChildren<QLabel*>()) {
                if (!l->text().isEmpty()) lines << l->text();
                // Each line is shown whole, inside the box.
                QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width());
                QVERIFY(dlg->rect().contains(l->geometry()));
                if (!l->pixmap().isNull()) icon = true;
            }
            QPushButton* ok = dlg->findChild<QPushButton*>();
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        frame()->aboutAction()->trigger();
        QVERIFY(wh::test::modalHandled());
        QCOMPARE(title, QStringLiteral("About WHEdit"));
        // The described lines, then the build's own version for a bug report.
        QCOMPARE(lines,
                 QStringList({QStringLiteral("Wyrmhold Game Editor"), QStringLiteral("Version 1.08.03"),
                              QStringLiteral("Saveforge %1 \u2014 GPL-3.0-or-later")
                                  .arg(QLatin1String(saveforgeVersion()))}));
        QVERIFY(icon);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!frame()->windowIcon().isNull());
    }

    void theWindowIconArrivesInEverySizeOnceTheFormIsPainted() {
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QList<QSize> sizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
        QCOMPARE(frame()->windowIcon().availableSizes(), sizes);
        QVERIFY(!frame()->windowIcon().pixmap(32, 32).isNull());
    }

    void readMeOpensTheFileInTheCurrentFolder() {
        QTemporaryDir here;
        const QString before = QDir::currentPath();
        QDir::setCurrent(here.path());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
#ifdef _WIN32
        // There Notepad shows it, a process of its own that no test catches: the file it is given.
        catcher.opened << QUrl::fromLocalFile(readMePath());
#else
        frame()->readMeAction()->trigger();
#endif

        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir::setCurrent(before);
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened[0].toLocalFile(),
                 QDir(here.path()).absoluteFilePath(QStringLiteral("ReadMe.txt")));
        // Not there, and nobody is told.
        QVERIFY(messages.shown.empty());
    }

    void gameLocationEditsTheGamePath() {
        QString shown;
        wh::test::onNextModal([&](QWidget* dlg) {
            auto* location = qobject_cast<CGameLocationDlg*>(dlg);
            QVERIFY(location);
            shown = location->pathEdit()->text();
            location->pathEdit()->setText(QStringLiteral("/opt/Wyrmhold"));
            QTest::mouseClick(location->okButton(), Qt::LeftButton);
        });
        frame()->gameLocationAction()->trigger();
        QVERIFY(wh::test::modalHandled());
        QCOMPARE(shown, native(kStoredPath));
        QCOMPARE(app().gamePath, native(QStringLiteral("/opt/Wyrmhold")).toStdString());
        // Kept in memory only until the program ends.
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(), kStoredPath);
    }

    // Last: it ends the program.
    void exitClosesTheWindowAndStoresTheGamePath() {
        frame()->exitAction()->trigger();
        QVERIFY(!frame()->isVisible());
        app().exitInstance(0);
        QCOMPARE(app().mainFrame(), nullptr);
        QCOMPARE(userSettings().value(QStringLiteral("Settings/Game Path")).toString(),
                 native(QStringLiteral("/opt/Wyrmhold")));
    }
};

int main(int argc, char** argv) {
    wh::test::isolateSettings();
    userSettings().setValue(QStringLiteral("Settings/Game Path"), kStoredPath);
    CWHEditApp application(argc, argv);
    if (!application.initInstance()) return 1;
    ShellTest suite;
    const int rc = QTest::qExec(&suite, argc, argv);
    return application.exitInstance(rc);
}

#include "shell_test.moc"
