// Starts as the program does and ends the process as soon as the main window's first frame is
// painted, so that a whole-process counter (callgrind, /usr/bin/time) sees start-up alone.
// With --floor it shows the yardstick instead: a window of the same size with one label. Built
// as sarvint_startup_floor, it is that yardstick alone, linking Qt Widgets and nothing of ours,
// so that the libraries the program links are counted on the program's side only.
#ifndef SARVINT_FLOOR_ONLY
#include "app/startup.h"
#endif

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// The first paint event of any widget of the window ends the run once the event loop is back:
// the rest of that frame is painted in the same pass, so the whole frame is drawn by then.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(const QWidget *window) : window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_) {
            seen_ = true;
            // Leaving without tearing the window down: closing is not part of starting.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    const QWidget *window_;
    bool seen_ = false;
};
} // namespace

int main(int argc, char *argv[]) {
#ifdef SARVINT_FLOOR_ONLY
    const bool floor = true;
#else
    const bool floor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
#endif
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (floor) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(687, 467);
        window->setWindowTitle(QStringLiteral("объективизация состояния больного."));
        auto *label = new QLabel(QStringLiteral("объективизация состояния больного."), window.get());
        label->move(8, 8);
    } else {
#ifndef SARVINT_FLOOR_ONLY
        window = startUp();
#endif
    }
    FirstFrame watcher(window.get());
    app.installEventFilter(&watcher);
    window->show();
    return app.exec();
}
