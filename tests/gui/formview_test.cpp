// SPDX-License-Identifier: GPL-3.0-or-later
// The character form inside the real main window: opening files through
// the menu, switching members, reading the boxes back and saving.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "support/Builders.h"
#include "support/DesktopUser.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "support/Records.h"
#include "ui/CWHEditView.h"
#include "ui/DialogControls.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <limits>

using namespace wh;
using namespace wh::test;

namespace {

// Form rows, top to bottom.
enum {
    Strength,
    StrengthBonus,
    Dexterity,
    Constitution,
    Intelligence,
    Wisdom,
    Charisma,
    Experience,
    BaseHP,
    Gold
};

QLineEdit* box(int row) {
    return view()->fieldEdit(row);
}

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void click(int member, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(view()->partyButton(member), Qt::LeftButton, mods);
}

QStringList captions() {
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << view()->partyButton(i)->text();
    return out;
}

// A party of three: the player (named by its record), then two companions.
// The third is dual-classed.
GameSpec threeMembers() {
    GameSpec g = typicalGame(3, 2);
    g.party[0].record = buildRecord([] {
        RecordSpec r = typicalRecord(0);
        r.recordName = "rOWAN";
        return r;
    }());
    g.party[1].entryName = "aLDRIC";
    g.party[2].entryName = "Brenna";
    wr32(MutableBytes(g.party[2].record), rec::flags, 0x18);
    return g;
}

uint8_t recordByte(const std::vector<uint8_t>& file, int member, size_t offset) {
    PartyEntryView e(partyEntryBytes(Bytes(file), member));
    return file[e.recordOffset() + offset];
}

} // namespace

class FormViewTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir folder;
    std::string gamePath;

    void openGame(const GameSpec& game, const std::string& name = "Chapter Two") {
        gamePath = writeFile(folder.path(), QStringLiteral("Wyrmhold.gam"), buildSavedGame(game));
        view()->setSavedGamePicker([this, name](std::string& path, std::string& shown) {
            path = gamePath;
            shown = name;
            return true;
        });
        frame()->openSavedGameAction()->trigger();
    }

    void openExported(const std::vector<uint8_t>& file) {
        gamePath = writeFile(folder.path(), QStringLiteral("solo.chr"), file);
        view()->setExportedCharacterPicker([this](std::string& path, std::string& shown) {
            path = gamePath;
            shown = "Solo";
            return true;
        });
        QTest::keyClick(frame(), Qt::Key_E, Qt::ControlModifier);
    }

    void save() { QTest::keyClick(frame(), Qt::Key_S, Qt::ControlModifier); }

private slots:
    void initTestCase() { QVERIFY(activateFrame()); }
    // Each test starts from a closed file, so one test's edits ask nothing of the next.
    void cleanup() {
        AppSuite::cleanup();
        doc().ClearContents();
    }

    void openingASavedGameShowsItsParty() {
        openGame(threeMembers());

        QCOMPARE(wh::test::shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Chapter Two"));
        QCOMPARE(captions(), QStringList({"[Rowan]", "Aldric", "Brenna", "None", "None", "None"}));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(view()->partyButton(i)->isEnabled(), i < 3);
        QVERIFY(view()->locationButton()->isEnabled());
        QVERIFY(!view()->dualClassButton()->isEnabled());
        QVERIFY(view()->editButton()->isEnabled());

        const QStringList values = {"16", "0", "14", "15", "12", "11", "10", "5000", "30", "1234"};
        for (int row = 0; row < 10; ++row)
            QCOMPARE(box(row)->text(), values[row]);
        QCOMPARE(QApplication::focusWidget(), box(Strength));

        QTreeWidget* list = view()->inventoryList();
        QCOMPARE(list->topLevelItemCount(), 37);
        auto cells = [&](int p) {
            QTreeWidgetItem* r = list->topLevelItem(p);
            return QStringList({r->text(0), r->text(1), r->text(2), r->text(3)});
        };
        QCOMPARE(cells(0), QStringList({"Helm", "Helm", "0", "Helmet"}));
        QCOMPARE(cells(13), QStringList({"Quiv 1", "Missile", "40", "Arrow"}));
        QCOMPARE(cells(2), QStringList({"Shield", "", "", ""}));
        QVERIFY(messages.shown.empty());

        // Position, Type and Qty are as narrow as their longest text allows, and Name takes the rest.
        QTreeWidgetItem* header = list->headerItem();
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2), header->text(3)}),
                 QStringList({"Position", "Type", "Qty", "Name"}));
        const QFontMetrics fm(list->font());
        QStringList texts[3] = {{"Position"}, {"Type"}, {"Qty", "65535"}};
        for (const char* p : InventoryPositionNames)
            texts[0] << p;
        for (const char* t : ItemCategoryNames)
            texts[1] << t;
        for (int c = 0; c < 3; ++c) {
            int longest = 0;
            for (const QString& t : texts[c])
                longest = std::max(longest, fm.horizontalAdvance(t));
            QVERIFY2(list->columnWidth(c) > longest, qPrintable(header->text(c)));
            QVERIFY2(list->columnWidth(c) <= std::max(50, longest + 20), qPrintable(header->text(c)));
        }
        QVERIFY(list->columnWidth(3) > list->viewport()->width() / 3);

        // The boxes stand in one column, evenly spaced.
        int gaps[2] = {std::numeric_limits<int>::max(), 0};
        for (int row = Strength; row < Gold; ++row) {
            const int gap = box(row + 1)->y() - box(row)->y();
            gaps[0] = std::min(gaps[0], gap), gaps[1] = std::max(gaps[1], gap);
            QCOMPARE(box(row)->x(), box(Gold)->x());
        }
        QVERIFY2(gaps[1] - gaps[0] <= 1, qPrintable(QStringLiteral("%1 to %2").arg(gaps[0]).arg(gaps[1])));
    }

    void switchingMembersCommitsTheOneLeft() {
        openGame(threeMembers());
        click(2);
        QCOMPARE(captions().mid(0, 3), QStringList({"Rowan", "Aldric", "[Brenna]"}));
        QVERIFY(view()->dualClassButton()->isEnabled());

        type(box(Strength), QStringLiteral("17"));
        type(box(Gold), QStringLiteral("999"));
        click(0);
        QVERIFY(!view()->dualClassButton()->isEnabled());
        CharacterRecordView stored(Bytes(doc().partyBuffers()[2].data));
        QCOMPARE(int(rd8(stored.bytes(), rec::strength)), 17);
        // Gold belongs to the party, so the next member shows it too.
        QCOMPARE(doc().header()->partyGold(), 999u);
        QCOMPARE(box(Gold)->text(), QStringLiteral("999"));

        click(2);
        QCOMPARE(box(Strength)->text(), QStringLiteral("17"));
        QVERIFY(messages.shown.empty());
    }

    void aRefusedValueKeepsTheMember_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("strength too high") << int(Strength) << "26"
                                           << "Please enter an integer between 3 and 25.";
        QTest::newRow("strength too low") << int(Strength) << "2"
                                          << "Please enter an integer between 3 and 25.";
        QTest::newRow("bonus") << int(StrengthBonus) << "101"
                               << "Please enter an integer between 0 and 100.";
        QTest::newRow("experience") << int(Experience) << "100000001"
                                    << "Please enter an integer between 0 and 100000000.";
        QTest::newRow("hit points") << int(BaseHP) << "0"
                                    << "Please enter an integer between 1 and 32000.";
        QTest::newRow("gold") << int(Gold) << "5000001"
                              << "Please enter an integer between 0 and 5000000.";
        QTest::newRow("not a number") << int(Gold) << "12a"
                                      << "Please enter a positive integer.";
        QTest::newRow("negative") << int(Dexterity) << "-1"
                                  << "Please enter a positive integer.";
    }
    void aRefusedValueKeepsTheMember() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, message);
        openGame(threeMembers());
        const std::vector<uint8_t> before = readFile(gamePath);

        type(box(row), text);
        QVERIFY(messages.shown.empty()); // nothing is checked while typing
        click(1);
        QCOMPARE(messages.texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(messages.shown[0].icon, MsgIcon::Warning);
        QCOMPARE(view()->selectedCharacter(), 0);
        QCOMPARE(captions().mid(0, 2), QStringList({"[Rowan]", "Aldric"}));
        QCOMPARE(QApplication::focusWidget(), box(row));
        QCOMPARE(box(row)->selectedText(), text);

        // Save refuses too, and the file keeps every byte.
        messages.clear();
        save();
        QCOMPARE(messages.texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(readFile(gamePath), before);
    }

    void theFirstRefusalInReadingOrderIsReported() {
        openGame(threeMembers());
        // Charisma is read before Constitution although it is shown below it.
        // (Filled by the program: a user's box keeps the focus until it is right.)
        type(box(Constitution), QStringLiteral("99"));
        type(box(Charisma), QStringLiteral("x"));
        view()->inventoryList()->setFocus();
        save();
        QCOMPARE(messages.texts(), std::vector<std::string>{"Please enter a positive integer."});
        QCOMPARE(QApplication::focusWidget(), box(Charisma));
    }

    // A box the user leaves keeps the focus until its value is one the save
    // would take: the refusal is shown and answered first, before a menu,
    // a dialog or another member comes up.
    void aBoxKeepsTheFocusUntilItsValueIsTaken_data() {
        QTest::addColumn<QString>("way");
        for (const char* way :
             {"Tab", "Shift+Tab", "Enter", "click a box", "click a member", "click a dialog button",
              "click another box's arrow", "click the list", "click the menu bar", "Alt+F", "Alt+C", "Alt+W"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void aBoxKeepsTheFocusUntilItsValueIsTaken() {
        QFETCH(QString, way);
        openGame(threeMembers());
        QVERIFY(activateFrame());
        box(Strength)->setFocus();
        box(Strength)->selectAll();
        typeText(QStringLiteral("26"));
        const QString wisdom = box(Wisdom)->text();
        QMenu* fileMenu = frame()->menuBar()->actions().value(0)->menu();
        QSignalSpy menuOpened(fileMenu, &QMenu::aboutToShow);
        onNextModal([](QWidget* dialog) { dialog->close(); }); // none should come up

        if (way == "Tab") pressKey(Qt::Key_Tab);
        if (way == "Shift+Tab") pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        if (way == "Enter") pressKey(Qt::Key_Return);
        if (way == "click a box") QTest::mouseClick(box(Wisdom), Qt::LeftButton);
        if (way == "click a member") click(1);
        if (way == "click a dialog button")
            QTest::mouseClick(view()->commandButton("&Characteristics"), Qt::LeftButton);
        if (way == "click another box's arrow")
            QTest::mouseClick(view()->fieldSpin(Wisdom)->upButton(), Qt::LeftButton);
        if (way == "click the list")
            QTest::mouseClick(view()->inventoryList()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        if (way == "click the menu bar")
            QTest::mouseClick(frame()->menuBar(), Qt::LeftButton, {},
                              frame()->menuBar()->actionGeometry(fileMenu->menuAction()).center());
        if (way.startsWith("Alt+")) pressAlt(char(way.back().toLower().toLatin1()));

        QCOMPARE(messages.texts(), std::vector<std::string>{"Please enter an integer between 3 and 25."});
        QCOMPARE(QApplication::focusWidget(), box(Strength));
        QCOMPARE(box(Strength)->selectedText(), QStringLiteral("26"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(menuOpened.count(), 0);
        QVERIFY(!modalHandled());
        cancelPendingModal();
        QCOMPARE(view()->selectedCharacter(), 0);
        QCOMPARE(box(Wisdom)->text(), wisdom);

        // Put right, the same way leaves.
        messages.clear();
        typeText(QStringLiteral("25"));
        pressKey(Qt::Key_Tab);
        QVERIFY(messages.shown.empty());
        QVERIFY(QApplication::focusWidget() != box(Strength));
    }

    // A click that takes the user nowhere (a label, the form itself) leaves the box be.
    void aClickThatLeavesNothingAsksNothing() {
        openGame(threeMembers());
        QVERIFY(activateFrame());
        box(Strength)->setFocus();
        box(Strength)->selectAll();
        typeText(QStringLiteral("26"));
        QLabel* label = nullptr;
        for (QLabel* l : view()->findChildren<QLabel*>())
            if (l->buddy() == box(Strength)) label = l;
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(view()->width() - 2, view()->height() - 2));
        QVERIFY(messages.shown.empty());
        QCOMPARE(QApplication::focusWidget(), box(Strength));
        QCOMPARE(box(Strength)->text(), QStringLiteral("26"));
    }

    // Every value the save takes, the bounds too, is a step when the box is
    // left; one it refuses is undone in the box back to the last taken one.
    void aValueLeftIsAStepOrHeld_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("lowest") << "3"
                                << "";
        QTest::newRow("highest") << "25"
                                 << "";
        QTest::newRow("below") << "2"
                               << "Please enter an integer between 3 and 25.";
        QTest::newRow("above") << "26"
                               << "Please enter an integer between 3 and 25.";
        QTest::newRow("empty") << ""
                               << "Please enter a positive integer.";
        QTest::newRow("not a number") << "1x"
                                      << "Please enter a positive integer.";
    }
    void aValueLeftIsAStepOrHeld() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        openGame(threeMembers());
        QVERIFY(activateFrame());
        QAction* undo = frame()->undoAction();
        const QString was = box(Strength)->text();
        box(Strength)->setFocus();
        box(Strength)->selectAll();
        pressKey(Qt::Key_Delete);
        typeText(text);
        pressKey(Qt::Key_Tab);
        if (refusal.isEmpty()) {
            QVERIFY(messages.shown.empty());
            QCOMPARE(QApplication::focusWidget(), box(StrengthBonus));
            QCOMPARE(undo->text(), QStringLiteral("&Undo Strength"));
            QVERIFY(frame()->isWindowModified());
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box(Strength)->text(), was);
        } else {
            QCOMPARE(messages.texts(), std::vector<std::string>{refusal.toStdString()});
            QCOMPARE(QApplication::focusWidget(), box(Strength));
            QVERIFY(!view()->history().canUndo());
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            pressKey(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box(Strength)->text(), was);
            pressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box(StrengthBonus));
            QCOMPARE(messages.shown.size(), size_t(1));
        }
        QVERIFY(!frame()->isWindowModified());
    }

    // Alt alone gives the menu bar the focus with no key of its own to catch.
    void theMenuBarTakingTheFocusGivesItBack() {
        openGame(threeMembers());
        QVERIFY(activateFrame());
        box(Strength)->setFocus();
        box(Strength)->selectAll();
        typeText(QStringLiteral("99"));
        frame()->menuBar()->setFocus(Qt::MenuBarFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box(Strength));
        QCOMPARE(messages.texts(), std::vector<std::string>{"Please enter an integer between 3 and 25."});
        QCOMPARE(box(Strength)->selectedText(), QStringLiteral("99"));
    }

    void saveWritesTheEditsIntoTheFile() {
        openGame(threeMembers());
        const std::vector<uint8_t> before = readFile(gamePath);
        click(1);
        type(box(Strength), QStringLiteral("18"));
        type(box(Experience), QStringLiteral("123456"));
        type(box(Gold), QStringLiteral("5000"));
        save();

        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        QCOMPARE(messages.shown[0].icon, MsgIcon::Information);
        const std::vector<uint8_t> after = readFile(gamePath);
        QVERIFY(checkSavedGame(Bytes(after)));
        QCOMPARE(GameHeaderView(Bytes(after)).partyGold(), 5000u);
        QCOMPARE(int(recordByte(after, 1, rec::strength)), 18);
        QCOMPARE(rd32(Bytes(recordOf(after, 1)), rec::experience), 123456u);
        // The member never shown is written back as it was read.
        QCOMPARE(recordOf(after, 2), recordOf(before, 2));
        QCOMPARE(int(recordByte(after, 0, rec::strength)), 16);

        // Still open, and every command still there.
        QCOMPARE(captions().mid(0, 2), QStringList({"Rowan", "[Aldric]"}));
        for (QAction* a : {frame()->openSavedGameAction(), frame()->openExportedAction(),
                           frame()->saveAction(), frame()->exitAction(), frame()->gameLocationAction(),
                           frame()->aboutAction(), frame()->readMeAction()})
            QVERIFY(a->isEnabled());
    }

    void anExportedCharacterIsTheOnlyMember() {
        std::vector<uint8_t> record = buildRecord(typicalRecord(4));
        openExported(buildExportedCharacter(record, "sOLO"));

        QCOMPARE(wh::test::shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Solo"));
        QCOMPARE(captions(), QStringList({"[Solo]", "None", "None", "None", "None", "None"}));
        QVERIFY(view()->partyButton(0)->isEnabled());
        QVERIFY(!view()->partyButton(1)->isEnabled());
        QVERIFY(!view()->locationButton()->isEnabled());
        QVERIFY(view()->commandButton(QStringLiteral("&Characteristics"))->isEnabled());
        QCOMPARE(box(Gold)->text(), QStringLiteral("77")); // the record's own gold

        type(box(Strength), QStringLiteral("20"));
        type(box(Gold), QStringLiteral("500"));
        save();
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});
        const std::vector<uint8_t> after = readFile(gamePath);
        ExportedCharacterFileView f{Bytes(after)};
        QCOMPARE(size_t(after.size()), size_t(100 + f.exportRecordSize()));
        const Bytes saved = Bytes(after).subspan(f.exportRecordOffset());
        QCOMPARE(int(rd8(saved, rec::strength)), 20);
        QCOMPARE(rd32(saved, rec::gold), 500u);
    }

    void shiftClickRenamesACompanion() {
        openGame(threeMembers());
        QString offered;
        onNextModal([&](QWidget* dlg) {
            auto* field = dlg->findChild<QLineEdit*>();
            offered = field->text();
            field->setText(QStringLiteral("Ser Aldric the Bold!"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        click(1, Qt::ShiftModifier);
        QVERIFY(modalHandled());
        cancelPendingModal();
        QCOMPARE(offered, QStringLiteral("aLDRIC")); // as stored, not as shown
        QCOMPARE(view()->selectedCharacter(), 1);
        // Shown exactly as typed, and in the file image at once.
        QCOMPARE(captions().mid(0, 2), QStringList({"Rowan", "[Ser Aldric the Bold!]"}));
        QCOMPARE(doc().partyEntry(1)->entryName(), std::string("Ser Aldric the Bold!"));

        QVERIFY(activateFrame());
        save();
        const std::vector<uint8_t> after = readFile(gamePath);
        const Bytes entry = partyEntryBytes(Bytes(after), 1);
        QCOMPARE(rdText(entry, 0xC0, 21), std::string("Ser Aldric the Bold!"));
        QCOMPARE(int(entry[0xC0 + 20]), 0);
    }

    // The longest name a member may have, in the widest letters, keeps the
    // selection's brackets in sight: whole beside short names, shortened in
    // its middle when the whole party has long names.
    void aLongestNameKeepsItsBracketsInSight_data() {
        QTest::addColumn<int>("longNames");
        QTest::addColumn<bool>("whole");
        QTest::newRow("one member") << 1 << true;
        QTest::newRow("the whole party") << 6 << false;
    }
    void aLongestNameKeepsItsBracketsInSight() {
        QFETCH(int, longNames);
        QFETCH(bool, whole);
        const QString widest(20, QLatin1Char('W'));
        GameSpec g = typicalGame(6, 5);
        for (int i = 1; i < longNames; ++i)
            g.party[size_t(i)].entryName = "Mmmmmmmmmmmmmmmmmmmm";
        openGame(g);
        // Typed in the rename dialog, a name is shown as typed.
        onNextModal([&](QWidget* dlg) {
            auto* field = dlg->findChild<QLineEdit*>();
            field->setText(widest);
            QTest::keyClick(field, Qt::Key_Return);
        });
        click(longNames == 6 ? 5 : 1, Qt::ShiftModifier);
        QVERIFY(modalHandled());
        cancelPendingModal();
        QVERIFY(activateFrame());

        const int renamed = longNames == 6 ? 5 : 1;
        for (int member : {0, 1, renamed}) {
            click(member);
            QPushButton* b = view()->partyButton(member);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
            const QString shown = view()->shownPartyCaption(member);
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(shown) <= room,
                     qPrintable(QStringLiteral("%1 in %2 px").arg(shown).arg(room)));
            QVERIFY(shown.startsWith(QLatin1Char('[')) && shown.endsWith(QLatin1Char(']')));
            if (whole || member == 0) QCOMPARE(shown, b->text());
            QVERIFY(b->geometry().right() < view()->width());
        }
        QCOMPARE(view()->partyButton(renamed)->text(), QLatin1Char('[') + widest + QLatin1Char(']'));
        // The row still spans the form and no two buttons overlap.
        for (int i = 1; i < 6; ++i)
            QCOMPARE(view()->partyButton(i)->x(), view()->partyButton(i - 1)->geometry().right() + 1);
    }

    void thePlayerAndPlainClicksOfferNoRename() {
        openGame(threeMembers());
        click(1);
        onNextModal([](QWidget* dlg) { dlg->close(); });
        click(0, Qt::ShiftModifier); // the player is named by the record
        QCOMPARE(view()->selectedCharacter(), 0);
        click(2);
        QCOMPARE(view()->selectedCharacter(), 2);
        QVERIFY(!modalHandled());
        cancelPendingModal();
        QCOMPARE(captions().mid(0, 3), QStringList({"Rowan", "Aldric", "[Brenna]"}));
    }

    void anExportedCharacterIsRenamedInItsHeader() {
        openExported(buildExportedCharacter(buildRecord(typicalRecord(4)), "sOLO"));
        onNextModal([](QWidget* dlg) {
            dlg->findChild<QLineEdit*>()->setText(QStringLiteral("Wanderer"));
            QTest::keyClick(dlg->findChild<QLineEdit*>(), Qt::Key_Return);
        });
        click(0, Qt::ShiftModifier);
        QVERIFY(modalHandled());
        cancelPendingModal();
        QCOMPARE(captions().first(), QStringLiteral("[Wanderer]"));
        QCOMPARE(doc().exportHeader()->exportName(), std::string("Wanderer"));
    }

    void eachDialogButtonOpensItsDialog_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("characteristics") << "&Characteristics"
                                         << "Characteristics";
        QTest::newRow("magic") << "&Magical Abilities"
                               << "Magical Abilities";
        QTest::newRow("saves") << "S&aving Throws"
                               << "Saving Throws";
        QTest::newRow("thieving") << "&Thieving Skills"
                                  << "Thieving Skills";
        QTest::newRow("proficiencies") << "Pr&oficiencies"
                                       << "Proficiencies";
        QTest::newRow("weapons") << "Weapon &Proficiencies"
                                 << "Weapon Proficiencies";
        QTest::newRow("dual") << "&Dual Only - First Class"
                              << "Dual Class First Level";
        QTest::newRow("location") << "Party &Location"
                                  << "Location";
        QTest::newRow("appearance") << "Appea&rance"
                                    << "Appearance";
    }
    void eachDialogButtonOpensItsDialog() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        openGame(threeMembers());
        click(2); // dual-classed, so every button is on
        QString shown;
        onNextModal([&](QWidget* dlg) {
            shown = dlg->windowTitle();
            dlg->close();
        });
        QTest::mouseClick(view()->commandButton(button), Qt::LeftButton);
        QVERIFY(modalHandled());
        cancelPendingModal();
        QCOMPARE(shown, title);
    }

    void openingAnotherFileReplacesTheParty() {
        openGame(typicalGame(6, 0));
        QCOMPARE(captions().last(), QStringLiteral("Hero5"));
        openGame(threeMembers(), "Other");
        QCOMPARE(captions(), QStringList({"[Rowan]", "Aldric", "Brenna", "None", "None", "None"}));
        QVERIFY(!view()->partyButton(5)->isEnabled());
        QCOMPARE(wh::test::shownTitle(frame()), QStringLiteral("Wyrmhold Game Editor : Other"));
    }

    void spinsStepWithinTheirRange() {
        openGame(threeMembers());
        SpinButton* spin = view()->fieldSpin(Strength);
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(box(Strength)->text(), QStringLiteral("17"));
        box(Strength)->setFocus();
        QTest::keyClick(box(Strength), Qt::Key_Up);
        QCOMPARE(box(Strength)->text(), QStringLiteral("18"));

        type(box(Strength), QStringLiteral("25"));
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(box(Strength)->text(), QStringLiteral("25"));
        type(box(Strength), QStringLiteral("3"));
        QTest::keyClick(box(Strength), Qt::Key_Down);
        QCOMPARE(box(Strength)->text(), QStringLiteral("3"));

        type(box(StrengthBonus), QStringLiteral("100"));
        QTest::mouseClick(view()->fieldSpin(StrengthBonus)->upButton(), Qt::LeftButton);
        QCOMPARE(box(StrengthBonus)->text(), QStringLiteral("100"));
        // The seven abilities have arrows; Experience, Base HP and Gold none.
        for (int row = Strength; row <= Gold; ++row)
            QCOMPARE(view()->fieldSpin(row) != nullptr, row <= Charisma);
        QVERIFY(messages.shown.empty());
    }
};

SAVEFORGE_APP_TEST_MAIN(FormViewTest)

#include "formview_test.moc"
