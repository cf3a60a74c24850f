// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fakes.h"
#include "ui/widgets/CQuadButton.h"
#include "ui/widgets/QtMessages.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

using namespace wh;

namespace {

int countPixels(const QImage& img, const QRect& area, auto pred) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(img.pixelColor(x, y))) ++n;
    return n;
}

QImage look(CQuadButton* b) {
    return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ring is the only pure green a button ever draws.
bool hasRing(CQuadButton* b) {
    const QImage img = look(b);
    return countPixels(img, img.rect(), [](QColor c) { return c == QColor(0, 255, 0); }) > 0;
}

// Inside the raised edge: dark caption pixels that are not the ring's blue.
int blackCaptionPixels(CQuadButton* b) {
    const QImage img = look(b);
    return countPixels(img, img.rect().adjusted(3, 3, -3, -3),
                       [](QColor c) { return c.lightness() < 60 && c != QColor(0, 0, 128); });
}

// Inside the raised edge: the emboss, the only thing lighter than the face.
// Where fonts are drawn thinner (Windows) its white is blended at every pixel.
int whiteCaptionPixels(CQuadButton* b) {
    const QImage img = look(b);
    return countPixels(img, img.rect().adjusted(3, 3, -3, -3), [](QColor c) { return c.lightness() >= 224; });
}

} // namespace

class QuadButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> parent;
    std::vector<CQuadButton*> quads; // values 1..4
    QPushButton* plain = nullptr;    // a sibling that is not part of the group
    test::RecordingMessages recorder;

private slots:
    void init() {
        setAppMessages(&recorder);
        recorder.clear();
        parent = std::make_unique<QWidget>();
        quads.clear();
        for (int v = 1; v <= 4; ++v) {
            if (v == 3) plain = new QPushButton(QStringLiteral("Plain"), parent.get());
            auto* b = new CQuadButton(QStringLiteral("A%1").arg(v), parent.get());
            b->setGeometry(10 + (v - 1) * 60, 10, 55, 48);
            b->setValue(v);
            quads.push_back(b);
        }
        plain->setGeometry(10, 70, 80, 30);
        parent->resize(260, 110);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    }
    void cleanup() {
        parent.reset();
        setAppMessages(nullptr);
    }

    void clickMovesTheSelectionWithinTheGroup() {
        QVERIFY(!quads[0]->selected());
        QCOMPARE(quads[0]->selectedValue(), 0);

        QTest::mouseClick(quads[0], Qt::LeftButton);
        QVERIFY(hasRing(quads[0]));

        QTest::mouseClick(quads[2], Qt::LeftButton);
        QCOMPARE(quads[1]->selectedValue(), 3);
        QVERIFY(quads[2]->selected());
        QVERIFY(hasRing(quads[2]));
        QVERIFY(!quads[0]->selected());
        QVERIFY(!hasRing(quads[0]));

        // Clicking it again leaves it selected.
        QTest::mouseClick(quads[2], Qt::LeftButton);
        QCOMPARE(quads[0]->selectedValue(), 3);
    }

    void selectValueSetsExactlyTheMatchingButton() {
        QTest::mouseClick(quads[2], Qt::LeftButton);
        quads[0]->selectValue(2);
        QCOMPARE(quads[3]->selectedValue(), 2);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(hasRing(quads[size_t(i)]), i == 1);

        quads[3]->selectValue(0);
        QCOMPARE(quads[0]->selectedValue(), 0);
        for (CQuadButton* b : quads)
            QVERIFY(!hasRing(b));
    }

    void clickStillEmitsClickedWithTheNewChoice() {
        int seen = -1;
        connect(quads[1], &QPushButton::clicked, this, [&] { seen = quads[0]->selectedValue(); });
        QTest::mouseClick(quads[1], Qt::LeftButton);
        QCOMPARE(seen, 2);
    }

    // From the keyboard, the focused button is chosen as a click chooses it.
    void spaceAndEnterChooseTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("chooses");
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
    }
    void spaceAndEnterChooseTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(bool, chooses);
        QTest::mouseClick(quads[0], Qt::LeftButton);
        int clicks = 0, seen = -1;
        connect(quads[2], &QPushButton::clicked, this, [&] {
            ++clicks;
            seen = quads[0]->selectedValue();
        });
        parent->activateWindow();
        quads[2]->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(quads[2]->hasFocus());
        // A release whose press went elsewhere is no click.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(quads[0]->selectedValue(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(quads[0]->selectedValue(), chooses ? 3 : 1);
        QCOMPARE(hasRing(quads[2]), chooses);
        QCOMPARE(hasRing(quads[0]), !chooses);
        QCOMPARE(clicks, chooses ? 1 : 0);
        if (chooses) QCOMPARE(seen, 3);
    }

    void releaseOutsideTheButtonDoesNotSelect() {
        QTest::mousePress(quads[1], Qt::LeftButton);
        QTest::mouseRelease(quads[1], Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(!quads[1]->selected());

        QTest::mouseClick(quads[1], Qt::RightButton);
        QVERIFY(!quads[1]->selected());
    }

    void groupStopsAtTheParent() {
        QWidget other;
        auto* stranger = new CQuadButton(QStringLiteral("X"), &other);
        stranger->setValue(3);
        stranger->selectByValue(3);

        QTest::mouseClick(quads[0], Qt::LeftButton);
        quads[0]->selectValue(4);
        quads[0]->disableAll();
        QVERIFY(stranger->selected());
        QVERIFY(stranger->isEnabled());
        QVERIFY(plain->isEnabled());
        QCOMPARE(stranger->selectedValue(), 3);
    }

    void disabledButtonKeepsItsRingAndShowsAnEmbossedCaption() {
        QTest::mouseClick(quads[1], Qt::LeftButton);
        QVERIFY(blackCaptionPixels(quads[1]) > 0);

        quads[0]->disableAll();
        for (CQuadButton* b : quads)
            QVERIFY(!b->isEnabled());
        QCOMPARE(quads[0]->selectedValue(), 2);
        QVERIFY(hasRing(quads[1]));
        QCOMPARE(blackCaptionPixels(quads[1]), 0);
        QVERIFY(whiteCaptionPixels(quads[1]) > 0);

        // A disabled button takes no clicks.
        QTest::mouseClick(quads[3], Qt::LeftButton);
        QCOMPARE(quads[0]->selectedValue(), 2);

        quads[2]->enableAll();
        for (CQuadButton* b : quads)
            QVERIFY(b->isEnabled());
        QTest::mouseClick(quads[3], Qt::LeftButton);
        QCOMPARE(quads[0]->selectedValue(), 4);
    }

    // A dark theme's light text colour would vanish on the fixed light face.
    void theCaptionStaysDarkOnTheLightFaceUnderADarkTheme() {
        QPalette dark = quads[0]->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            dark.setColor(g, QPalette::Window, QColor(40, 40, 40));
            dark.setColor(g, QPalette::Button, QColor(50, 50, 50));
            dark.setColor(g, QPalette::WindowText, QColor(230, 230, 230));
            dark.setColor(g, QPalette::ButtonText, QColor(230, 230, 230));
            dark.setColor(g, QPalette::Dark, QColor(20, 20, 20));
        }
        parent->setPalette(dark);
        quads[1]->setFocus();
        QTRY_VERIFY(quads[1]->hasFocus());
        for (CQuadButton* b : {quads[0], quads[1]}) {
            const QImage img = look(b);
            const QRect inner = img.rect().adjusted(3, 3, -3, -3);
            // Caption pixels are far darker than the face; none is the theme's light text.
            QVERIFY(blackCaptionPixels(b) > 0);
            QCOMPARE(countPixels(img, inner, [](QColor c) { return c.lightness() > 200 && c != Qt::white; }),
                     0);
        }
    }

    void paintWithoutASurfaceIsReported() {
        // Outside the paint cycle a painter cannot begin on the widget.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QWidget::paintEngine.*"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin.*"));
        QPaintEvent stray(quads[0]->rect());
        QCoreApplication::sendEvent(quads[0], &stray);
        QCOMPARE(recorder.shown.size(), size_t(1));
        QCOMPARE(recorder.shown[0].text, std::string("Owner draw button failed."));
        QCOMPARE(recorder.shown[0].title, std::string("Saveforge"));
        QVERIFY(recorder.shown[0].buttons == MsgButtons::Ok);
        QVERIFY(recorder.shown[0].icon == MsgIcon::Warning);
    }
};

QTEST_MAIN(QuadButtonTest)
#include "quadbutton_test.moc"
