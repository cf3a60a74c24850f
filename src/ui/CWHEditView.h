// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/EditSession.h"
#include "ui/EquipmentList.h"
#include "ui/widgets/ButtonRow.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wh {

class FormFieldGuard;
class SpinButton;

// The one form of the main window: the party buttons, the value boxes, the
// equipment list and the dialog buttons. It holds the decoded state of the
// member shown, is the document's host, and runs each finished action as a
// step of the edit session.
class CWHEditView : public QWidget, public CharacterForm, public DocumentHost, public SessionView {
    Q_OBJECT
public:
    // The value boxes, Strength to Gold.
    static constexpr size_t kFormFields = 10;

    explicit CWHEditView(CWHEditDoc& doc, QWidget* parent = nullptr);
    ~CWHEditView() override;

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
    void documentSaved() override { session_.saved(); }
    void aboutToImport() override { session_.aboutToImport(); }

    // CharacterForm
    void writeForm(const CharacterEditState& state) override;
    bool readForm(CharacterEditState& state) override;
    void fillPositionRows(const CharacterEditState& state) override;
    void refreshPositionRow(const CharacterEditState& state, int slot) override;
    void resetView() override { resetForm(); }
    bool showsState(const CharacterEditState& state) override;

    // SessionView
    int shownMember() const override { return selectedCharacter_; }
    void showMember(int member) override;
    void historyChanged() override;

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

    // View > Record Fields: every byte of the shown member.
    void onViewRecordFields();

    EditSession& session() { return session_; }
    const EditHistory& history() const { return session_.history(); }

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

signals:
    // What the Edit menu offers may have changed: the typing in a box, or the history.
    void editingChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildForm();
    void firstDisplay();
    bool memberEditable() const;
    void runDialog(bool (*command)(QWidget*, CharacterEditState&));
    void renameMember(int i);
    // Shows in the caption whether anything is unsaved.
    void noteChange();

    // Field f was left: a new value it holds is a step.
    void fieldLeft(int f);
    // The focused box is committed as if it were left.
    void finishTyping();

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

    std::array<CaptionButton*, kMaxPartyEntries> party_{};
    struct FieldControls {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        SpinButton* spin = nullptr;
    };
    std::array<FieldControls, kFormFields> fields_{};
    EquipmentList* list_ = nullptr;
    QPushButton* setAllQty_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* dual_ = nullptr;
    QPushButton* location_ = nullptr;
    QFrame* rule_ = nullptr;
    std::vector<QPushButton*> commands_;
    // Everything enabled with a loaded party, in creation order.
    std::vector<QWidget*> formControls_;

    EditSession session_;

    Picker pickSaved_;
    Picker pickExported_;
    std::function<void()> firstPaint_;
    // Last, so it is gone before anything it asks about.
    std::unique_ptr<FormFieldGuard> guard_;
};

} // namespace wh
