// SPDX-License-Identifier: GPL-3.0-or-later
// Equipment editing from the form: the Edit Item dialog for each kind of
// position, Delete and Set All Qty, down to the bytes saved.

#include "app/CMainFrame.h"
#include "app/CWHEditApp.h"
#include "catalog/ItemCatalog.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "support/GuiHarness.h"
#include "ui/CEditItemDlg.h"
#include "ui/CWHEditView.h"
#include "ui/widgets/QtMessages.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace wh;
using namespace wh::test;

namespace {

InventorySlot& slot(int p) {
    return view()->state().inventory[size_t(p)];
}

QStringList rowCells(int p) {
    QTreeWidgetItem* r = view()->inventoryList()->topLevelItem(p);
    return {r->text(1), r->text(2), r->text(3)};
}

int catalogRow(const char* prefix, const char* suffix) {
    return findItem(prefix, suffix).value();
}

QTreeWidgetItem* listRowOf(CEditItemDlg* dlg, int catalog) {
    for (int i = 0; i < dlg->list()->topLevelItemCount(); ++i)
        if (dlg->list()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == catalog)
            return dlg->list()->topLevelItem(i);
    return nullptr;
}

int selectedCatalogRow(CEditItemDlg* dlg) {
    const auto chosen = dlg->list()->selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->data(0, Qt::UserRole).toInt();
}

// Categories whose boxes are checked / enabled, as category codes.
QList<int> checked(CEditItemDlg* dlg) {
    QList<int> out;
    for (int c = 0; c < 16; ++c)
        if (dlg->categoryBox(c)->isChecked()) out << c;
    return out;
}
QList<int> enabled(CEditItemDlg* dlg) {
    QList<int> out;
    for (int c = 0; c < 16; ++c)
        if (dlg->categoryBox(c)->isEnabled()) out << c;
    return out;
}
QList<int> all16() {
    QList<int> out;
    for (int c = 0; c < 16; ++c)
        out << c;
    return out;
}

constexpr int kHelm = 2, kWeapon = 1, kMissile = 4, kRing = 6, kPotion = 11, kWand = 12, kScroll = 14;

// One member carrying one item of each kind the rules treat apart.
GameSpec equippedParty() {
    RecordSpec r;
    r.knownSpells = {"SPWI112"};
    r.place(0, {"HELM01", 3, 1}); // no quantity, yet one stored
    r.place(9, {"SW1H04", 0, 1}); // Long Sword
    r.place(13, {"AROW01", 40, 1});
    r.place(16, {"RING07", 0, 1}); // in the unused position
    r.place(18, {"WAND03", 7, 1});
    r.place(21, {"POTN08", 5, 1});
    r.place(22, {"ZZZZ99", 9, 0});  // not in the catalog
    r.place(37, {"AROW02", 12, 1}); // never listed
    GameSpec g;
    g.party.push_back({buildRecord(r), "Tamsin"});
    g.party.push_back({buildRecord(typicalRecord(1)), "Other"});
    return g;
}

} // namespace

class InventoryTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir folder;
    std::string gamePath;

    void open() {
        gamePath = writeFile(folder.path(), QStringLiteral("Wyrmhold.gam"), buildSavedGame(equippedParty()));
        view()->setSavedGamePicker([this](std::string& path, std::string& name) {
            path = gamePath;
            name = "Kit";
            return true;
        });
        app().mainFrame()->openSavedGameAction()->trigger();
    }

    void selectPosition(int p) {
        QTreeWidget* list = view()->inventoryList();
        clickRow(list, list->topLevelItem(p));
        QCOMPARE(list->selectedItems().value(0), list->topLevelItem(p));
    }

    // Edit on position p, with the dialog answered by fn; fn must close it.
    bool edit(int p, std::function<void(CEditItemDlg*)> fn) {
        selectPosition(p);
        onNextModal([fn](QWidget* w) {
            auto* dlg = qobject_cast<CEditItemDlg*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            fn(dlg);
            if (dlg->isVisible()) dlg->reject(); // a failed check must not leave the test hanging
        });
        QTest::mouseClick(view()->editButton(), Qt::LeftButton);
        const bool ran = modalHandled();
        cancelPendingModal();
        // Back to the main window, so its shortcuts answer again.
        if (!activateFrame()) return false;
        return ran;
    }

private slots:
    void initTestCase() { QVERIFY(activateFrame()); }
    void init() {
        AppSuite::init();
        open();
    }
    // Each test starts from a closed file, so one test's edits ask nothing of the next.
    void cleanup() {
        AppSuite::cleanup();
        app().document()->ClearContents();
    }

    void theListShowsEachPositionsItem() {
        QCOMPARE(rowCells(0), QStringList({"Helm", "3", "Helmet"}));
        QCOMPARE(rowCells(22), QStringList({"???", "9", "Unknown:ZZZZ99"}));
        QCOMPARE(rowCells(2), QStringList({"", "", ""}));
        QCOMPARE(view()->inventoryList()->topLevelItemCount(), 37);
        QVERIFY(!slot(37).empty());
    }

    void aHelmPositionOffersOnlyHelms() {
        QVERIFY(edit(0, [](CEditItemDlg* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Edit Item"));
            QCOMPARE(dlg->list()->topLevelItemCount(), 13);
            QCOMPARE(checked(dlg), QList<int>({kHelm}));
            QCOMPARE(enabled(dlg), QList<int>({kHelm}));
            QCOMPARE(selectedCatalogRow(dlg), catalogRow("HELM", "01"));
            QCOMPARE(dlg->currentItemEdit()->text(), QStringLiteral("Helmet"));
            // The stored quantity is kept, in a box that cannot be edited.
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("3"));
            QVERIFY(!dlg->quantityEdit()->isEnabled());
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(slot(0).resource(), std::string("HELM01"));
        QCOMPARE(int(slot(0).quantity), 3);
        QCOMPARE(slot(0).identified, 1);
        QCOMPARE(slot(0).catalogValue, 0);
    }

    void allPutsAnyItemIntoAHelmPosition() {
        QVERIFY(edit(0, [](CEditItemDlg* dlg) {
            QTest::mouseClick(dlg->allButton(), Qt::LeftButton);
            QCOMPARE(checked(dlg), all16());
            QCOMPARE(enabled(dlg), QList<int>({kHelm})); // ticked, still not offered
            QCOMPARE(dlg->list()->topLevelItemCount(), kItemCatalogRows);

            clickRow(dlg->list(), listRowOf(dlg, catalogRow("SW1H", "04")));
            QCOMPARE(dlg->currentItemEdit()->text(), QStringLiteral("Long Sword"));
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("0"));
            QVERIFY(!dlg->quantityEdit()->isEnabled());
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(rowCells(0), QStringList({"Weapon", "0", "Long Sword"}));
        QCOMPARE(slot(0).category, kWeapon);
    }

    void aQuickPositionOffersWandsPotionsAndScrolls() {
        QVERIFY(edit(19, [](CEditItemDlg* dlg) {
            QCOMPARE(checked(dlg), QList<int>({kPotion, kWand, kScroll}));
            QCOMPARE(enabled(dlg), QList<int>({kPotion, kWand, kScroll}));
            QStringList groups;
            for (int i = 0; i < dlg->list()->topLevelItemCount(); ++i) {
                const QString type = dlg->list()->topLevelItem(i)->text(1);
                if (groups.isEmpty() || groups.last() != type) groups << type;
            }
            QCOMPARE(groups, QStringList({"Wand", "Potion", "Scroll"})); // the catalog's order
            QCOMPARE(dlg->list()->topLevelItemCount(), 11 + 47 + 112);
            QCOMPARE(selectedCatalogRow(dlg), -1); // the position is empty

            clickRow(dlg->list(), listRowOf(dlg, catalogRow("POTN", "08")));
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("20"));
            QVERIFY(dlg->quantityEdit()->isEnabled());
            QVERIFY(dlg->maxButton()->isEnabled());
            QTest::mouseClick(dlg->maxButton(), Qt::LeftButton);
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("10000"));

            clickRow(dlg->list(), listRowOf(dlg, catalogRow("WAND", "03")));
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("10000"));
            // Only the low 16 bits reach the slot.
            dlg->quantityEdit()->setText(QStringLiteral("70000"));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        QCOMPARE(slot(19).resource(), std::string("WAND03"));
        QCOMPARE(int(slot(19).quantity), 4464);
        QCOMPARE(rowCells(19), QStringList({"Wand", "4464", "Wand of Magic Missiles"}));
    }

    void anInvPositionOffersEverything() {
        QVERIFY(edit(21, [](CEditItemDlg* dlg) {
            QCOMPARE(dlg->list()->topLevelItemCount(), kItemCatalogRows);
            QCOMPARE(checked(dlg), all16());
            QCOMPARE(enabled(dlg), all16());
            QCOMPARE(selectedCatalogRow(dlg), catalogRow("POTN", "08"));
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("5")); // not the potion default

            // A filter click refills the list; the potion is gone from it, so
            // nothing is selected and Current Item no longer names it.
            QTest::mouseClick(dlg->categoryBox(kPotion), Qt::LeftButton);
            QCOMPARE(dlg->list()->topLevelItemCount(), kItemCatalogRows - 47);
            QCOMPARE(selectedCatalogRow(dlg), -1);
            QCOMPARE(dlg->currentItemEdit()->text(), QString());
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("5"));

            QTest::mouseClick(dlg->noneButton(), Qt::LeftButton);
            QCOMPARE(dlg->list()->topLevelItemCount(), 0);
            QCOMPARE(checked(dlg), QList<int>());
            // OK with nothing chosen changes nothing.
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        }));
        QCOMPARE(slot(21).resource(), std::string("POTN08"));
        QCOMPARE(int(slot(21).quantity), 5);
    }

    void onlyTheMouseShowsTheChosenItem() {
        QVERIFY(edit(21, [](CEditItemDlg* dlg) {
            const int before = selectedCatalogRow(dlg);
            dlg->list()->setFocus();
            QTest::keyClick(dlg->list(), Qt::Key_Down);
            QCOMPARE(selectedCatalogRow(dlg), before + 1);
            QCOMPARE(dlg->currentItemEdit()->text(), QStringLiteral("Potion of Healing"));
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("5"));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        // OK takes the row the keyboard moved to, with the quantity shown.
        QCOMPARE(slot(21).resource(), std::string(itemResourceName(itemRow(catalogRow("POTN", "08") + 1))));
        QCOMPARE(int(slot(21).quantity), 5);
    }

    void aQuantityThatIsNoNumberKeepsTheDialogOpen() {
        bool stayed = false;
        QVERIFY(edit(21, [&](CEditItemDlg* dlg) {
            dlg->quantityEdit()->setText(QStringLiteral("lots"));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
            stayed = dlg->isVisible();
            QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
        }));
        QVERIFY(stayed);
        QCOMPARE(messages.texts(), std::vector<std::string>{"Please enter a positive integer."});
        QCOMPARE(int(slot(21).quantity), 5);
    }

    void doubleClicksOpenAndChoose() {
        QTreeWidget* list = view()->inventoryList();
        onNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<CEditItemDlg*>(w);
            QVERIFY(dlg);
            doubleClickRow(dlg->list(), listRowOf(dlg, catalogRow("RING", "06")));
            if (dlg->isVisible()) dlg->reject();
        });
        doubleClickRow(list, list->topLevelItem(4));
        QVERIFY(modalHandled());
        QCOMPARE(rowCells(4), QStringList({"Ring", "0", "Ring of Protection +1"}));
    }

    void anUnknownItemOpensWithNothingChosen() {
        QVERIFY(edit(22, [](CEditItemDlg* dlg) {
            QCOMPARE(selectedCatalogRow(dlg), -1);
            QCOMPARE(dlg->quantityEdit()->text(), QStringLiteral("0"));
            QCOMPARE(dlg->currentItemEdit()->text(), QString());
            QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
        }));
        QCOMPARE(rowCells(22), QStringList({"???", "9", "Unknown:ZZZZ99"}));
        QTest::mouseClick(view()->deleteButton(), Qt::LeftButton);
        QCOMPARE(rowCells(22), QStringList({"", "", ""}));
        QVERIFY(slot(22).empty());
        QCOMPARE(slot(22).category, kItemCategoryUnknown);
    }

    void theUnusedPositionCanBeEmptiedButNotEdited() {
        QVERIFY(!edit(16, [](CEditItemDlg*) {}));
        QCOMPARE(rowCells(16), QStringList({"Ring", "0", "Ring of Protection +2"}));
        QTest::mouseClick(view()->deleteButton(), Qt::LeftButton);
        QVERIFY(slot(16).empty());
    }

    void setAllQtyFillsEveryCountedItem() {
        QTest::mouseClick(view()->setAllQtyButton(), Qt::LeftButton);
        QCOMPARE(rowCells(13), QStringList({"Missile", "10000", "Arrow"}));
        QCOMPARE(rowCells(18), QStringList({"Wand", "10000", "Wand of Magic Missiles"}));
        QCOMPARE(rowCells(21), QStringList({"Potion", "20", "Potion of Healing"}));
        QCOMPARE(rowCells(0), QStringList({"Helm", "3", "Helmet"}));         // no quantity
        QCOMPARE(rowCells(22), QStringList({"???", "9", "Unknown:ZZZZ99"})); // not in the catalog
        QCOMPARE(int(slot(37).quantity), 10000);                             // not listed, still set
    }

    void anEditedItemReachesTheSavedFile() {
        QVERIFY(edit(4, [](CEditItemDlg* dlg) {
            clickRow(dlg->list(), listRowOf(dlg, catalogRow("RING", "06")));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        }));
        QTest::keyClick(app().mainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messages.texts(), std::vector<std::string>{"File Saved."});

        const std::vector<uint8_t> file = readFile(gamePath);
        PartyEntryView entry(partyEntryBytes(Bytes(file), 0));
        CharacterRecordView record(Bytes(file).subspan(entry.recordOffset(), entry.recordSize()));
        QCOMPARE(record.itemsCount(), 9u);
        const uint16_t at = rd16(record.itemSlotTable(), 2 * 4);
        QVERIFY(at < record.itemsCount());
        const Bytes item = record.itemEntry(at);
        QCOMPARE(rdText(item, itemEntry::resource, 8), std::string("RING06"));
        QCOMPARE(rd16(item, itemEntry::quantity), uint16_t(0));
        QCOMPARE(rd16(item, itemEntry::itemFlags), uint16_t(1));
    }

    void nothingHappensWithoutAFile() {
        app().document()->ClearContents();
        QVERIFY(!view()->editButton()->isEnabled());
        // Even with a row chosen, the commands wait for a file.
        view()->inventoryList()->topLevelItem(21)->setSelected(true);
        view()->setAllQuantities();
        view()->deletePosition();
        onNextModal([](QWidget* w) { w->close(); });
        view()->editPosition();
        QVERIFY(!modalHandled());
        cancelPendingModal();
        QCOMPARE(slot(21).resource(), std::string("POTN08"));
        QCOMPARE(int(slot(13).quantity), 40);
        QVERIFY(messages.shown.empty());
    }
};

SAVEFORGE_APP_TEST_MAIN(InventoryTest)

#include "inventory_test.moc"
