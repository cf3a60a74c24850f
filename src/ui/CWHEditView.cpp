// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CWHEditView.h"

#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "format/CharacterRecord.h"
#include "model/Inventory.h"
#include "model/StateMembers.h"
#include "settings/PathText.h"
#include "ui/CEditItemDlg.h"
#include "ui/CRecordFieldsDlg.h"
#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/EquipmentList.h"
#include "ui/FormFieldGuard.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/Latin1.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wh {

namespace {

constexpr const char* kFirstCaption = "Wyrmhold Game Editor";
constexpr const char* kSetAllQty = QT_TRANSLATE_NOOP("wh::CWHEditView", "Set All Qty");
constexpr const char* kDelete = QT_TRANSLATE_NOOP("wh::CWHEditView", "Delete");
constexpr const char* kNoMember = QT_TRANSLATE_NOOP("wh::CWHEditView", "None");

// A box shows the state member of its rule.
struct FieldLayout {
    const char* label;
    int y;
    const FieldRule* rule;
    bool spin;
};

// The labels' letters clash neither with each other nor with the command
// buttons' (C M A T O P D L R) or the menus' (F E S V H). No letter of
// Intelligence is free, so it has none: a key that meant Edit with no file
// open and Intelligence with one would be worse than Tab.
constexpr FieldLayout kFields[] = {
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Stre&ngth"), 20, &fields::strength, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Strength &+"), 36, &fields::strengthBonus, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Dexterit&y"), 52, &fields::dexterity, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Constit&ution"), 68, &fields::constitution, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Intelligence"), 84, &fields::intelligence, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Wisdom"), 100, &fields::wisdom, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Char&isma"), 116, &fields::charisma, true},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "E&xperience"), 132, &fields::experience, false},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Base HP"), 148, &fields::hitPoints, false},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Gold"), 164, &fields::gold, false},
};
static_assert(std::size(kFields) == CWHEditView::kFormFields);

// The steps the boxes and the command buttons make are named by their labels;
// the Edit menu translates those names in a context of their own.
[[maybe_unused]] constexpr const char* kStepNames[] = {
    QT_TRANSLATE_NOOP("wh::EditSteps", "Strength"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Strength +"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Dexterity"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Constitution"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Intelligence"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Wisdom"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Charisma"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Experience"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Base HP"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Gold"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Characteristics"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Magical Abilities"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Saving Throws"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Thieving Skills"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Proficiencies"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Weapon Proficiencies"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Dual Only - First Class"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Party Location"),
    QT_TRANSLATE_NOOP("wh::EditSteps", "Appearance"),
};

// A label's text as a screen reader says it.
QString plainLabel(QString label) {
    return label.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
}
QString plainLabel(const char* label) {
    return plainLabel(QString::fromLatin1(label));
}

uint32_t fieldValue(const CharacterEditState& s, int f) {
    return uint32_t(stateMember(*kFields[f].rule)->get(s));
}

void setFieldValue(CharacterEditState& s, int f, uint32_t v) {
    stateMember(*kFields[f].rule)->set(s, v);
}

struct PartyButtonPlace {
    int x, w;
};
// No party button is narrower than this, whatever its name.
constexpr int kNarrowestPartyButton = 36;
constexpr PartyButtonPlace kPartyButtons[kMaxPartyEntries] = {{0, 56},   {56, 52},  {108, 52},
                                                              {160, 56}, {216, 56}, {272, 52}};

using Command = bool (*)(QWidget*, CharacterEditState&);
struct CommandLayout {
    const char* caption;
    int x, y;
    Command run;
};
constexpr CommandLayout kCommands[] = {
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Characteristics"), 4, 184, editCharacteristics},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Magical Abilities"), 84, 184, editMagicalAbilities},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "S&aving Throws"), 164, 184, editSavingThrows},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Thieving Skills"), 244, 184, editThievingSkills},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Pr&oficiencies"), 4, 200, editProficiencies},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Weapon &Proficiencies"), 84, 200, editWeaponProficiencies},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "&Dual Only - First Class"), 164, 200, editDualClass},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Party &Location"), 244, 200, editLocation},
    {QT_TRANSLATE_NOOP("wh::CWHEditView", "Appea&rance"), 4, 216, editAppearance},
};

// A box's frame, its text margins and the cursor, in pixels.
constexpr int kBoxPadding = 10;

// Dialog units of the form's font, widened just enough for the font's own
// proportions: the widest label, caption and gold amount must fit where
// the rectangles put them, as they do in the font the form was drawn for.
class FormUnits {
public:
    explicit FormUnits(const QWidget* form) : du_(form) {
        const QFontMetrics fm(form->font());
        auto need = [&](int width, const char* text, int padding) {
            QString t = CWHEditView::tr(text);
            t.remove(QLatin1Char('&'));
            widen_ = std::max(widen_, double(fm.horizontalAdvance(t) + padding) / du_.x(width));
        };
        for (const FieldLayout& f : kFields)
            need(40, f.label, 4);
        for (const CommandLayout& c : kCommands)
            need(76, c.caption, 12);
        for (const char* c : {kSetAllQty, kDelete})
            need(52, c, 12);
        // Every box must show the longest number its range allows.
        for (const FieldLayout& f : kFields)
            if (!f.spin) need(32, QString::number(qlonglong(f.rule->hi)).toLatin1().constData(), kBoxPadding);
        widen_ = std::min(widen_, 1.5);
    }
    int x(int du) const { return int(std::lround(du_.x(du) * widen_)); }
    int y(int du) const { return du_.y(du); }
    QRect rect(int x0, int y0, int w, int h) const { return QRect(x(x0), y(y0), x(x0 + w) - x(x0), y(h)); }
    void place(QWidget* w, int x0, int y0, int width, int h) const { w->setGeometry(rect(x0, y0, width, h)); }

private:
    DialogUnits du_;
    double widen_ = 1.0;
};

} // namespace

// A fresh state has empty spell tables and every number 0.
CWHEditView::CWHEditView(CWHEditDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), editor_(doc, *this), session_(doc, editor_, *this) {
    buildForm();
}

CWHEditView::~CWHEditView() = default;

void CWHEditView::buildForm() {
    const FormUnits du(this);
    setFixedSize(du.x(324), du.y(232));

    for (int i = 0; i < kMaxPartyEntries; ++i) {
        auto* b = new CaptionButton(tr(kNoMember), this);
        b->setObjectName(QStringLiteral("member%1").arg(i));
        du.place(b, kPartyButtons[i].x, 0, kPartyButtons[i].w, 14);
        connect(b, &QPushButton::clicked, this, [this, i] { selectMember(i); });
        party_[size_t(i)] = b;
    }

    for (size_t f = 0; f < kFormFields; ++f) {
        const FieldLayout& layout = kFields[f];
        FieldControls& c = fields_[f];
        c.label = new QLabel(tr(layout.label), this);
        du.place(c.label, 4, layout.y + 2, 40, 8);
        c.edit = new QLineEdit(this);
        c.edit->setObjectName(plainLabel(layout.label));
        c.label->setBuddy(c.edit);
        c.edit->setAccessibleName(plainLabel(c.label->text())); // as the label reads
        connect(c.edit, &QLineEdit::textChanged, this, [this, f] {
            if (writing_) return;
            // Not typed (the spin buttons with the focus elsewhere): finished as it is.
            if (!fields_[f].edit->hasFocus()) fieldLeft(int(f));
            noteChange();
            emit editingChanged();
        });
        connect(c.edit, &QLineEdit::editingFinished, this, [this, f] { fieldLeft(int(f)); });
        du.place(c.edit, 44, layout.y, 32, 12);
        formControls_.push_back(c.label);
        formControls_.push_back(c.edit);
        if (layout.spin) {
            c.spin = new SpinButton(c.edit, int(layout.rule->lo), int(layout.rule->hi));
            formControls_.push_back(c.spin);
        }
    }

    std::vector<FormFieldGuard::Box> boxes;
    for (size_t f = 0; f < kFormFields; ++f)
        boxes.push_back({fields_[f].edit, fields_[f].spin, kFields[f].rule, tr(kFields[f].label)});
    guard_ = std::make_unique<FormFieldGuard>(this, std::move(boxes),
                                              [this] { return !writing_ && memberEditable(); });

    list_ = new EquipmentList(this);
    du.place(list_, 84, 20, 236, 144);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { editPosition(); });
    formControls_.push_back(list_);

    auto addButton = [&](const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(tr(caption), this);
        du.place(b, x, y, w, h);
        formControls_.push_back(b);
        return b;
    };
    setAllQty_ = addButton(kSetAllQty, 84, 164, 52, 12);
    edit_ = addButton(QT_TRANSLATE_NOOP("wh::CWHEditView", "Edit"), 216, 164, 52, 12);
    delete_ = addButton(kDelete, 268, 164, 52, 12);
    connect(setAllQty_, &QPushButton::clicked, this, &CWHEditView::setAllQuantities);
    connect(edit_, &QPushButton::clicked, this, &CWHEditView::editPosition);
    connect(delete_, &QPushButton::clicked, this, &CWHEditView::deletePosition);

    rule_ = new QFrame(this);
    rule_->setFrameShape(QFrame::NoFrame);
    rule_->setAutoFillBackground(true);
    QPalette black = rule_->palette();
    black.setColor(QPalette::Window, Qt::black);
    rule_->setPalette(black);
    const QRect line = du.rect(4, 180, 316, 1);
    rule_->setGeometry(line.x(), line.y(), line.width(), 1);
    formControls_.push_back(rule_);

    for (const CommandLayout& c : kCommands) {
        QPushButton* b = addButton(c.caption, c.x, c.y, 76, 14);
        commands_.push_back(b);
        const Command run = c.run;
        connect(b, &QPushButton::clicked, this, [this, run] { runDialog(run); });
        if (run == editDualClass) dual_ = b;
        if (run == editLocation) location_ = b;
    }

    // Every control starts disabled.
    for (QPushButton* b : party_)
        b->setEnabled(false);
    for (QWidget* w : formControls_)
        w->setEnabled(false);
}

QString CWHEditView::shownPartyCaption(int i) const {
    return party_[size_t(i)]->shownText();
}

QPushButton* CWHEditView::commandButton(const QString& caption) const {
    for (QPushButton* b : commands_)
        if (b->text() == caption) return b;
    return nullptr;
}

void CWHEditView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) firstDisplay();
}

void CWHEditView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    if (firstPaint_) firstPaint_();
}

void CWHEditView::firstDisplay() {
    shown_ = true;
    setCaption(kFirstCaption);
    if (QWidget* frame = window(); frame != this) frame->setFixedSize(frame->sizeHint());

    list_->fitColumns();
    list_->clear();
    resetForm();
}

bool CWHEditView::pickSavedGame(std::string& path, std::string& name) {
    return pickSaved_ && pickSaved_(path, name);
}

bool CWHEditView::pickExportedCharacter(std::string& path, std::string& name) {
    return pickExported_ && pickExported_(path, name);
}

void CWHEditView::setCaption(const std::string& caption) {
    // Qt's modified marker: nothing shows of it while nothing is changed. A
    // name holding the marker's own text must show as it is.
    // The name is a folder's or a file's, or a character's turned into one.
    QString title = pathText(caption);
    title.replace(QLatin1String("[*]"), QLatin1String("[[*]]"));
    window()->setWindowTitle(title + QLatin1String("[*]"));
    noteChange();
}

void CWHEditView::noteChange() {
    window()->setWindowModified(editor_.hasChanges());
}

void CWHEditView::showMember(int member) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    showPartyAt(member);
    loadMember(selectedCharacter_);
    if (focus && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
}

void CWHEditView::historyChanged() {
    noteChange();
    emit editingChanged();
}

void CWHEditView::fieldLeft(int f) {
    QLineEdit* edit = fields_[size_t(f)].edit;
    if (writing_ || !memberEditable()) return;
    int64_t v = 0;
    // Read as the commit reads it: every value it takes, the bounds too, is a
    // step. A refused one keeps the focus (FormFieldGuard), and its typing
    // stays for Ctrl+Z to take back to the last value taken.
    if (kFields[f].rule->read(edit->text().toStdString(), v)) return;
    if (uint32_t(v) != fieldValue(editor_.state, f))
        session_.record(plainLabel(kFields[f].label).toStdString(),
                        [&] { setFieldValue(editor_.state, f, uint32_t(v)); });
    // Its typing is a step now, or nothing: Ctrl+Z no longer reaches it.
    if (!edit->isUndoAvailable() && !edit->isRedoAvailable()) return;
    // The selection stays for the Edit menu that may have taken the focus.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition(), start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    writing_ = true;
    edit->setText(text);
    if (start >= 0)
        edit->setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    else
        edit->setCursorPosition(cursor);
    writing_ = false;
    emit editingChanged();
}

void CWHEditView::finishTyping() {
    // A value typed into the focused box is a step of its own.
    for (size_t f = 0; f < kFormFields; ++f)
        if (fields_[f].edit->hasFocus()) fieldLeft(int(f));
}

bool CWHEditView::showsState(const CharacterEditState& state) {
    for (size_t f = 0; f < kFormFields; ++f) {
        bool ok = false;
        const qint64 shown = fields_[f].edit->text().trimmed().toLongLong(&ok);
        if (!ok || shown != qint64(fieldValue(state, int(f)))) return false;
    }
    return true;
}

bool CWHEditView::updateViews(UpdateHint hint) {
    switch (hint) {
    case hintOpened:
        session_.clear();
        showParty();
        loadMember(selectedCharacter_);
        noteChange();
        emit editingChanged();
        return true;
    case hintSaving:
        finishTyping();
        return commitMember(selectedCharacter_);
    case hintEmptied:
        session_.clear();
        resetForm();
        noteChange();
        emit editingChanged();
        return true;
    case hintImported: {
        // The shown member is someone else now: its button, its values, and the caption's marker.
        const int i = selectedCharacter_;
        const std::string name = capitalizeName(doc_.characterName(i));
        party_[size_t(i)]->setText(fromLatin1(name));
        markSelected(i, true);
        loadMember(i);
        session_.imported();
        noteChange();
        return true;
    }
    default:
        return true;
    }
}

void CWHEditView::resetForm() {
    if (!shown_) return;
    for (QPushButton* b : party_)
        b->setText(tr(kNoMember));
    fitPartyButtons();
    fillPositionRows(editor_.state);
    for (size_t f = 0; f < kFormFields; ++f)
        if (kFields[f].spin) fields_[f].spin->setRange(int(kFields[f].rule->lo), int(kFields[f].rule->hi));
    editor_.state.gold = 0;
    editor_.state.experience = 0;
    partyCount_ = 0;
    refused_ = false;
    writeForm(editor_.state);
    updateEnabling();
}

void CWHEditView::showPartyAt(int member) {
    showParty();
    if (member > 0 && member < partyCount_) {
        markSelected(0, false);
        markSelected(member, true);
        selectedCharacter_ = member;
    }
}

void CWHEditView::showParty() {
    for (QPushButton* b : party_)
        b->setText(tr(kNoMember));
    refused_ = false;

    const CWHEditDoc& doc = doc_;
    if (doc.isExportedCharacter()) {
        partyCount_ = 1;
        auto header = doc.exportHeader();
        if (doc.partyBuffers()[0].empty() || !header) {
            partyCount_ = 0;
            updateEnabling();
            return;
        }
        party_[0]->setText(fromLatin1(capitalizeName(header->exportName())));
    } else {
        auto header = doc.header();
        partyCount_ = header ? doc.characterCount() : 0;
        editor_.state.gold = header ? header->partyGold() : 0;
        for (int i = 0; i < partyCount_ && i < kMaxPartyEntries; ++i) {
            auto entry = doc.partyEntry(i);
            const std::string entryName = entry ? entry->entryName() : std::string();
            const EditBuffer& record = doc.partyBuffers()[size_t(i)];
            QString caption;
            if (!entryName.empty())
                caption = fromLatin1(capitalizeName(entryName));
            else if (!record.empty())
                caption = fromLatin1(capitalizeName(CharacterRecordView(Bytes(record.data)).recordName()));
            else
                caption = tr("Error");
            party_[size_t(i)]->setText(caption);
        }
    }

    updateEnabling();
    for (int b = 0; b < kMaxPartyEntries; ++b)
        markSelected(b, false);
    markSelected(0, true);
    selectedCharacter_ = 0;
    fields_.front().edit->setFocus(Qt::OtherFocusReason);
}

void CWHEditView::selectMember(int i) {
    if (i < 0 || i >= kMaxPartyEntries || partyCount_ <= i || doc_.partyBuffers()[size_t(i)].empty()) return;
    finishTyping();
    // A value the form refuses keeps the user here, with the focus in that box.
    if (!commitMember(selectedCharacter_)) return;

    for (int b = 0; b < kMaxPartyEntries; ++b)
        markSelected(b, false);
    markSelected(i, true);
    selectedCharacter_ = i;
    loadMember(i);
    noteChange();

    if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) return;
    if (doc_.isExportedCharacter()) {
        renameMember(i);
        return;
    }
    auto entry = std::as_const(doc_).partyEntry(i);
    // The player's own character is named by its record and is not renamed here.
    if (entry && !entry->entryName().empty()) renameMember(i);
}

void CWHEditView::renameMember(int i) {
    std::string current;
    if (doc_.isExportedCharacter()) {
        if (auto h = std::as_const(doc_).exportHeader()) current = h->exportName();
    } else if (auto e = std::as_const(doc_).partyEntry(i)) {
        current = e->entryName();
    }
    const std::optional<QString> answer = askChangeName(this, fromLatin1(current));
    if (!answer) return;

    const QByteArray bytes = answer->left(int(kNameChars)).toLatin1();
    const std::string stored(bytes.constData(), strnlen(bytes.constData(), size_t(bytes.size())));
    if (stored != current.substr(0, 20)) editor_.noteEdit();
    session_.record(QT_TRANSLATE_NOOP("wh::EditSteps", "Rename"), [&] {
        if (doc_.isExportedCharacter()) {
            if (auto h = doc_.exportHeader()) h->setExportName(stored);
        } else if (auto e = doc_.partyEntry(i)) {
            e->setEntryName(stored);
        }
    });
    party_[size_t(i)]->setText(fromLatin1(stored));
    markSelected(i, true);
    noteChange();
}

void CWHEditView::loadMember(int i) {
    if (i < 0 || i >= partyCount_ || doc_.partyBuffers()[size_t(i)].empty()) return;
    if (!doc_.isExportedCharacter() && !std::as_const(doc_).partyEntry(i)) return;

    const bool decoded = editor_.DecodeCharacter(i);
    // A failed spell decode has already emptied the form.
    if (partyCount_ == 0) return;
    refused_ = !decoded;
    if (refused_) {
        // Nothing of this member can be edited; show none of the last one's values.
        for (FieldControls& c : fields_)
            c.edit->clear();
        fillPositionRows(editor_.state);
    }
    updateEnabling();
}

void CWHEditView::onViewRecordFields() {
    const int i = selectedCharacter_;
    if (!doc_.isOpen() || refused_ || editor_.decodedIndex() != i) return;
    const RawFieldWriter writer(doc_, editor_, i,
                                {[this, i] { return commitMember(i); },
                                 [this, i] {
                                     showPartyAt(i);
                                     loadMember(i);
                                     return !refused_;
                                 }});
    // Each change taken is a step of its own, undone like any other edit.
    auto apply = [&](RawPlace place, size_t offset, const std::vector<uint8_t>& bytes) {
        bool taken = false;
        session_.record(QT_TRANSLATE_NOOP("wh::EditSteps", "Record Field"),
                        [&] { taken = writer.write(place, offset, bytes); });
        return taken;
    };
    CRecordFieldsDlg dlg(doc_, i, apply, window());
    dlg.exec();
}

bool CWHEditView::commitMember(int i) {
    return editor_.RebuildCharacter(i) != RebuildResult::FormRefused;
}

void CWHEditView::markSelected(int button, bool on) {
    if (button < 0 || button >= kMaxPartyEntries) return;
    QPushButton* b = party_[size_t(button)];
    const QString caption = b->text();
    if (on)
        b->setText(QLatin1Char('[') + caption + QLatin1Char(']'));
    else if (caption.startsWith(QLatin1Char('[')))
        b->setText(caption.mid(1, caption.size() - 2));
    fitPartyButtons();
}

void CWHEditView::fitPartyButtons() {
    // A name of 20 of the widest letters shows whole beside five short ones.
    const FormUnits du(this);
    std::array<int, kMaxPartyEntries> base{};
    for (int i = 0; i < kMaxPartyEntries; ++i)
        base[size_t(i)] = du.x(kPartyButtons[i].x + kPartyButtons[i].w) - du.x(kPartyButtons[i].x);
    const PartyButtonPlace& last = kPartyButtons[kMaxPartyEntries - 1];
    const int left = du.x(kPartyButtons[0].x);
    shareButtonRow(party_, left, du.x(last.x + last.w) - left, base, du.x(kNarrowestPartyButton));
}

void CWHEditView::updateEnabling() {
    for (int i = 0; i < kMaxPartyEntries; ++i)
        party_[size_t(i)]->setEnabled(partyCount_ > i);
    const bool on = partyCount_ > 0 && !refused_;
    for (QWidget* w : formControls_)
        w->setEnabled(on);
    location_->setEnabled(on && !doc_.isExportedCharacter());
    dual_->setEnabled(on && editor_.state.dualClassEnabled);
}

bool CWHEditView::memberEditable() const {
    return partyCount_ > 0 && !refused_ && editor_.decodedIndex() == selectedCharacter_;
}

void CWHEditView::runDialog(Command command) {
    if (!memberEditable()) return;
    // The dialogs change only members the form does not show.
    std::string name;
    for (const CommandLayout& c : kCommands)
        if (c.run == command) name = plainLabel(c.caption).toStdString();
    session_.record(name, [&] { command(this, editor_.state); });
}

void CWHEditView::writeForm(const CharacterEditState& state) {
    writing_ = true;
    for (size_t f = 0; f < kFormFields; ++f)
        fields_[f].edit->setText(QString::number(fieldValue(state, int(f))));
    writing_ = false;
}

bool CWHEditView::readForm(CharacterEditState& state) {
    RuleBox boxes[kFormFields];
    for (size_t f = 0; f < kFormFields; ++f)
        boxes[f] = {kFields[f].rule, fields_[f].edit};
    qint64 read[kFormFields] = {};
    if (!readFields(FieldEditor::Form, boxes, read, appMessages())) return false;
    for (size_t f = 0; f < kFormFields; ++f)
        setFieldValue(state, int(f), uint32_t(read[f]));
    return true;
}

void CWHEditView::fillPositionRows(const CharacterEditState&) {
    list_->fillRows();
}

void CWHEditView::refreshPositionRow(const CharacterEditState& state, int slot) {
    if (slot >= 0 && slot < kListedPositions) list_->showSlot(state.inventory[size_t(slot)], slot);
}

void CWHEditView::editPosition() {
    const int p = list_->selectedPosition();
    if (!memberEditable() || p < 0) return;

    CEditItemDlg dlg(this);
    if (!dlg.presetForPosition(p)) return;
    InventorySlot& slot = editor_.state.inventory[size_t(p)];
    if (!slot.empty()) {
        if (auto row = findItem(fromLatin1Field(slot.resPrefix, sizeof slot.resPrefix).toStdString(),
                                fromLatin1Field(slot.resSuffix, sizeof slot.resSuffix).toStdString())) {
            dlg.chosenRow = *row;
            dlg.quantity = slot.quantity;
        }
    }
    if (dlg.exec() != QDialog::Accepted || dlg.chosenRow == -1) return;

    session_.record(QT_TRANSLATE_NOOP("wh::EditSteps", "Item"),
                    [&] { putCatalogItem(slot, dlg.chosenRow, dlg.quantity); });
    refreshPositionRow(editor_.state, p);
}

void CWHEditView::deletePosition() {
    const int p = list_->selectedPosition();
    if (!memberEditable() || p < 0) return;
    session_.record(QT_TRANSLATE_NOOP("wh::EditSteps", "Delete"),
                    [&] { editor_.state.inventory[size_t(p)] = InventorySlot{}; });
    refreshPositionRow(editor_.state, p);
}

void CWHEditView::setAllQuantities() {
    if (!memberEditable()) return;
    std::vector<int> changed;
    session_.record(QT_TRANSLATE_NOOP("wh::EditSteps", "Set All Qty"),
                    [&] { changed = wh::setAllQuantities(editor_.state); });
    for (int p : changed)
        refreshPositionRow(editor_.state, p);
}

} // namespace wh
