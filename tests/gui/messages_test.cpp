// SPDX-License-Identifier: GPL-3.0-or-later
// The message box a failure shows: the described text as its text, and the
// path and the system's reason as the detail the user can unfold.
#include "ui/widgets/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace wh;

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void failureDetailIsTheBoxDetail() {
        struct Seen {
            QString text, detail, title;
        };
        const struct {
            std::string detail;
            QString shown;
        } cases[] = {
            {"/games/save/000000001-Caf\xc3\xa9/Wyrmhold.gam: No space left on device",
             QString::fromUtf8("/games/save/000000001-Caf\xc3\xa9/Wyrmhold.gam: No space left on device")},
            {"", QString()}, // a plain warning unfolds nothing
        };
        for (const auto& c : cases) {
            Seen seen;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen = {box->text(), box->detailedText(), box->windowTitle()};
                box->accept();
            });
            QtMessages messages;
            messages.warnWithDetail("Unable to open the file.", c.detail);
            QCOMPARE(seen.text, QStringLiteral("Unable to open the file."));
            QCOMPARE(seen.detail, c.shown);
            QCOMPARE(seen.title, QStringLiteral("Saveforge"));
        }
    }

    // The core's texts name files and folders in UTF-8 and characters in
    // the game's Latin-1; each shows as it reads.
    void aTextShowsItsNamesAsTheyRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("File Saved.") << QStringLiteral("File Saved.");
        QTest::newRow("a folder in UTF-8")
            << QByteArray("Discard the changes to \xC3\xA9lan \xE2\x9C\xA6 Run?")
            << QStringLiteral("Discard the changes to \u00E9lan \u2726 Run?");
        QTest::newRow("a character in Latin-1") << QByteArray("The record of \xC9lan cannot be read.")
                                                << QStringLiteral("The record of \u00C9lan cannot be read.");
        QTest::newRow("a byte at the end") << QByteArray("Caf\xE9") << QStringLiteral("Caf\u00E9");
        QTest::newRow("a cut sequence") << QByteArray("\xE2\x9C!") << QStringLiteral("\u00E2\u009C!");
        QTest::newRow("an overlong one") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF");
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x90\x89")
                                    << QString::fromUtf8("\xF0\x9F\x90\x89");
    }
    void aTextShowsItsNamesAsTheyRead() {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QCOMPARE(messageText(text.toStdString()), shown);
        QString seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->text() + QLatin1Char('|') + box->windowTitle();
            box->accept();
        });
        QtMessages messages;
        messages.warn(text.toStdString(), text.toStdString());
        QCOMPARE(seen, shown + QLatin1Char('|') + shown);
    }

    // A short box is still as wide as its title needs beside the frame's
    // buttons; Discard answers to a letter of its own.
    void aBoxShowsItsWholeTitleAndDiscardItsLetter_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("discard");
        QTest::newRow("File Saved.") << int(MsgButtons::Ok) << "Saveforge" << false;
        QTest::newRow("unsaved changes") << int(MsgButtons::SaveDiscardCancel) << "Saveforge" << true;
        QTest::newRow("a question with a long title")
            << int(MsgButtons::YesNoDefaultNo) << "Wyrmhold Game Editor: record length" << false;
    }
    void aBoxShowsItsWholeTitleAndDiscardItsLetter() {
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(bool, discard);

        int width = 0;
        QStringList letters;
        QString discardLetter;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            for (QAbstractButton* b : box->buttons()) {
                const QString letter = QKeySequence::mnemonic(b->text()).toString();
                if (!letter.isEmpty()) letters << letter;
                if (box->standardButton(b) == QMessageBox::Discard) discardLetter = letter;
            }
            box->done(0);
        });
        QtMessages messages;
        messages.show("File Saved.", title.toStdString(), MsgButtons(buttons), MsgIcon::Information);

        QVERIFY2(width >= titleRoom(title),
                 qPrintable(QStringLiteral("%1 px < %2 px").arg(width).arg(titleRoom(title))));
        // Centred on a bar with the buttons on one side (Qt's own, on Wayland), the title keeps clear of
        // them.
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(title) + 2 * kTitleButtonsRoom);
        QCOMPARE(discardLetter.isEmpty(), !discard);
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
