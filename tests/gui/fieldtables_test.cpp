// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the number dialogs are built from: what a wrong row would break
// without any dialog test noticing at once.

#include "model/StateMembers.h"
#include "ui/CCharacteristicsDlg.h"
#include "ui/CProficienciesDlg.h"
#include "ui/CSavingThrowsDlg.h"
#include "ui/CThievingSkillsDlg.h"
#include "ui/FieldTable.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace wh;

namespace {

char mnemonic(const char* label) {
    for (const char* p = label; *p; ++p)
        if (p[0] == '&' && p[1] && p[1] != '&') return char(std::toupper(static_cast<unsigned char>(p[1])));
    return 0;
}

template <class Dlg> void checkTable(FieldEditor editor) {
    const auto rows = Dlg::fieldTable();

    // Exactly the editor's rules, each once: OK reads a box in its rule's
    // checking order, so a row of another editor's rule is never read.
    std::vector<const FieldRule*> inTable, ofEditor(fieldRulesOf(editor).begin(), fieldRulesOf(editor).end());
    for (const auto& row : rows)
        inTable.push_back(row.rule);
    std::sort(inTable.begin(), inTable.end());
    std::sort(ofEditor.begin(), ofEditor.end());
    QVERIFY(inTable == ofEditor);

    std::string mnemonics;
    for (const auto& row : rows) {
        const FieldRule& rule = *row.rule;
        const char* name = rule.name.data();
        // The copies go through the state member in its stored width.
        const StateMember* m = stateMember(rule);
        QVERIFY2(m && m->member && (m->width == 1 || m->width == 2), name);
        if (rule.check == FieldCheck::Code)
            QVERIFY2(rule.vocabulary, name);
        else
            QVERIFY2(rule.check == FieldCheck::Unsigned || rule.check == FieldCheck::Signed, name);
        const char key = mnemonic(row.label);
        QVERIFY2(key && mnemonics.find(key) == std::string::npos, row.label);
        mnemonics += key;
    }

    // Each row has a member of its own, and the copy in and out meets the rule's state member.
    CharacterEditState state;
    for (size_t i = 0; i < rows.size(); ++i)
        valueToState(*rows[i].rule, int64_t(i + 1), state);
    const CharacterEditState values = fieldValues(rows, state);
    for (size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(rowValue(rows[i], values), int64_t(i + 1));
    CharacterEditState back;
    storeFieldRows(rows, values, back);
    for (size_t i = 0; i < rows.size(); ++i)
        QCOMPARE(stateMember(*rows[i].rule)->get(back), int64_t(i + 1));
}

} // namespace

class FieldTablesTest : public QObject {
    Q_OBJECT

private slots:
    void savingThrows() { checkTable<CSavingThrowsDlg>(FieldEditor::SavingThrows); }
    void characteristics() { checkTable<CCharacteristicsDlg>(FieldEditor::Characteristics); }
    void proficiencies() { checkTable<CProficienciesDlg>(FieldEditor::Proficiencies); }
    void thievingSkills() {
        checkTable<CThievingSkillsDlg>(FieldEditor::ThievingSkills);
        // Column s shows the member of row s.
        CThievingSkillsDlg dlg;
        dlg.values.pickPockets = 11, dlg.values.openLocks = 22, dlg.values.findTraps = 33,
        dlg.values.moveSilently = 44;
        dlg.initDialog();
        const auto rows = CThievingSkillsDlg::fieldTable();
        QCOMPARE(int(rows.size()), int(CThievingSkillsDlg::SkillCount));
        for (size_t s = 0; s < rows.size(); ++s)
            QCOMPARE(dlg.assignedField(CThievingSkillsDlg::Skill(s))->text(),
                     QString::number(rowValue(rows[s], dlg.values)));
    }

    // A signed byte opens sign-extended and goes back as the byte.
    void storedWidthAndSign() {
        CharacterEditState s;
        s.armorClass = 0xFE, s.mageSpecialty = 0x1FFFF, s.thac0 = 0x113;
        QCOMPARE(valueFromState(fields::armorClass, s), int64_t(-2));
        QCOMPARE(valueFromState(fields::mageSpecialty, s), int64_t(0xFFFF));
        QCOMPARE(valueFromState(fields::thac0, s), int64_t(0x13));
        valueToState(fields::armorClass, -3, s);
        QCOMPARE(s.armorClass, 0xFD);
    }
};

QTEST_MAIN(FieldTablesTest)
#include "fieldtables_test.moc"
