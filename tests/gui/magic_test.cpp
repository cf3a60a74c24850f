// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/SpellCatalog.h"
#include "model/CharacterEditor.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CMagicalAbilitiesDlg.h"
#include "ui/CMemorizeCountDlg.h"
#include "ui/EditCommands.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstring>
#include <functional>

using namespace wh;
using wh::test::whenOpens;

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

QTreeWidgetItem* itemNamed(QTreeWidget* list, const QString& name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name) return list->topLevelItem(i);
    return nullptr;
}

void clickItem(QTreeWidget* list, const QString& name) {
    QTreeWidgetItem* item = itemNamed(list, name);
    QVERIFY2(item, qPrintable(name));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickItem(QTreeWidget* list, const QString& name) {
    QTreeWidgetItem* item = itemNamed(list, name);
    QVERIFY2(item, qPrintable(name));
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void chooseType(CMagicalAbilitiesDlg& dlg, const QString& type) {
    dlg.typeList()->setCurrentIndex(dlg.typeList()->findText(type));
}

void chooseLevel(CMagicalAbilitiesDlg& dlg, const QString& level) {
    const int i = dlg.levelList()->findText(level);
    QVERIFY2(i >= 0, qPrintable(level));
    dlg.levelList()->setCurrentIndex(i);
}

// Replaces the field's whole text the way typing over a selection does.
void typeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Name and Mem of every row.
QStringList rows(QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        out << (list->columnCount() > 1 ? item->text(0) + "=" + item->text(1) : item->text(0));
    }
    return out;
}

void answerCount(const QString& text) {
    whenOpens<CMemorizeCountDlg>([=](CMemorizeCountDlg& count) {
        typeOver(count.countField(), text);
        click(count.okButton());
    });
}

// Wizard rows for levels 1 and 2, an innate row and no priest row; spells
// of every kind, one the catalog does not hold.
CharacterEditState spellCaster() {
    CharacterEditState s;
    s.memorizationRows[0] = {0, 3, 3, 1, 0, 2};
    s.memorizationRows[1] = {1, 2, 1, 1, 2, 1};
    s.memorizationRows[2] = {0, 0, 0, 2, 3, 1};
    s.memorizationRowCount = 3;
    const struct {
        const char* res;
        int mem;
    } known[] = {{"SPWI112", 2}, {"SPPR101", 1}, {"SPWI999", 1},
                 {"SPWI101", 0}, {"SPWI108", 1}, {"SPIN101", 0}};
    int slot = 0;
    for (auto& k : known) {
        AddKnownSpell(k.res, s.knownSpells[size_t(slot)]);
        s.knownSpells[size_t(slot++)].timesMemorized = k.mem;
    }
    return s;
}

bool sameSpellBook(const CharacterEditState& a, const CharacterEditState& b) {
    if (a.memorizationRowCount != b.memorizationRowCount) return false;
    for (size_t i = 0; i < a.knownSpells.size(); ++i) {
        const KnownSpellSlot &x = a.knownSpells[i], &y = b.knownSpells[i];
        if (x.catalogIndex != y.catalogIndex || x.timesMemorized != y.timesMemorized ||
            x.spellType != y.spellType || std::strcmp(x.resource, y.resource) != 0)
            return false;
    }
    for (size_t i = 0; i < a.memorizationRows.size(); ++i) {
        const MemorizationInfo &x = a.memorizationRows[i], &y = b.memorizationRows[i];
        if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    }
    return true;
}

} // namespace

class MagicTest : public QObject {
    Q_OBJECT

    test::RecordingMessages recorder;

private slots:
    void init() {
        recorder.clear();
        setAppMessages(&recorder);
    }
    void cleanup() { setAppMessages(nullptr); }

    void opensOnInnate() {
        CharacterEditState s = spellCaster();
        whenOpens<CMagicalAbilitiesDlg>([](CMagicalAbilitiesDlg& dlg) {
            QCOMPARE(dlg.windowTitle(), QString("Magical Abilities"));
            QComboBox* types = dlg.typeList();
            QCOMPARE(types->count(), 3);
            QCOMPARE(types->itemText(0) + types->itemText(1) + types->itemText(2),
                     QString("InnateWizardPriest"));
            QCOMPARE(types->itemData(0).toInt(), 2);
            QCOMPARE(types->itemData(2).toInt(), 0);
            QCOMPARE(types->currentText(), QString("Innate"));
            QCOMPARE(dlg.levelList()->currentText(), QString("1"));
            QCOMPARE(dlg.availableList()->topLevelItemCount(), int(spellRowsOf(kSpellInnate, 0).size()));
            QCOMPARE(rows(dlg.knownList()), QStringList({"Cure Light Wounds=0"}));
            QCOMPARE(dlg.knownList()->headerItem()->text(0), QString("Name"));
            QCOMPARE(dlg.knownList()->headerItem()->text(1), QString("Mem"));
            QCOMPARE(dlg.knownList()->columnWidth(1), 35);
            QCOMPARE(dlg.availableList()->headerItem()->text(0), QString("Name"));
            QVERIFY(!dlg.addButton()->icon().isNull());
            QVERIFY(!dlg.removeButton()->icon().isNull());
            QVERIFY(dlg.memorizedField()->isReadOnly());
            click(dlg.okButton());
        });
        QVERIFY(editMagicalAbilities(nullptr, s));
        QVERIFY(sameSpellBook(s, spellCaster()));
    }

    void listsFollowTypeAndLevel() {
        CharacterEditState s = spellCaster();
        whenOpens<CMagicalAbilitiesDlg>([](CMagicalAbilitiesDlg& dlg) {
            chooseType(dlg, "Wizard");
            QCOMPARE(dlg.levelList()->count(), 2);
            QCOMPARE(dlg.levelList()->currentText(), QString("1"));
            // Slot order; the spell the catalog lacks stays hidden.
            QCOMPARE(rows(dlg.knownList()), QStringList({"Magic Missile=2", "Grease=0"}));
            QCOMPARE(dlg.canMemorizeField()->text(), QString("3"));
            QCOMPARE(dlg.memorizedField()->text(), QString("2"));
            QVERIFY(!itemNamed(dlg.availableList(), "Protection from Petrification"));

            chooseLevel(dlg, "2");
            QVERIFY(itemNamed(dlg.availableList(), "Protection from Petrification"));
            QCOMPARE(rows(dlg.knownList()), QStringList({"Protection from Petrification=1"}));
            QCOMPARE(dlg.canMemorizeField()->text(), QString("2"));
            QCOMPARE(dlg.memorizedField()->text(), QString("1"));

            chooseType(dlg, "Priest");
            QCOMPARE(dlg.levelList()->count(), 0);
            QCOMPARE(dlg.availableList()->topLevelItemCount(), 0);
            QCOMPARE(dlg.knownList()->topLevelItemCount(), 0);
            QCOMPARE(dlg.canMemorizeField()->text(), QString("0"));
            QCOMPARE(dlg.memorizedField()->text(), QString("0"));
            click(dlg.okButton());
        });
        QVERIFY(editMagicalAbilities(nullptr, s));
        QCOMPARE(recorder.shown.size(), size_t(0));
    }

    void addAndRemoveWithTheArrows() {
        CharacterEditState s = spellCaster();
        whenOpens<CMagicalAbilitiesDlg>([](CMagicalAbilitiesDlg& dlg) {
            chooseType(dlg, "Wizard");
            // Nothing chosen: both arrows do nothing.
            click(dlg.addButton());
            click(dlg.removeButton());
            QCOMPARE(rows(dlg.knownList()), QStringList({"Magic Missile=2", "Grease=0"}));

            clickItem(dlg.knownList(), "Magic Missile");
            click(dlg.removeButton());
            QCOMPARE(rows(dlg.knownList()), QStringList({"Grease=0"}));
            QCOMPARE(dlg.memorizedField()->text(), QString("0"));

            clickItem(dlg.availableList(), "Magic Missile");
            click(dlg.addButton());
            click(dlg.addButton()); // already known
            doubleClickItem(dlg.availableList(), "Armor");
            doubleClickItem(dlg.availableList(), "Grease"); // already known
            QCOMPARE(rows(dlg.knownList()), QStringList({"Grease=0", "Magic Missile=0", "Armor=0"}));
            QCOMPARE(dlg.knownList()->currentItem()->text(0), QString("Armor"));
            QVERIFY(dlg.knownList()->currentItem()->isSelected());
            click(dlg.okButton());
        });
        QVERIFY(editMagicalAbilities(nullptr, s));
        // Re-added at its old slot with no copies; the new one at the next free slot.
        QCOMPARE(s.knownSpells[0].catalogIndex, findSpell("SPWI112"));
        QCOMPARE(s.knownSpells[0].timesMemorized, 0);
        QCOMPARE(s.knownSpells[6].catalogIndex, findSpell("SPWI102"));
        QCOMPARE(QString(s.knownSpells[6].resource), QString("SPWI102"));
        QCOMPARE(s.knownSpells[6].spellType, int(kSpellWizard));
        QVERIFY(!s.knownSpells[7].used());
        QCOMPARE(s.knownSpells[2].catalogIndex, kSpellCatalogRows); // the unknown one, untouched
    }

    void countsByDoubleClickAndMemorizeAll() {
        CharacterEditState s = spellCaster();
        QString countTitle, countInitial, allTitle, allInitial;
        whenOpens<CMagicalAbilitiesDlg>([&](CMagicalAbilitiesDlg& dlg) {
            chooseType(dlg, "Wizard");
            whenOpens<CMemorizeCountDlg>([&](CMemorizeCountDlg& count) {
                countTitle = count.windowTitle();
                countInitial = count.countField()->text();
                typeOver(count.countField(), "7");
                click(count.okButton());
            });
            doubleClickItem(dlg.knownList(), "Magic Missile");
            QCOMPARE(rows(dlg.knownList()), QStringList({"Magic Missile=7", "Grease=0"}));
            QCOMPARE(dlg.memorizedField()->text(), QString("7"));

            whenOpens<CMemorizeCountDlg>([&](CMemorizeCountDlg& count) {
                allTitle = count.windowTitle();
                allInitial = count.countField()->text();
                typeOver(count.countField(), "3");
                click(count.okButton());
            });
            click(dlg.memorizeAllButton());
            QCOMPARE(rows(dlg.knownList()), QStringList({"Magic Missile=3", "Grease=3"}));
            QCOMPARE(dlg.memorizedField()->text(), QString("6"));
            click(dlg.okButton());
        });
        QVERIFY(editMagicalAbilities(nullptr, s));
        QCOMPARE(countTitle, QString("Magic Missile"));
        QCOMPARE(countInitial, QString("2"));
        QCOMPARE(allTitle, QString("Set All Memorized"));
        QCOMPARE(allInitial, QString("15"));
        QCOMPARE(s.knownSpells[0].timesMemorized, 3);
        QCOMPARE(s.knownSpells[3].timesMemorized, 3);
        // Only the type and level on screen change.
        QCOMPARE(s.knownSpells[4].timesMemorized, 1);
        QCOMPARE(s.knownSpells[1].timesMemorized, 1);
        QCOMPARE(s.knownSpells[2].timesMemorized, 1);
    }

    void countOutsideItsRangeKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("above") << "16"
                               << "Please enter an integer between 0 and 15.";
        QTest::newRow("below") << "-1"
                               << "Please enter an integer between 0 and 15.";
        QTest::newRow("not a number") << "x"
                                      << "Please enter an integer.";
    }
    void countOutsideItsRangeKeepsTheDialogOpen() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        bool leftOpen = false;
        whenOpens<CMemorizeCountDlg>(
            [&](CMemorizeCountDlg& count) {
                typeOver(count.countField(), typed);
                click(count.okButton());
            },
            &leftOpen);
        QCOMPARE(AskMemorizeCount(nullptr, "Grease", 4), std::optional<int>());
        QVERIFY(leftOpen);
        QCOMPARE(recorder.texts(), std::vector<std::string>({message.toStdString()}));

        answerCount("15");
        QCOMPARE(AskMemorizeCount(nullptr, "Grease", 4), std::optional<int>(15));
    }

    void canMemorizeIsReadOnEveryChange() {
        CharacterEditState s = spellCaster();
        bool leftOpen = false;
        whenOpens<CMagicalAbilitiesDlg>(
            [&](CMagicalAbilitiesDlg& dlg) {
                chooseType(dlg, "Wizard");
                QLineEdit* can = dlg.canMemorizeField();
                typeOver(can, "");
                QCOMPARE(recorder.texts(), std::vector<std::string>({"Please enter an integer."}));
                QVERIFY(dlg.isVisible());

                // Refused while the text is no integer.
                click(dlg.okButton());
                QCOMPARE(recorder.shown.size(), size_t(2));

                // The row kept its value: back on it, the field shows it again.
                chooseLevel(dlg, "2");
                chooseLevel(dlg, "1");
                QCOMPARE(can->text(), QString("3"));

                typeOver(can, "12");
                chooseLevel(dlg, "2");
                typeOver(can, "5");
                click(dlg.okButton());
            },
            &leftOpen);
        QVERIFY(editMagicalAbilities(nullptr, s));
        QVERIFY(!leftOpen);
        QCOMPARE(recorder.shown.size(), size_t(2));
        QCOMPARE(int(s.memorizationRows[0].canMemorize), 12);
        QCOMPARE(int(s.memorizationRows[0].canMemorizeNow), 12);
        QCOMPARE(int(s.memorizationRows[1].canMemorize), 5);
        QCOMPARE(int(s.memorizationRows[1].canMemorizeNow), 5);
        QCOMPARE(int(s.memorizationRows[2].canMemorize), 0);
    }

    void cancelDiscardsEveryChange() {
        const CharacterEditState before = spellCaster();
        CharacterEditState s = before;
        whenOpens<CMagicalAbilitiesDlg>([&](CMagicalAbilitiesDlg& dlg) {
            chooseType(dlg, "Wizard");
            typeOver(dlg.canMemorizeField(), "9");
            clickItem(dlg.knownList(), "Grease");
            click(dlg.removeButton());
            doubleClickItem(dlg.availableList(), "Sleep");
            answerCount("5");
            click(dlg.memorizeAllButton());
            chooseType(dlg, "Innate");
            answerCount("4");
            doubleClickItem(dlg.knownList(), "Cure Light Wounds");
            QCOMPARE(rows(dlg.knownList()), QStringList({"Cure Light Wounds=4"}));
            QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        QVERIFY(!editMagicalAbilities(nullptr, s));
        QVERIFY(sameSpellBook(s, before));
    }
};

QTEST_MAIN(MagicTest)
#include "magic_test.moc"
