// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/EditHistory.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wh {

class SpinButton;

// Where Help looks for the read-me, in order: the current folder, the
// installed documentation folder, the program's own folder.
QStringList readMeFolders();
// The first of folders holding the read-me, or empty.
QString findReadMe(const QStringList& folders);
inline constexpr const char* kReadMeName = "ReadMe.txt";

// The one form of the main window: the party buttons, the ten value boxes,
// the equipment list and the dialog buttons. It holds the decoded state of
// the member shown and is the document's host.
class CWHEditView : public QWidget, public CharacterForm, public DocumentHost {
    Q_OBJECT
public:
    explicit CWHEditView(CWHEditDoc& doc, QWidget* parent = nullptr);

    // A picker answers true with the chosen file's path and the name to show.
    using Picker = std::function<bool(std::string& path, std::string& name)>;
    void setSavedGamePicker(Picker p) { pickSaved_ = std::move(p); }
    void setExportedCharacterPicker(Picker p) { pickExported_ = std::move(p); }
    // Called once, after the form has been painted for the first time.
    void setFirstPaintHook(std::function<void()> hook) { firstPaint_ = std::move(hook); }

    // DocumentHost
    bool pickSavedGame(std::string& path, std::string& name) override;
    bool pickExportedCharacter(std::string& path, std::string& name) override;
    void setCaption(const std::string& caption) override;
    bool updateViews(UpdateHint hint) override;
    bool hasUnsavedChanges() override { return editor_.hasChanges(); }
    void documentSaved() override;
    void aboutToImport() override;

    // CharacterForm
    void writeForm(const CharacterEditState& state) override;
    bool readForm(CharacterEditState& state) override;
    void fillPositionRows(const CharacterEditState& state) override;
    void refreshPositionRow(const CharacterEditState& state, int slot) override;
    void resetView() override { resetForm(); }
    bool showsState(const CharacterEditState& state) override;

    void resetForm();
    void showParty();
    // The same, with member shown as the selected one.
    void showPartyAt(int member);
    void selectMember(int i);
    void loadMember(int i);
    // False when the form refused a value: the member stays shown and
    // nothing was committed.
    bool commitMember(int i);
    void markSelected(int button, bool on);
    // Widths for the party row: every caption whole where the row has room.
    void fitPartyButtons();
    void updateEnabling();

    void editPosition();
    void deletePosition();
    void setAllQuantities();

    void onViewReadMe();
    // View > Record Fields: every byte of the shown member.
    void onViewRecordFields();
    // A raw edit of the shown member's record header: the pending edits are
    // committed, the bytes written over the new record and the member shown
    // again from it. False when the form refused a value.
    bool setRecordBytes(size_t offset, const std::vector<uint8_t>& bytes);
    // The same for the header and party entries at the start of the file.
    bool setImageBytes(size_t offset, const std::vector<uint8_t>& bytes);

    // The Edit menu's entries: the view keeps their texts and availability.
    void setEditActions(QAction* undo, QAction* redo, QAction* cut, QAction* copy, QAction* paste);
    // Undo and Redo: the typing in the focused field first, then the history.
    void undo();
    void redo();
    const EditHistory& history() const { return history_; }
    // One finished action of the shown member: change runs between the two
    // captures of the document, and what it changed is one step.
    void recordStep(const std::string& name, const std::function<void()>& change);

    int partyCount() const { return partyCount_; }
    int selectedCharacter() const { return selectedCharacter_; }
    CharacterEditState& state() { return editor_.state; }

    // The controls, for the shell and the tests.
    QPushButton* partyButton(int i) const { return party_[size_t(i)]; }
    // The caption party button i draws: its text, shortened where the row has no room.
    QString shownPartyCaption(int i) const;
    QLineEdit* fieldEdit(int row) const { return fields_[size_t(row)].edit; }
    SpinButton* fieldSpin(int row) const { return fields_[size_t(row)].spin; }
    QTreeWidget* inventoryList() const { return list_; }
    QPushButton* setAllQtyButton() const { return setAllQty_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* dualClassButton() const { return dual_; }
    QPushButton* locationButton() const { return location_; }
    QPushButton* commandButton(const QString& caption) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Writes a raw change, shows it, and keeps it only when the member's next
    // commit leaves it as written (stillWritten); else undo puts it back.
    bool takeRawChange(const std::function<void()>& write, const std::function<void()>& undo,
                       const std::function<bool()>& stillWritten);
    void buildForm();
    // The field whose label's letter key is, if any.
    QLineEdit* fieldForKey(const QKeyEvent& key) const;
    void firstDisplay();
    bool memberEditable() const;
    void runDialog(bool (*command)(QWidget*, CharacterEditState&));
    void renameMember(int i);
    int selectedPosition() const;
    // Shows in the caption whether anything is unsaved.
    void noteChange();

    // The document as it stands, with the shown member's state committed.
    DocumentState captureState();
    void recordStep(const std::string& name, const DocumentState& before);
    // Field f was left: a new value it holds is a step.
    void fieldLeft(int f);
    // The index of the form box o, or -1.
    int formField(const QObject* o) const;
    // Whether box f holds a value its rule refuses.
    bool refuses(int f) const;
    // The form box that has the focus (or just lost it to a press), when its
    // rule refuses what it holds.
    QLineEdit* refusingField() const;
    // A box keeps the focus until it holds a value its rule accepts: true
    // when the focused box refused (its refusal shown, the box focused again).
    bool holdRefusingField();
    // Whether a press on target would take the user out of field.
    bool leavesField(const QWidget* target, const QLineEdit* field) const;
    // The box the Edit menu acts on: the focused one, or the one the menu
    // bar took the focus from.
    QLineEdit* editField() const;
    // The focused box is committed as if it were left.
    void finishTyping();
    void stepHistory(bool back);
    void updateEditActions();

    CWHEditDoc& doc_;
    CharacterEditor editor_;
    int partyCount_ = 0;
    int selectedCharacter_ = 0;
    bool shown_ = false;
    bool painted_ = false;
    // The selected member's record could not be decoded: only the party
    // buttons stay usable.
    bool refused_ = false;
    // The form is being filled from the state, not edited.
    bool writing_ = false;

    std::array<QPushButton*, kMaxPartyEntries> party_{};
    struct FieldControls {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        SpinButton* spin = nullptr;
    };
    std::array<FieldControls, 10> fields_{};
    QTreeWidget* list_ = nullptr;
    QPushButton* setAllQty_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* dual_ = nullptr;
    QPushButton* location_ = nullptr;
    QFrame* rule_ = nullptr;
    std::vector<QPushButton*> commands_;
    // Everything enabled with a loaded party, in creation order.
    std::vector<QWidget*> formControls_;

    EditHistory history_;
    NullForm noForm_;
    std::optional<DocumentState> importBefore_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QPointer<QLineEdit> lastField_;   // the box that had the focus last
    QPointer<QLineEdit> leftRefused_; // a refusing box a press just took the focus from
    struct Selection {
        QPointer<QLineEdit> box;
        int start = -1, length = 0;
    };
    Selection menuSelection_; // of the box the menu bar took the focus from
    bool holding_ = false;    // a refusal is on screen

    Picker pickSaved_;
    Picker pickExported_;
    std::function<void()> firstPaint_;
};

} // namespace wh
