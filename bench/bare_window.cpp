// The start-up floor: a bare application that shows one widget and reports
// the milliseconds from main() to its first paint. With --label the widget
// holds one line of text, which is what loading the fonts costs.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
QElapsedTimer clockSinceMain;

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (done_) return;
        done_ = true;
        std::fprintf(stderr, "startup-ms %.2f\n", double(clockSinceMain.nsecsElapsed()) / 1e6);
        std::fflush(stderr);
    }

private:
    bool done_ = false;
};
} // namespace

int main(int argc, char** argv) {
    clockSinceMain.start();
    QApplication app(argc, argv);
    Bare w;
    if (argc > 1 && std::string(argv[1]) == "--label")
        (new QVBoxLayout(&w))->addWidget(new QLabel(QStringLiteral("Wyrmhold Game Editor"), &w));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
