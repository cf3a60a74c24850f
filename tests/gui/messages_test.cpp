// The message box a failure shows: the described text as its text, and the
// path and the system's reason as the detail the user can unfold.
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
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
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
