// SPDX-License-Identifier: GPL-3.0-or-later
// The character dialogs driven through their real widgets: what they show
// from the stored values, what OK hands back and in which width, and what
// they refuse.

#include "catalog/Vocabularies.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "ui/CAppearanceDlg.h"
#include "ui/CChangeNameDlg.h"
#include "ui/CCharacteristicsDlg.h"
#include "ui/CDualClassDlg.h"
#include "ui/CProficienciesDlg.h"
#include "ui/CSavingThrowsDlg.h"
#include "ui/CThievingSkillsDlg.h"
#include "ui/CWeaponProficienciesDlg.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace wh;
using Skill = CThievingSkillsDlg::Skill;

namespace {

// Runs `act` on the dialog once it is up modally. Whatever `act` leaves
// open is cancelled, so a refused OK shows up as a false result, not a hang.
void whenModal(std::function<void(QDialog*)> act, int tries = 200) {
    QTimer::singleShot(0, [act, tries] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (tries > 0) whenModal(act, tries - 1);
            return;
        }
        if (!QTest::qWaitForWindowActive(dlg)) qWarning("the dialog never became active");
        act(dlg);
        if (dlg->isVisible()) dlg->reject();
    });
}

QPushButton* button(QDialog* dlg, const char* name) {
    return dlg->findChild<QPushButton*>(name);
}

void choose(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    QVERIFY2(i >= 0, text);
    list->setCurrentIndex(i);
}

// Replaces the text as the user would: select everything, type over it.
void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

bool showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// Every scalar the dialogs could touch, to see that Cancel leaves all of them.
std::vector<long long> scalars(const CharacterEditState& s) {
    std::vector<long long> v = {
        s.strength,        s.dexterity,  s.animationLow,  s.animationHigh, s.sex,       s.race,
        s.classId,         s.alignment,  s.mageSpecialty, s.armorClass,    s.thac0,     s.attacks,
        s.magicResistance, s.lore,       s.racialEnemy,   s.saveDeath,     s.saveWands, s.savePolymorph,
        s.saveBreath,      s.saveSpells, s.openLocks,     s.moveSilently,  s.findTraps, s.pickPockets,
        s.level1,          s.level2,     s.level3,        s.positionX,     s.positionY};
    v.insert(v.end(), s.proficiency.begin(), s.proficiency.end());
    v.insert(v.end(), s.firstClassProficiency.begin(), s.firstClassProficiency.end());
    return v;
}

CharacterEditState someCharacter() {
    CharacterEditState s;
    s.dexterity = 18;
    s.animationLow = 0x12;
    s.animationHigh = 0x61;
    s.sex = 2;
    s.race = 5;
    s.classId = kClassMage;
    s.alignment = 0x22;
    s.mageSpecialty = 0x0800;
    s.armorClass = 0xFE;
    s.thac0 = 19;
    s.attacks = 7;
    s.magicResistance = 10;
    s.racialEnemy = 113;
    s.saveDeath = 11, s.saveWands = 12, s.savePolymorph = 13, s.saveBreath = 14, s.saveSpells = 15;
    s.openLocks = 30, s.moveSilently = 40, s.findTraps = 50, s.pickPockets = 20;
    s.level1 = 7;
    s.proficiency = {1, 2, 3, 0, 1, 0, 2, 1};
    s.firstClassProficiency = {0, 3, 0, 1, 0, 2, 0, 0};
    return s;
}

QStringList itemTexts(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

    test::RecordingMessages recorder;

    QStringList shownTexts() const {
        QStringList out;
        for (const auto& m : recorder.shown)
            out << QString::fromStdString(m.text);
        return out;
    }

private slots:
    void init() {
        setAppMessages(&recorder);
        recorder.clear();
    }
    void cleanup() { setAppMessages(nullptr); }

    // ---- lists filled from the vocabularies ----

    void listsAreSortedWithCodesAsData() {
        CCharacteristicsDlg dlg;
        dlg.values.sex = 3, dlg.values.race = 5, dlg.values.alignment = 0x22, dlg.values.classId = kClassMage,
        dlg.values.mageSpecialty = 0x0800;
        dlg.initDialog();
        const std::pair<QComboBox*, Vocabulary> lists[] = {
            {dlg.sexList(), SexVocabulary},
            {dlg.raceList(), RaceVocabulary},
            {dlg.alignmentList(), AlignmentVocabulary},
            {dlg.classList(), ClassVocabulary},
            {dlg.specialtyList(), MageSpecialtyVocabulary},
        };
        for (const auto& [list, vocabulary] : lists) {
            QCOMPARE(list->count(), int(vocabulary.size()));
            QStringList sorted = itemTexts(list);
            std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            QCOMPARE(itemTexts(list), sorted);
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(
                    QString::fromLatin1(vocabularyText(vocabulary, uint16_t(list->itemData(i).toUInt()))),
                    list->itemText(i));
        }
        QCOMPARE(dlg.sexList()->currentText(), QString("Other"));
        QCOMPARE(dlg.raceList()->currentText(), QString("Halfling"));
        QCOMPARE(dlg.alignmentList()->currentText(), QString("True Neutral"));
        QCOMPARE(dlg.specialtyList()->currentText(), QString("Invoker"));
        QVERIFY(dlg.specialtyList()->isEnabled());
        QVERIFY(recorder.shown.empty());
    }

    // ---- Characteristics ----

    void characteristicsCopyBack() {
        CharacterEditState s = someCharacter();
        s.sex = 3;
        whenModal([](QDialog* d) {
            auto* dlg = static_cast<CCharacteristicsDlg*>(d);
            choose(dlg->raceList(), "Dwarf");
            choose(dlg->alignmentList(), "Chaotic Evil");
            choose(dlg->specialtyList(), "Necromancer");
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
        });
        QVERIFY(editCharacteristics(nullptr, s));
        QCOMPARE(s.sex, 3);
        QCOMPARE(s.race, 4);
        QCOMPARE(s.alignment, 0x33);
        QCOMPARE(s.classId, int(kClassMage));
        QCOMPARE(s.mageSpecialty, 0x1000);
    }

    void classRuleForcesNoSpecialty() {
        CCharacteristicsDlg dlg;
        dlg.values.sex = 1, dlg.values.race = 1, dlg.values.alignment = 0x11, dlg.values.classId = kClassMage,
        dlg.values.mageSpecialty = 0x0800;
        dlg.initDialog();
        QComboBox* specialty = dlg.specialtyList();

        choose(dlg.classList(), "Thief");
        QVERIFY(!specialty->isEnabled());
        QCOMPARE(specialty->currentText(), QString("No Specialty"));
        choose(dlg.classList(), "Mage");
        QVERIFY(specialty->isEnabled());
        QCOMPARE(specialty->currentText(), QString("No Specialty"));
        choose(specialty, "Abjurer");
        // A multi-class with Mage in it is not a mage here.
        choose(dlg.classList(), "Fighter/Mage");
        QVERIFY(!specialty->isEnabled());
        QCOMPARE(specialty->currentText(), QString("No Specialty"));
        choose(dlg.classList(), "Mage");

        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.values.classId, int(kClassMage));
        QCOMPARE(dlg.values.mageSpecialty, int(kNoSpecialty));
        QVERIFY(recorder.shown.empty());
    }

    void unknownValueDisablesOk_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("classId");
        QTest::addColumn<int>("specialty");
        QTest::addColumn<QString>("specialtyShown");
        QTest::newRow("sex 0") << 0 << 1 << 0x11 << 2 << 0x4000 << "No Specialty";
        QTest::newRow("race 7") << 1 << 7 << 0x11 << 2 << 0x4000 << "No Specialty";
        QTest::newRow("alignment 0x44") << 1 << 1 << 0x44 << 2 << 0x4000 << "No Specialty";
        QTest::newRow("class 19") << 1 << 1 << 0x11 << 19 << 0x4000 << "No Specialty";
        // Judged before the class rule puts "No Specialty" on screen.
        QTest::newRow("fighter with specialty 0") << 1 << 1 << 0x11 << 2 << 0 << "No Specialty";
        QTest::newRow("mage with two specialty bits") << 1 << 1 << 0x11 << 1 << 0x0840 << "";
    }
    void unknownValueDisablesOk() {
        QFETCH(int, sex);
        QFETCH(int, race);
        QFETCH(int, alignment);
        QFETCH(int, classId);
        QFETCH(int, specialty);
        QFETCH(QString, specialtyShown);
        CharacterEditState s = someCharacter();
        s.sex = sex, s.race = race, s.alignment = alignment, s.classId = classId, s.mageSpecialty = specialty;
        const auto before = scalars(s);
        bool okEnabled = true;
        QString shown;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CCharacteristicsDlg*>(d);
            okEnabled = dlg->okButton()->isEnabled();
            shown = dlg->specialtyList()->currentText();
            dlg->okButton()->click();
        });
        QVERIFY(!editCharacteristics(nullptr, s));
        QVERIFY(!okEnabled);
        QCOMPARE(shown, specialtyShown);
        QCOMPARE(shownTexts(), QStringList{"Unknown value, unable to save changes."});
        QCOMPARE(recorder.shown[0].title, std::string(kAppTitle));
        QVERIFY(recorder.shown[0].icon == MsgIcon::Warning);
        QCOMPARE(scalars(s), before);
    }

    // ---- Appearance ----

    void appearanceOpensFromMaskedBytes_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("race");
        QTest::addColumn<QString>("cls");
        QTest::newRow("female gnome fighter") << 0x12 << 0x61 << "Female"
                                              << "Gnome"
                                              << "Fighter";
        QTest::newRow("race part 1 is half-elf") << 0x01 << 0x60 << "Male"
                                                 << "Half-Elf"
                                                 << "Cleric";
        QTest::newRow("the named body") << 0x13 << 0x64 << "Female"
                                        << "Halfling"
                                        << "Maelis";
        QTest::newRow("gender 0x20, race 5") << 0x25 << 0x63 << ""
                                             << ""
                                             << "Thief";
        QTest::newRow("class byte unknown") << 0x00 << 0x65 << "Male"
                                            << "Human"
                                            << "";
    }
    void appearanceOpensFromMaskedBytes() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, gender);
        QFETCH(QString, race);
        QFETCH(QString, cls);
        CAppearanceDlg dlg;
        dlg.animationLow = uint8_t(low), dlg.animationHigh = uint8_t(high);
        dlg.initDialog();
        QCOMPARE(dlg.genderList()->currentText(), gender);
        QCOMPARE(dlg.raceList()->currentText(), race);
        QCOMPARE(dlg.classList()->currentText(), cls);
        QVERIFY(recorder.shown.empty());
    }

    void appearanceOrsGenderAndRace_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("race");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("newLow");
        QTest::addColumn<int>("newHigh");
        // Elf and Half-Elf, Dwarf and Gnome share their parts.
        QTest::newRow("dwarf for gnome") << 0x12 << "Female"
                                         << "Dwarf"
                                         << "Fighter" << 0x12 << 0x61;
        QTest::newRow("female halfling mage") << 0x00 << "Female"
                                              << "Halfling"
                                              << "Mage" << 0x13 << 0x62;
        QTest::newRow("male elf") << 0x13 << "Male"
                                  << "Elf"
                                  << "Thief" << 0x01 << 0x63;
        QTest::newRow("other bits dropped") << 0xE7 << "Female"
                                            << "Human"
                                            << "Cleric" << 0x10 << 0x60;
    }
    void appearanceOrsGenderAndRace() {
        QFETCH(int, low);
        QFETCH(QString, gender);
        QFETCH(QString, race);
        QFETCH(QString, cls);
        QFETCH(int, newLow);
        QFETCH(int, newHigh);
        CharacterEditState s = someCharacter();
        s.animationLow = low;
        s.animationHigh = 0x61;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CAppearanceDlg*>(d);
            choose(dlg->genderList(), gender.toLatin1());
            choose(dlg->raceList(), race.toLatin1());
            choose(dlg->classList(), cls.toLatin1());
            dlg->okButton()->click();
        });
        QVERIFY(editAppearance(nullptr, s));
        QCOMPARE(s.animationLow, newLow);
        QCOMPARE(s.animationHigh, newHigh);
    }

    void appearanceOkWaitsForEveryList() {
        CAppearanceDlg dlg;
        dlg.animationLow = 0x25, dlg.animationHigh = 0x61;
        dlg.initDialog();
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        choose(dlg.genderList(), "Male");
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        choose(dlg.raceList(), "Elf");
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.animationLow, uint8_t(0x01));
        QCOMPARE(dlg.animationHigh, uint8_t(0x61));
        QVERIFY(recorder.shown.empty());
    }

    // ---- Thieving skills ----

    void thievingSkillsAddUp_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("dexterity");
        QTest::addColumn<QList<int>>("assigned"); // PP, OL, DT, ST
        QTest::addColumn<QList<int>>("raceBonus");
        QTest::addColumn<QList<int>>("dexBonus");
        QTest::addColumn<QList<int>>("actual");
        QTest::newRow("halfling dex 18") << 5 << 18 << QList<int>{20, 0, 0, 0} << QList<int>{5, 5, 5, 15}
                                         << QList<int>{10, 15, 5, 10} << QList<int>{50, 30, 15, 35};
        QTest::newRow("elf dex 9 goes negative")
            << 2 << 9 << QList<int>{0, 0, 0, 0} << QList<int>{5, -5, 0, 10} << QList<int>{-15, -10, -10, -20}
            << QList<int>{5, -5, -5, 0};
        QTest::newRow("race 0: no bonus") << 0 << 13 << QList<int>{1, 2, 3, 4} << QList<int>{0, 0, 0, 0}
                                          << QList<int>{0, 0, 0, 0} << QList<int>{16, 12, 8, 14};
        QTest::newRow("race 7 counts as human") << 7 << 13 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0}
                                                << QList<int>{0, 0, 0, 0} << QList<int>{15, 10, 5, 10};
        QTest::newRow("dex 0 takes the 18 row") << 1 << 0 << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0}
                                                << QList<int>{10, 15, 5, 10} << QList<int>{25, 25, 10, 20};
        QTest::newRow("dex 26 takes the 18 row")
            << 4 << 26 << QList<int>{0, 0, 0, 0} << QList<int>{0, 10, 15, 0} << QList<int>{10, 15, 5, 10}
            << QList<int>{25, 35, 25, 20};
        QTest::newRow("dex 25, gnome") << 6 << 25 << QList<int>{100, 100, 100, 100} << QList<int>{0, 5, 10, 5}
                                       << QList<int>{45, 50, 40, 35} << QList<int>{160, 165, 155, 150};
    }
    void thievingSkillsAddUp() {
        QFETCH(int, race);
        QFETCH(int, dexterity);
        QFETCH(QList<int>, assigned);
        QFETCH(QList<int>, raceBonus);
        QFETCH(QList<int>, dexBonus);
        QFETCH(QList<int>, actual);
        CThievingSkillsDlg dlg;
        dlg.values.race = race, dlg.values.dexterity = dexterity;
        for (int s = 0; s < 4; ++s)
            setRowValue(CThievingSkillsDlg::fieldTable()[size_t(s)], assigned[s], dlg.values);
        dlg.initDialog();
        static const QList<int> base = {15, 10, 5, 10};
        for (int s = 0; s < 4; ++s) {
            const auto skill = Skill(s);
            QCOMPARE(dlg.assignedField(skill)->text().toInt(), assigned[s]);
            QCOMPARE(dlg.baseField(skill)->text().toInt(), base[s]);
            QCOMPARE(dlg.raceField(skill)->text().toInt(), raceBonus[s]);
            QCOMPARE(dlg.dexField(skill)->text().toInt(), dexBonus[s]);
            QCOMPARE(dlg.actualField(skill)->text().toInt(), actual[s]);
            QVERIFY(dlg.assignedField(skill)->isReadOnly() == false);
            QVERIFY(dlg.actualField(skill)->isReadOnly());
        }
        QCOMPARE(dlg.values.race, race); // the fallbacks only show
        QCOMPARE(dlg.values.dexterity, dexterity);
        QVERIFY(recorder.shown.empty());
    }

    void thievingSkillsFollowTyping() {
        CThievingSkillsDlg dlg;
        dlg.values.race = 5, dlg.values.dexterity = 18;
        dlg.initDialog();
        QVERIFY(showActive(dlg));
        QLineEdit* pp = dlg.assignedField(Skill::PickPockets);
        retype(pp, "2");
        QCOMPARE(dlg.actualField(Skill::PickPockets)->text(), QString("32"));
        QTest::keyClicks(pp, "0");
        QCOMPARE(dlg.actualField(Skill::PickPockets)->text(), QString("50"));
        QCOMPARE(pp->text(), QString("20"));
        QCOMPARE(pp->cursorPosition(), 2); // our own write-back leaves the caret alone

        // The spin button steps the field and the sum follows; it stops at 100.
        QLineEdit* st = dlg.assignedField(Skill::Stealth);
        retype(st, "98");
        QToolButton* up = dlg.spinButton(Skill::Stealth)->upButton();
        QStringList sums;
        for (int i = 0; i < 3; ++i) {
            up->click();
            sums << st->text() + "=" + dlg.actualField(Skill::Stealth)->text();
        }
        QCOMPARE(sums, (QStringList{"99=134", "100=135", "100=135"}));
        QTest::keyClick(st, Qt::Key_Down);
        QCOMPARE(st->text(), QString("99"));
        QVERIFY(recorder.shown.empty());

        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.assigned(Skill::PickPockets), 20u);
        QCOMPARE(dlg.assigned(Skill::Stealth), 99u);
    }

    void thievingSkillsRefuseWhileTyping() {
        CThievingSkillsDlg dlg;
        dlg.values.race = 1, dlg.values.dexterity = 13;
        dlg.values.pickPockets = 5;
        dlg.initDialog();
        QVERIFY(showActive(dlg));
        QLineEdit* pp = dlg.assignedField(Skill::PickPockets);
        QLineEdit* ol = dlg.assignedField(Skill::OpenLocks);

        // Out of range: told at once, kept as typed, counted in the sum.
        retype(pp, "101");
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 100."});
        QCOMPARE(pp->text(), QString("101"));
        QCOMPARE(dlg.actualField(Skill::PickPockets)->text(), QString("116"));
        QVERIFY(pp->hasFocus());
        QCOMPARE(pp->selectedText(), QString("101"));

        // OK repeats it and stays open.
        recorder.clear();
        dlg.okButton()->click();
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 100."});
        QVERIFY(dlg.isVisible());

        // Not a number: told once, and the field gets its last number back.
        recorder.clear();
        retype(pp, "7");
        recorder.clear();
        QTest::keyClick(pp, Qt::Key_Backspace);
        QCOMPARE(shownTexts(), QStringList{"Please enter a positive integer."});
        QCOMPARE(pp->text(), QString("7"));
        QVERIFY(pp->hasFocus());
        QCOMPARE(pp->selectedText(), QString("7"));

        // Checked Detect Traps, Open Locks, Pick Pockets, Stealth: the first bad one is told and focused.
        QLineEdit* st = dlg.assignedField(Skill::Stealth);
        st->setText("150");
        recorder.clear();
        ol->setText("200");
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 100."});
        QCOMPARE(QApplication::focusWidget(), ol);
        recorder.clear();
        ol->setText("50");
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 100."});
        QCOMPARE(QApplication::focusWidget(), st);
        QCOMPARE(dlg.actualField(Skill::OpenLocks)->text(), QString("60"));
        QCOMPARE(dlg.actualField(Skill::Stealth)->text(), QString("160"));
        dlg.okButton()->click();
        QVERIFY(dlg.isVisible());
    }

    void thievingSkillsStoredAboveRange() {
        CharacterEditState s = someCharacter();
        s.race = 1, s.dexterity = 13, s.moveSilently = 120;
        const auto before = scalars(s);
        QString openingActual;
        QStringList openingMessages;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CThievingSkillsDlg*>(d);
            openingActual = dlg->actualField(Skill::Stealth)->text();
            openingMessages = shownTexts();
            recorder.clear();
            dlg->okButton()->click(); // refused: still 120
            QVERIFY(dlg->isVisible());
            button(dlg, "cancel")->click();
        });
        QVERIFY(!editThievingSkills(nullptr, s));
        QCOMPARE(openingMessages, QStringList{"Please enter an integer between 0 and 100."});
        QCOMPARE(openingActual, QString("130"));
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 100."});
        QCOMPARE(scalars(s), before);
    }

    void thievingSkillsCopyBack() {
        CharacterEditState s = someCharacter();
        s.race = 5, s.dexterity = 18;
        s.pickPockets = 20, s.openLocks = 30, s.findTraps = 50, s.moveSilently = 40;
        QString shownActual;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CThievingSkillsDlg*>(d);
            shownActual = dlg->actualField(Skill::PickPockets)->text();
            retype(dlg->assignedField(Skill::OpenLocks), "100");
            retype(dlg->assignedField(Skill::DetectTraps), "0");
            dlg->okButton()->click();
        });
        QVERIFY(editThievingSkills(nullptr, s));
        QCOMPARE(shownActual, QString("50"));
        QCOMPARE(s.pickPockets, 20);
        QCOMPARE(s.openLocks, 100);
        QCOMPARE(s.findTraps, 0);
        QCOMPARE(s.moveSilently, 40);
        QCOMPARE(s.race, 5);
        QCOMPARE(s.dexterity, 18);
    }

    // ---- Saving throws ----

    void savingThrowsCopyBack() {
        CharacterEditState s = someCharacter();
        s.saveBreath = 0; // a stored 0 opens as 0 and has to be raised
        QString opened;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CSavingThrowsDlg*>(d);
            opened = dlg->breathField()->text();
            dlg->okButton()->click();
            retype(dlg->breathField(), "20");
            retype(dlg->spellsField(), "1");
            dlg->okButton()->click();
        });
        QVERIFY(editSavingThrows(nullptr, s));
        QCOMPARE(opened, QString("0"));
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 1 and 20."});
        QCOMPARE(s.saveBreath, 20);
        QCOMPARE(s.saveSpells, 1);
        QCOMPARE(s.saveDeath, 11);
        QCOMPARE(s.saveWands, 12);
        QCOMPARE(s.savePolymorph, 13);
    }

    void savingThrowsCheckOrder() {
        CSavingThrowsDlg dlg;
        dlg.initDialog();
        QVERIFY(showActive(dlg));
        // Every field bad; OK reports one at a time, in the checking order.
        const std::pair<QLineEdit*, const char*> bad[] = {
            {dlg.spellsField(), "21"},   {dlg.wandsField(), "-3"},  {dlg.deathField(), ""},
            {dlg.polymorphField(), "0"}, {dlg.breathField(), "x1"},
        };
        for (const auto& [field, text] : bad)
            field->setText(text);
        QList<QLineEdit*> order;
        for (int i = 0; i < 5; ++i) {
            dlg.okButton()->click();
            QVERIFY(dlg.isVisible());
            QLineEdit* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(focused);
            QCOMPARE(focused->selectedText(), focused->text());
            order << focused;
            focused->setText("5");
        }
        QCOMPARE(order, (QList<QLineEdit*>{dlg.breathField(), dlg.polymorphField(), dlg.deathField(),
                                           dlg.wandsField(), dlg.spellsField()}));
        QCOMPARE(shownTexts(),
                 (QStringList{"Please enter a positive integer.", "Please enter an integer between 1 and 20.",
                              "Please enter a positive integer.", "Please enter a positive integer.",
                              "Please enter an integer between 1 and 20."}));
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // ---- Proficiencies ----

    void proficienciesArmorClassIsSigned() {
        CharacterEditState s = someCharacter();
        s.armorClass = 0xFE, s.thac0 = 19, s.magicResistance = 100;
        QString opened;
        bool acFocused = false;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CProficienciesDlg*>(d);
            opened = dlg->armorClassField()->text();
            dlg->okButton()->click();
            acFocused = QApplication::focusWidget() == dlg->armorClassField();
            retype(dlg->armorClassField(), "10");
            dlg->okButton()->click();
        });
        QVERIFY(editProficiencies(nullptr, s));
        QCOMPARE(opened, QString("-2"));
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 0 and 10."});
        QVERIFY(acFocused);
        QCOMPARE(s.armorClass, 10);
        QCOMPARE(s.thac0, 19);
        QCOMPARE(s.magicResistance, 100);
    }

    void proficienciesNumberChecks_data() {
        QTest::addColumn<QString>("thac0");
        QTest::addColumn<QString>("ac");
        QTest::addColumn<QString>("mr");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field"); // 0 THAC0, 1 AC, 2 MR; -1 accepted
        QTest::newRow("all good, edges") << "1"
                                         << "0"
                                         << "100"
                                         << "" << -1;
        QTest::newRow("thac0 first") << "0"
                                     << "x"
                                     << "101"
                                     << "Please enter an integer between 1 and 20." << 0;
        QTest::newRow("thac0 negative") << "-1"
                                        << "5"
                                        << "0"
                                        << "Please enter a positive integer." << 0;
        QTest::newRow("ac not a number") << "20"
                                         << "abc"
                                         << "101"
                                         << "Please enter an integer." << 1;
        QTest::newRow("ac negative") << "20"
                                     << "-1"
                                     << "0"
                                     << "Please enter an integer between 0 and 10." << 1;
        QTest::newRow("resist 101") << "20"
                                    << "10"
                                    << "101"
                                    << "Please enter an integer between 0 and 100." << 2;
    }
    void proficienciesNumberChecks() {
        QFETCH(QString, thac0);
        QFETCH(QString, ac);
        QFETCH(QString, mr);
        QFETCH(QString, message);
        QFETCH(int, field);
        CProficienciesDlg dlg;
        dlg.values.classId = 2, dlg.values.attacks = 1;
        dlg.initDialog();
        QVERIFY(showActive(dlg));
        dlg.thac0Field()->setText(thac0);
        dlg.armorClassField()->setText(ac);
        dlg.magicResistField()->setText(mr);
        dlg.okButton()->click();
        if (field < 0) {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(recorder.shown.empty());
            return;
        }
        QVERIFY(dlg.isVisible());
        QCOMPARE(shownTexts(), QStringList{message});
        QLineEdit* fields[] = {dlg.thac0Field(), dlg.armorClassField(), dlg.magicResistField()};
        QCOMPARE(QApplication::focusWidget(), fields[field]);
    }

    void racialEnemyOnlyForRangers_data() {
        QTest::addColumn<int>("classId");
        QTest::addColumn<int>("enemy");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ranger, ogre") << 12 << 113 << true << "Ogre";
        QTest::newRow("fighter keeps 113") << 2 << 113 << false << "";
        QTest::newRow("cleric/ranger keeps 113") << 18 << 113 << false << "";
        QTest::newRow("fighter keeps 105") << 2 << 105 << false << "";
    }
    void racialEnemyOnlyForRangers() {
        QFETCH(int, classId);
        QFETCH(int, enemy);
        QFETCH(bool, enabled);
        QFETCH(QString, shown);
        CharacterEditState s = someCharacter();
        s.classId = classId, s.racialEnemy = enemy, s.armorClass = 3;
        bool wasEnabled = !enabled;
        QString wasShown = "-";
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CProficienciesDlg*>(d);
            wasEnabled = dlg->racialEnemyList()->isEnabled();
            wasShown = dlg->racialEnemyList()->currentText();
            dlg->okButton()->click();
        });
        QVERIFY(editProficiencies(nullptr, s));
        QCOMPARE(wasEnabled, enabled);
        QCOMPARE(wasShown, shown);
        QCOMPARE(s.racialEnemy, enemy);
        QCOMPARE(s.classId, classId);
    }

    void proficienciesListsRefuseSilently() {
        CProficienciesDlg dlg;
        dlg.values.classId = kClassRanger, dlg.values.racialEnemy = 105, dlg.values.attacks = 11;
        dlg.values.thac0 = 0; // would be refused with a message if the lists let OK get that far
        dlg.initDialog();
        QVERIFY(dlg.racialEnemyList()->isEnabled());
        QCOMPARE(dlg.racialEnemyList()->currentIndex(), -1);
        QCOMPARE(dlg.attacksList()->currentText(), QString());
        dlg.okButton()->click();
        choose(dlg.racialEnemyList(), "Kobold");
        dlg.okButton()->click();
        QVERIFY(recorder.shown.empty());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));

        // The attacks list takes typing; only an item's text counts as a choice.
        dlg.attacksList()->setEditText("7");
        dlg.okButton()->click();
        QVERIFY(recorder.shown.empty());
        dlg.attacksList()->setEditText("1/2");
        dlg.thac0Field()->setText("20");
        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.values.attacks, 6);
        QCOMPARE(dlg.values.racialEnemy, 112);
    }

    void attacksFromVocabulary() {
        CharacterEditState s = someCharacter();
        s.attacks = 7, s.armorClass = 0;
        QString opened;
        QStringList items;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CProficienciesDlg*>(d);
            opened = dlg->attacksList()->currentText();
            items = itemTexts(dlg->attacksList());
            choose(dlg->attacksList(), "4+1/2");
            dlg->okButton()->click();
        });
        QVERIFY(editProficiencies(nullptr, s));
        QCOMPARE(opened, QString("1+1/2"));
        QCOMPARE(items, (QStringList{"1", "1+1/2", "1/2", "2", "2+1/2", "3", "3+1/2", "4", "4+1/2", "5"}));
        QCOMPARE(s.attacks, 10);
    }

    // ---- Weapon proficiencies and dual class ----

    void weaponFieldsCheckOrder_data() {
        QTest::addColumn<bool>("dual");
        QTest::newRow("Weapon Proficiencies") << false;
        QTest::newRow("Dual Class First Level") << true;
    }
    void weaponFieldsCheckOrder() {
        QFETCH(bool, dual);
        std::unique_ptr<QDialog> owner;
        std::function<QLineEdit*(int)> category;
        QLineEdit* level = nullptr;
        QPushButton* ok = nullptr;
        if (dual) {
            auto* dlg = new CDualClassDlg;
            dlg->level1 = 51;
            dlg->initDialog();
            category = [dlg](int i) { return dlg->categoryField(i); };
            level = dlg->levelField();
            ok = dlg->okButton();
            owner.reset(dlg);
        } else {
            auto* dlg = new CWeaponProficienciesDlg;
            dlg->proficiency = {6, 7, 6, 7,
                                6, 7, 6, 7}; // stored values a byte can hold but the range refuses
            dlg->initDialog();
            category = [dlg](int i) { return dlg->categoryField(i); };
            ok = dlg->okButton();
            owner.reset(dlg);
        }
        QVERIFY(showActive(*owner));
        if (dual)
            for (int i = 0; i < 8; ++i)
                category(i)->setText(i % 2 ? "9" : "y");
        QList<QLineEdit*> order;
        for (int i = 0; i < (dual ? 9 : 8); ++i) {
            ok->click();
            QVERIFY(owner->isVisible());
            auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(focused);
            order << focused;
            focused->setText("1");
        }
        // Axe, Blunt, Bow, Lg Sword, Missile, Sm Sword, Spear, Spiked; the level before them.
        QList<QLineEdit*> expected;
        if (dual) expected << level;
        for (int i : {6, 4, 2, 0, 7, 1, 3, 5})
            expected << category(i);
        QCOMPARE(order, expected);
        const QStringList texts = shownTexts();
        if (dual) {
            QCOMPARE(texts.front(), QString("Please enter an integer between 1 and 50."));
            QCOMPARE(texts.count("Please enter a positive integer."), 4);
        }
        QCOMPARE(texts.count("Please enter an integer between 0 and 5."), dual ? 4 : 8);
        ok->click();
        QCOMPARE(owner->result(), int(QDialog::Accepted));
    }

    void weaponSpinRange() {
        CWeaponProficienciesDlg dlg;
        dlg.proficiency[2] = 4;
        dlg.initDialog();
        const auto spins = dlg.findChildren<SpinButton*>();
        QCOMPARE(spins.size(), 8);
        for (SpinButton* spin : spins) {
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 5);
        }
        // The bow field's own spin button.
        SpinButton* bow = nullptr;
        const QRect field = dlg.categoryField(2)->geometry();
        for (SpinButton* spin : spins)
            if (spin->geometry().left() == field.right() + 1 && spin->geometry().top() == field.top())
                bow = spin;
        QVERIFY(bow);
        bow->upButton()->click();
        bow->upButton()->click();
        QCOMPARE(dlg.categoryField(2)->text(), QString("5"));
        dlg.okButton()->click();
        QCOMPARE(dlg.proficiency[2], 5u);
    }

    // Through the document: the packed bytes come back as they went in,
    // apart from the edit and the bits nobody keeps.
    void proficiencyBytesRoundTrip_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("newCurrent"); // -1 leaves the dialogs unchanged
        QTest::addColumn<int>("newFirst");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("shownCurrent");
        QTest::addColumn<int>("shownFirst");
        QTest::newRow("0x1A unchanged") << 0x1A << -1 << -1 << 0x1A << 2 << 3;
        QTest::newRow("0x08, bow raised to 5") << 0x08 << 5 << -1 << 0x0D << 0 << 1;
        QTest::newRow("0xC2 drops the top bits") << 0xC2 << -1 << -1 << 0x02 << 2 << 0;
        QTest::newRow("both edited") << 0x1A << 1 << 4 << 0x21 << 2 << 3;
    }
    void proficiencyBytesRoundTrip() {
        QFETCH(int, stored);
        QFETCH(int, newCurrent);
        QFETCH(int, newFirst);
        QFETCH(int, written);
        QFETCH(int, shownCurrent);
        QFETCH(int, shownFirst);
        constexpr int kBow = 0x70, kFlags = 0x10, kLevel1 = 0x234;
        std::vector<uint8_t> record = test::buildRecord(test::typicalRecord(1));
        record[kBow] = uint8_t(stored);
        record[kFlags] = 0x08;
        record[kLevel1] = 9;
        test::GameSpec game = test::typicalGame(2, 1);
        game.party[1].record = record;
        test::MemoryFileStore store;
        store.files["/game/save/000000001-Test/Wyrmhold.gam"] = test::buildSavedGame(game);
        CWHEditDoc doc(store, recorder);
        QVERIFY(doc.openSavedGame("/game/save/000000001-Test/Wyrmhold.gam", "Test"));
        NullForm form;
        CharacterEditor editor(doc, form);
        QVERIFY(editor.DecodeCharacter(1));
        QVERIFY(editor.state.dualClassEnabled);

        QString current, first;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CWeaponProficienciesDlg*>(d);
            current = dlg->categoryField(2)->text();
            if (newCurrent >= 0) retype(dlg->categoryField(2), QString::number(newCurrent));
            dlg->okButton()->click();
        });
        QVERIFY(editWeaponProficiencies(nullptr, editor.state));
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CDualClassDlg*>(d);
            first = dlg->categoryField(2)->text();
            if (newFirst >= 0) retype(dlg->categoryField(2), QString::number(newFirst));
            dlg->okButton()->click();
        });
        QVERIFY(editDualClass(nullptr, editor.state));
        QCOMPARE(current, QString::number(shownCurrent));
        QCOMPARE(first, QString::number(shownFirst));
        QCOMPARE(editor.state.level1, 9);

        QCOMPARE(editor.RebuildCharacter(1), RebuildResult::Done);
        QCOMPARE(int(doc.partyBuffers()[1].data[kBow]), written);
        QCOMPARE(int(doc.partyBuffers()[1].data[kLevel1]), 9);
        QVERIFY(recorder.shown.empty());
    }

    void dualClassCopyBack() {
        CharacterEditState s = someCharacter();
        s.level1 = 0; // stored 0 opens as 0 and is refused
        QString opened;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CDualClassDlg*>(d);
            opened = dlg->levelField()->text();
            dlg->okButton()->click();
            retype(dlg->levelField(), "50");
            retype(dlg->categoryField(7), "5");
            dlg->okButton()->click();
        });
        QVERIFY(editDualClass(nullptr, s));
        QCOMPARE(opened, QString("0"));
        QCOMPARE(shownTexts(), QStringList{"Please enter an integer between 1 and 50."});
        QCOMPARE(s.level1, 50);
        QCOMPARE(s.firstClassProficiency, (std::array<int, 8>{0, 3, 0, 1, 0, 2, 0, 5}));
        QCOMPARE(s.proficiency, someCharacter().proficiency);
    }

    // ---- Change Name ----

    void renameTakesTwentyCharacters() {
        CChangeNameDlg dlg;
        dlg.name = "Perrin";
        dlg.initDialog();
        QVERIFY(showActive(dlg));
        QLineEdit* field = dlg.nameField();
        QCOMPARE(field->text(), QString("Perrin"));
        retype(field, "ABCDEFGHIJKLMNOPQRSTUVWXY");
        QCOMPARE(field->text(), QString("ABCDEFGHIJKLMNOPQRST"));

        // A paste is cut to what fits, at the caret.
        retype(field, "Name");
        field->setCursorPosition(2);
        QApplication::clipboard()->setText("0123456789abcdefghijkl");
        field->paste();
        QCOMPARE(field->text(), QString("Na0123456789abcdefme"));

        // Only what 8-bit text can hold gets in.
        field->selectAll();
        field->insert(QString::fromUtf8("Zoë\u0141\u20ACx"));
        QCOMPARE(field->text(), QString::fromUtf8("Zoëx"));

        dlg.okButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.name, QString::fromUtf8("Zoëx"));
        QVERIFY(recorder.shown.empty());
    }

    void renameRefusesLongStoredName() {
        const QString longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";
        std::optional<QString> result = QString("-");
        QString opened, afterTyping, afterDeleting;
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CChangeNameDlg*>(d);
            QLineEdit* field = dlg->nameField();
            opened = field->text();
            dlg->okButton()->click();
            QVERIFY(dlg->isVisible());
            field->setCursorPosition(int(field->text().size()));
            QTest::keyClicks(field, "Z");
            afterTyping = field->text();
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, "12");
            afterDeleting = field->text();
            dlg->okButton()->click();
        });
        result = askChangeName(nullptr, longName);
        QCOMPARE(opened, longName);
        QCOMPARE(shownTexts(), QStringList{"Please enter no more than 20 characters."});
        QCOMPARE(afterTyping, longName);                          // no growth while too long
        QCOMPARE(afterDeleting, QString("ABCDEFGHIJKLMNOPQRS1")); // down to 19, then one more fits
        QCOMPARE(result, std::optional<QString>("ABCDEFGHIJKLMNOPQRS1"));
    }

    void renameResults_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result"); // "<none>" for Cancel
        QTest::newRow("twenty") << "Abcdefghijklmnopqrst" << true << "Abcdefghijklmnopqrst";
        QTest::newRow("as typed, not capitalized") << "mIxEd cAsE" << true << "mIxEd cAsE";
        QTest::newRow("empty is a name") << "" << true << "";
        QTest::newRow("spaces are a name") << "   " << true << "   ";
        QTest::newRow("cancel") << "Other" << false << "<none>";
    }
    void renameResults() {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        whenModal([&](QDialog* d) {
            auto* dlg = static_cast<CChangeNameDlg*>(d);
            retype(dlg->nameField(), typed);
            button(dlg, ok ? "ok" : "cancel")->click();
        });
        const auto got = askChangeName(nullptr, "Odalric");
        QCOMPARE(got.value_or("<none>"), result);
        QVERIFY(recorder.shown.empty());
    }

    // ---- every dialog ----

    void cancelLeavesStateAlone_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("Characteristics after the class rule") << 0;
        QTest::newRow("Appearance") << 1;
        QTest::newRow("Thieving Skills after typing") << 2;
        QTest::newRow("Saving Throws") << 3;
        QTest::newRow("Proficiencies") << 4;
        QTest::newRow("Weapon Proficiencies") << 5;
        QTest::newRow("Dual Class First Level") << 6;
    }
    void cancelLeavesStateAlone() {
        QFETCH(int, row);
        using Command = bool (*)(QWidget*, CharacterEditState&);
        struct Case {
            Command command;
            std::function<void(QDialog*)> edit;
        };
        const Case cases[] = {
            {editCharacteristics,
             [](QDialog* d) { choose(static_cast<CCharacteristicsDlg*>(d)->classList(), "Thief"); }},
            {editAppearance,
             [](QDialog* d) { choose(static_cast<CAppearanceDlg*>(d)->raceList(), "Human"); }},
            {editThievingSkills,
             [](QDialog* d) {
                 retype(static_cast<CThievingSkillsDlg*>(d)->assignedField(Skill::Stealth), "77");
             }},
            {editSavingThrows,
             [](QDialog* d) { retype(static_cast<CSavingThrowsDlg*>(d)->spellsField(), "3"); }},
            {editProficiencies,
             [](QDialog* d) {
                 auto* dlg = static_cast<CProficienciesDlg*>(d);
                 retype(dlg->armorClassField(), "4");
                 choose(dlg->attacksList(), "2");
             }},
            {editWeaponProficiencies,
             [](QDialog* d) { retype(static_cast<CWeaponProficienciesDlg*>(d)->categoryField(0), "5"); }},
            {editDualClass, [](QDialog* d) { retype(static_cast<CDualClassDlg*>(d)->levelField(), "12"); }},
        };
        CharacterEditState s = someCharacter();
        const auto before = scalars(s);
        bool sawDialog = false;
        whenModal([&](QDialog* d) {
            sawDialog = true;
            cases[row].edit(d);
            QTest::mouseClick(button(d, "cancel"), Qt::LeftButton);
        });
        QVERIFY(!cases[row].command(nullptr, s));
        QVERIFY(sawDialog);
        QCOMPARE(scalars(s), before);
    }

    void titlesAndMnemonics_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key");
        QTest::newRow("characteristics") << 0 << "Characteristics" << int(Qt::Key_M);
        QTest::newRow("appearance") << 1 << "Appearance" << int(Qt::Key_G);
        QTest::newRow("thieving") << 2 << "Thieving Skills" << int(Qt::Key_D);
        QTest::newRow("saves") << 3 << "Saving Throws" << int(Qt::Key_D);
        QTest::newRow("proficiencies") << 4 << "Proficiencies" << int(Qt::Key_C);
        QTest::newRow("weapons") << 5 << "Weapon Proficiencies" << int(Qt::Key_U);
        QTest::newRow("dual") << 6 << "Dual Class First Level" << int(Qt::Key_F);
        QTest::newRow("name") << 7 << "Change Name" << int(Qt::Key_N);
    }
    void titlesAndMnemonics() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, key);
        std::unique_ptr<QDialog> dlg;
        QWidget* expected = nullptr;
        switch (row) {
        case 0: {
            auto* d = new CCharacteristicsDlg;
            d->values.sex = 1, d->values.race = 1, d->values.alignment = 0x11, d->values.classId = 1,
            d->values.mageSpecialty = 0x40;
            dlg.reset(d);
            d->initDialog();
            expected = d->specialtyList();
            break;
        }
        case 1: {
            auto* d = new CAppearanceDlg;
            dlg.reset(d);
            expected = d->genderList();
            break;
        }
        case 2: {
            auto* d = new CThievingSkillsDlg;
            dlg.reset(d);
            d->initDialog();
            expected = d->assignedField(Skill::DetectTraps);
            break;
        }
        case 3: {
            auto* d = new CSavingThrowsDlg;
            dlg.reset(d);
            expected = d->deathField();
            break;
        }
        case 4: {
            auto* d = new CProficienciesDlg;
            dlg.reset(d);
            expected = d->armorClassField();
            break;
        }
        case 5: {
            auto* d = new CWeaponProficienciesDlg;
            dlg.reset(d);
            expected = d->categoryField(4);
            break;
        }
        case 6: {
            auto* d = new CDualClassDlg;
            dlg.reset(d);
            expected = d->levelField();
            break;
        }
        default: {
            auto* d = new CChangeNameDlg;
            dlg.reset(d);
            expected = d->nameField();
            break;
        }
        }
        QCOMPARE(dlg->windowTitle(), title);
        QVERIFY(showActive(*dlg));
        QTest::keyClick(dlg.get(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
        // Nothing is drawn outside the dialog.
        for (QWidget* child : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(dlg->rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
        QVERIFY(recorder.shown.empty());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
