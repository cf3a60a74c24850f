// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/AreaCatalog.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CLocationDlg.h"
#include "ui/EditCommands.h"
#include "ui/widgets/CQuadButton.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace wh;
using wh::test::whenOpens;

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

void chooseArea(CLocationDlg& dlg, const QString& text) {
    const int i = dlg.areaList()->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    dlg.areaList()->setCurrentIndex(i);
}

void chooseLocation(CLocationDlg& dlg, const QString& text) {
    const int i = dlg.locationList()->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    dlg.locationList()->setCurrentIndex(i);
}

QStringList locationTexts(const CLocationDlg& dlg) {
    QStringList out;
    for (int i = 0; i < dlg.locationList()->count(); ++i)
        out << dlg.locationList()->itemText(i);
    return out;
}

CharacterEditState standingAt(const std::string& area, int x, int y) {
    CharacterEditState s;
    s.areaName = area;
    s.positionX = x;
    s.positionY = y;
    s.strength = 17;
    return s;
}

} // namespace

class LocationTest : public QObject {
    Q_OBJECT

    test::RecordingMessages recorder;

private slots:
    void init() {
        recorder.clear();
        setAppMessages(&recorder);
    }
    void cleanup() { setAppMessages(nullptr); }

    void pointsAndQuadrants_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("quadrant");
        QTest::newRow("origin") << 0 << 0 << 1;
        QTest::newRow("last of A1") << 1279 << 959 << 1;
        QTest::newRow("first of A2") << 1280 << 0 << 2;
        QTest::newRow("first of B1") << 0 << 960 << 5;
        QTest::newRow("far corner") << 5119 << 3839 << 16;
        QTest::newRow("right of the grid") << 5120 << 0 << 0;
        QTest::newRow("below the grid") << 0 << 3840 << 0;
        QTest::newRow("negative reads unsigned") << 0xFFFF << 100 << 0;
    }
    void pointsAndQuadrants() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, quadrant);
        QCOMPARE(quadrantOf(uint16_t(x), uint16_t(y)), quadrant);
        if (quadrant) {
            // The centre of a point's quadrant lies in that quadrant.
            int cx = 0, cy = 0;
            quadrantCentre(quadrant, cx, cy);
            QCOMPARE(quadrantOf(uint16_t(cx), uint16_t(cy)), quadrant);
        }
    }

    void centres() {
        int x = 0, y = 0;
        quadrantCentre(1, x, y);
        QCOMPARE(QPoint(x, y), QPoint(640, 480));
        quadrantCentre(7, x, y); // B3
        QCOMPARE(QPoint(x, y), QPoint(3200, 1440));
        quadrantCentre(16, x, y);
        QCOMPARE(QPoint(x, y), QPoint(4480, 3360));
    }

    void layoutAndCaptions() {
        CLocationDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString("Location"));
        QStringList captions;
        for (int n = 1; n <= 16; ++n) {
            QCOMPARE(dlg.quadrantButton(n)->value(), n);
            captions << dlg.quadrantButton(n)->text();
        }
        QCOMPARE(captions.join(' '), QString("A1 A2 A3 A4 B1 B2 B3 B4 C1 C2 C3 C4 D1 D2 D3 D4"));
        // Letters are rows top to bottom, digits columns left to right.
        QVERIFY(dlg.quadrantButton(2)->x() > dlg.quadrantButton(1)->x());
        QCOMPARE(dlg.quadrantButton(5)->x(), dlg.quadrantButton(1)->x());
        QVERIFY(dlg.quadrantButton(5)->y() > dlg.quadrantButton(1)->y());
    }

    void areaListIsSortedAndCarriesRows() {
        CLocationDlg dlg;
        dlg.areaName = "AR2600";
        dlg.initDialog();
        QComboBox* areas = dlg.areaList();
        QCOMPARE(areas->count(), int(areaRows().size()));
        for (int i = 0; i < areas->count(); ++i) {
            const int k = areas->itemData(i).toInt();
            QVERIFY(AreaCatalog[k].isArea);
            QCOMPARE(areas->itemText(i), QString::fromLatin1(AreaCatalog[k].displayName));
            if (i > 0) QVERIFY(areas->itemText(i - 1).compare(areas->itemText(i), Qt::CaseInsensitive) <= 0);
        }
        QCOMPARE(areas->itemData(areas->currentIndex()).toInt(), 41);
    }

    void opening_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("areaRow"); // -1: none chosen
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("quadrant");
        QTest::newRow("own map") << "AR2600" << 1000 << 700 << 41 << true << 1;
        QTest::newRow("sub-map of an area") << "AR1803" << 1412 << 1000 << 22 << true << 6;
        QTest::newRow("last area") << "AR5500" << 4986 << 3764 << 114 << true << 16;
        QTest::newRow("off the grid") << "AR4000" << 5120 << 10 << 77 << true << 0;
        QTest::newRow("case differs") << "ar2600" << 1000 << 700 << -1 << false << 0;
        QTest::newRow("interior map") << "AR9999" << 1000 << 700 << -1 << false << 0;
    }
    void opening() {
        QFETCH(QString, area);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, areaRow);
        QFETCH(bool, enabled);
        QFETCH(int, quadrant);

        CLocationDlg dlg;
        dlg.areaName = area.toStdString();
        dlg.x = uint16_t(x);
        dlg.y = uint16_t(y);
        dlg.initDialog();

        if (areaRow < 0) {
            QCOMPARE(dlg.areaList()->currentIndex(), -1);
            QCOMPARE(dlg.locationList()->count(), 0);
        } else {
            QCOMPARE(dlg.areaList()->currentData().toInt(), areaRow);
            QCOMPARE(dlg.locationList()->currentText(), QString("(choose map quadrant)"));
            QCOMPARE(dlg.locationList()->currentData().toInt(), -1);
        }
        for (int n = 1; n <= 16; ++n) {
            QCOMPARE(dlg.quadrantButton(n)->isEnabled(), enabled);
            QCOMPARE(dlg.quadrantButton(n)->selected(), n == quadrant);
        }
    }

    void locationListFollowsTheArea() {
        CLocationDlg dlg;
        dlg.areaName = "AR2600";
        dlg.initDialog();

        chooseArea(dlg, "AR1800");
        QCOMPARE(locationTexts(dlg), QStringList({"(choose map quadrant)", "Mine Entrance", "Mine Level 1",
                                                  "Mine Level 2", "Mine Level 3", "Mine Level 4"}));
        QCOMPARE(dlg.locationList()->itemData(1).toInt(), 23);
        QCOMPARE(dlg.locationList()->itemData(5).toInt(), 27);

        // A named location shows its quadrant but locks the grid.
        chooseLocation(dlg, "Mine Level 3"); // (724, 1241): B1
        for (int n = 1; n <= 16; ++n) {
            QVERIFY(!dlg.quadrantButton(n)->isEnabled());
            QCOMPARE(dlg.quadrantButton(n)->selected(), n == 5);
        }
        // Back to the grid: unlocked, on the area's own (0, 0).
        dlg.locationList()->setCurrentIndex(0);
        QVERIFY(dlg.quadrantButton(9)->isEnabled());
        QCOMPARE(dlg.quadrantButton(1)->selectedValue(), 1);

        chooseArea(dlg, "AR0100");
        QCOMPARE(locationTexts(dlg), QStringList({"(choose map quadrant)"}));
    }

    void okChoosesThePlace_data() {
        QTest::addColumn<QString>("startArea");
        QTest::addColumn<int>("startX");
        QTest::addColumn<int>("startY");
        QTest::addColumn<QString>("pickArea");     // empty: keep
        QTest::addColumn<QString>("pickLocation"); // empty: the quadrant entry
        QTest::addColumn<int>("clickQuadrant");    // 0: none
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("at once: centre of the current quadrant") << "AR2600" << 1000 << 700 << ""
                                                                 << "" << 0 << "AR2600" << 640 << 480;
        QTest::newRow("sub-map moves to the area's own map") << "AR1803" << 1412 << 364 << ""
                                                             << "" << 11 << "AR1800" << 3200 << 2400;
        QTest::newRow("D4") << "AR2600" << 1000 << 700 << ""
                            << "" << 16 << "AR2600" << 4480 << 3360;
        QTest::newRow("location in another map") << "AR2600" << 1000 << 700 << "AR1800"
                                                 << "Mine Entrance" << 0 << "AR1807" << 202 << 289;
        QTest::newRow("duplicate name, by row") << "AR2600" << 1000 << 700 << "AR4000"
                                                << "Dungeon Entrance" << 0 << "AR4002" << 325 << 295;
    }
    void okChoosesThePlace() {
        QFETCH(QString, startArea);
        QFETCH(int, startX);
        QFETCH(int, startY);
        QFETCH(QString, pickArea);
        QFETCH(QString, pickLocation);
        QFETCH(int, clickQuadrant);
        QFETCH(QString, area);
        QFETCH(int, x);
        QFETCH(int, y);

        CharacterEditState s = standingAt(startArea.toStdString(), startX, startY);
        bool leftOpen = false;
        whenOpens<CLocationDlg>(
            [&](CLocationDlg& dlg) {
                if (!pickArea.isEmpty()) chooseArea(dlg, pickArea);
                if (!pickLocation.isEmpty()) chooseLocation(dlg, pickLocation);
                if (clickQuadrant) click(dlg.quadrantButton(clickQuadrant));
                click(dlg.okButton());
            },
            &leftOpen);
        QVERIFY(editLocation(nullptr, s));
        QVERIFY(!leftOpen);
        QCOMPARE(QString::fromStdString(s.areaName), area);
        QCOMPARE(s.positionX, x);
        QCOMPARE(s.positionY, y);
        QCOMPARE(s.strength, 17);
        QVERIFY(recorder.shown.empty());
    }

    // Tab reaches the grid; Space and Enter choose the focused quadrant and
    // leave OK to its own button.
    void theKeyboardChoosesAQuadrant() {
        CharacterEditState s = standingAt("AR2600", 1000, 700); // A1
        bool leftOpen = false, stillOpen = false;
        whenOpens<CLocationDlg>(
            [&](CLocationDlg& dlg) {
                dlg.activateWindow();
                QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &dlg);
                dlg.locationList()->setFocus(Qt::TabFocusReason);
                for (int n = 1; n <= 3; ++n) // A1, A2, A3
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.quadrantButton(3)));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QCOMPARE(dlg.quadrantButton(1)->selectedValue(), 3);
                for (int n = 4; n <= 6; ++n) // A4, B1, B2
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(dlg.quadrantButton(1)->selectedValue(), 6);
                stillOpen = dlg.isVisible();
                click(dlg.okButton());
            },
            &leftOpen);
        QVERIFY(editLocation(nullptr, s));
        QVERIFY(stillOpen);
        QVERIFY(!leftOpen);
        QCOMPARE(QPoint(s.positionX, s.positionY), QPoint(1920, 1440)); // the centre of B2
    }

    void lockedGridIgnoresClicks() {
        CLocationDlg dlg;
        dlg.areaName = "AR2600";
        dlg.initDialog();
        dlg.show();
        chooseArea(dlg, "Bandit Camp");
        chooseLocation(dlg, "Leader's Tent"); // (3632, 1235): B3
        click(dlg.quadrantButton(1));
        QCOMPARE(dlg.quadrantButton(1)->selectedValue(), 7);
    }

    void cancelChangesNothing() {
        CharacterEditState s = standingAt("AR1803", 1412, 364);
        whenOpens<CLocationDlg>([&](CLocationDlg& dlg) {
            chooseArea(dlg, "Bandit Camp");
            click(dlg.quadrantButton(12));
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        QVERIFY(!editLocation(nullptr, s));
        QCOMPARE(s.areaName, std::string("AR1803"));
        QCOMPARE(s.positionX, 1412);
        QCOMPARE(s.positionY, 364);

        whenOpens<CLocationDlg>([&](CLocationDlg& dlg) {
            click(dlg.quadrantButton(3));
            QPushButton* cancel = nullptr;
            for (auto* b : dlg.findChildren<QPushButton*>())
                if (b->text() == "Cancel") cancel = b;
            QVERIFY(cancel);
            click(cancel);
        });
        QVERIFY(!editLocation(nullptr, s));
        QCOMPARE(s.areaName, std::string("AR1803"));
        QCOMPARE(s.positionX, 1412);
    }

    void okRefusedSilently_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("no area") << "AR9999" << 1000 << 700;
        QTest::newRow("no quadrant") << "AR2600" << 6000 << 700;
    }
    void okRefusedSilently() {
        QFETCH(QString, area);
        QFETCH(int, x);
        QFETCH(int, y);
        CharacterEditState s = standingAt(area.toStdString(), x, y);
        bool leftOpen = false;
        whenOpens<CLocationDlg>([&](CLocationDlg& dlg) { click(dlg.okButton()); }, &leftOpen);
        QVERIFY(!editLocation(nullptr, s));
        QVERIFY(leftOpen);
        QVERIFY(recorder.shown.empty());
        QCOMPARE(QString::fromStdString(s.areaName), area);
        QCOMPARE(s.positionX, x);

        // The refusal lasts only until a usable choice is made.
        whenOpens<CLocationDlg>([&](CLocationDlg& dlg) {
            if (dlg.areaList()->currentIndex() < 0) chooseArea(dlg, "Carnival");
            click(dlg.quadrantButton(2));
            click(dlg.okButton());
        });
        QVERIFY(editLocation(nullptr, s));
        QCOMPARE(s.positionX, 1920);
        QCOMPARE(s.positionY, 480);
    }

    // Through the decode and the rebuild: the whole party moves in formation.
    void commitMovesTheParty_data() {
        QTest::addColumn<int>("quadrant"); // 0: the location below
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("viewX");
        QTest::addColumn<int>("viewY");
        QTest::newRow("D4") << 16 << ""
                            << "AR2600" << 4480 << 3360 << 4160 << 3120;
        QTest::newRow("mine entrance") << 0 << "Mine Entrance"
                                       << "AR1807" << 202 << 289 << 65418 << 49;
    }
    void commitMovesTheParty() {
        QFETCH(int, quadrant);
        QFETCH(QString, location);
        QFETCH(QString, area);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, viewX);
        QFETCH(int, viewY);

        test::MemoryFileStore files;
        files.files["/game/save/000000001-Test/Wyrmhold.gam"] = test::buildSavedGame(test::typicalGame(6));
        CWHEditDoc doc(files, recorder);
        QVERIFY(doc.openSavedGame("/game/save/000000001-Test/Wyrmhold.gam", "Test"));
        NullForm form;
        CharacterEditor editor(doc, form);
        QVERIFY(editor.DecodeCharacter(0));

        whenOpens<CLocationDlg>([&](CLocationDlg& dlg) {
            if (quadrant) {
                click(dlg.quadrantButton(quadrant));
            } else {
                chooseArea(dlg, "AR1800");
                chooseLocation(dlg, location);
            }
            click(dlg.okButton());
        });
        QVERIFY(editLocation(nullptr, editor.state));
        QVERIFY(editor.RebuildCharacter(0) == RebuildResult::Done);

        for (int i = 0; i < 6; ++i) {
            auto e = doc.partyEntry(i);
            QVERIFY(e);
            QCOMPARE(QString::fromStdString(e->areaName()), area);
            QCOMPARE(int(e->positionX()), int(uint16_t(x + (i % 3) * 40)));
            QCOMPARE(int(e->positionY()), int(uint16_t(y + (i / 3) * 40)));
            QCOMPARE(int(e->viewX()), viewX);
            QCOMPARE(int(e->viewY()), viewY);
        }
        if (quadrant == 16) {
            QCOMPARE(int(doc.partyEntry(5)->positionX()), 4560);
            QCOMPARE(int(doc.partyEntry(5)->positionY()), 3400);
        }
    }
};

QTEST_MAIN(LocationTest)
#include "location_test.moc"
