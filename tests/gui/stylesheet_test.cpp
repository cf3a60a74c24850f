// SPDX-License-Identifier: GPL-3.0-or-later
// The editor started with a style sheet that sets a larger font, as a user
// does with -stylesheet: the form and the fixed dialogs grow with the font,
// and no label, caption or party button is cut or pushed off the window.
#include "app/CMainFrame.h"
#include "support/DesktopUser.h"
#include "support/GuiHarness.h"
#include "ui/CWHEditView.h"
#include "ui/pickers/COpenSavedGameDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace wh;
using namespace wh::test;

namespace {

constexpr double kSheetPoints = 14;

// The pixels a text takes as a label or button draws it, its mnemonic's '&' not among them.
int textWidth(const QWidget* w, QString text) {
    text.remove(QLatin1Char('&'));
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

// Every label and push button of w (a window) shows its whole text in the sheet's font.
void expectWholeTexts(const QWidget* w) {
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(w)) continue;
        QCOMPARE(label->font().pointSizeF(), kSheetPoints);
        QVERIFY2(label->contentsRect().width() >= textWidth(label, label->text()),
                 qPrintable(w->windowTitle() + QStringLiteral(": ") + label->text()));
    }
    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text().isEmpty() || !b->isVisibleTo(w)) continue;
        QVERIFY2(b->width() >= textWidth(b, b->text()),
                 qPrintable(w->windowTitle() + QStringLiteral(": ") + b->text()));
        QVERIFY2(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())),
                 qPrintable(w->windowTitle() + QStringLiteral(": ") + b->text()));
    }
}

} // namespace

class StyleSheetTest : public AppSuite {
    Q_OBJECT
    QTemporaryDir games;

private slots:
    void initTestCase() {
        useSampleFolder(games.path());
        QVERIFY(activateFrame());
        QVERIFY(openSampleSave(QStringLiteral("Quick Save")));
    }

    void theFormGrowsWithTheSheetsFont() {
        QCOMPARE(view()->fieldEdit(0)->font().pointSizeF(), kSheetPoints);
        expectWholeTexts(frame());
        // All six members' buttons lie inside the form and the window.
        for (int i = 0; i < 6; ++i) {
            const QRect inWindow(view()->partyButton(i)->mapTo(frame(), QPoint(0, 0)),
                                 view()->partyButton(i)->size());
            QVERIFY2(frame()->rect().contains(inWindow), qPrintable(view()->partyButton(i)->text()));
            QVERIFY(view()->partyButton(i)->width() >=
                    textWidth(view()->partyButton(i), view()->shownPartyCaption(i)));
        }
    }

    void eachDialogGrowsWithTheSheetsFont_data() {
        QTest::addColumn<QString>("button");
        for (const char* b : {"&Characteristics", "&Magical Abilities", "S&aving Throws", "&Thieving Skills",
                              "Pr&oficiencies", "Weapon &Proficiencies", "Party &Location", "Appea&rance"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void eachDialogGrowsWithTheSheetsFont() {
        QFETCH(QString, button);
        QVERIFY(activateFrame());
        bool checked = false;
        onNextModal([&](QWidget* modal) {
            expectWholeTexts(modal);
            checked = true;
            modal->close();
        });
        QTest::mouseClick(view()->commandButton(button), Qt::LeftButton);
        QVERIFY(modalHandled());
        QVERIFY(checked);
    }

    void thePickerGrowsWithTheSheetsFont() {
        QVERIFY(activateFrame());
        bool checked = false;
        onNextModal([&](QWidget* modal) {
            QVERIFY(qobject_cast<COpenSavedGameDlg*>(modal));
            expectWholeTexts(modal);
            checked = true;
            modal->close();
        });
        pressKey(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(checked);
    }
};

// The sheet is the user's, given as the program is started.
int main(int argc, char** argv) {
    wh::test::isolateSettings();
    QTemporaryDir sheetFolder;
    const QString sheet = sheetFolder.filePath(QStringLiteral("big.qss"));
    QFile out(sheet);
    if (!out.open(QIODevice::WriteOnly) || out.write("* { font-size: 14pt }\n") < 0) return 1;
    out.close();
    QByteArrayList args;
    for (int i = 0; i < argc; ++i)
        args << argv[i];
    args << "-stylesheet" << sheet.toLocal8Bit();
    std::vector<char*> raw;
    for (QByteArray& a : args)
        raw.push_back(a.data());
    int count = int(raw.size());
    raw.push_back(nullptr);
    wh::CWHEditApp app(count, raw.data());
    if (!app.initInstance()) return 1;
    StyleSheetTest suite;
    // Qt has taken its own options out; the test's are what is left.
    const int rc = QTest::qExec(&suite, count, raw.data());
    return app.exitInstance(rc);
}

#include "stylesheet_test.moc"
