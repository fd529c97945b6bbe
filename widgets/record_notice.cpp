#include "widgets/record_notice.h"

#include "widgets/announcer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QWidget>

namespace notice {

namespace {

QString title(QWidget *parent) {
    const QWidget *window = parent ? parent->window() : nullptr;
    return window && !window->windowTitle().isEmpty() ? window->windowTitle()
                                                      : QCoreApplication::applicationName();
}

QScreen *screenOf(QWidget *parent) {
    QScreen *screen = parent ? parent->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Breaks a word wider than width between its characters (never inside one a reader sees as one).
QStringList brokenWord(const QString &word, const QFontMetrics &metrics, int width) {
    QStringList pieces;
    QString piece;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    while (graphemes.toNextBoundary() >= 0) {
        const qsizetype end = graphemes.position();
        const QString next = word.mid(start, end - start);
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + next) > width) {
            pieces << piece;
            piece.clear();
        }
        piece += next;
        start = end;
    }
    if (!piece.isEmpty()) pieces << piece;
    return pieces;
}

// Right after the file dialog closes, its window is given back to the program's window: the box
// opens once that is done, so that a screen reader, which takes the window changes in turn, reads
// the box as it opens rather than only its button.
void waitForTheWindow(QWidget *parent) {
    QWidget *window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible()) return;
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 300) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
}

int prepare(QMessageBox &box, QWidget *parent, const QString &text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(fitted(text, parent));
    waitForTheWindow(parent);
    return box.exec();
}

} // namespace

QString fitted(const QString &text, QWidget *parent) {
    const QScreen *screen = screenOf(parent);
    if (!screen) return text;
    // The box adds its icon and margins to the text; half the screen, and never more than Qt's
    // own widest box, leaves room for them on a screen of 640 pixels.
    const int width = qMax(120, qMin(screen->availableGeometry().width() / 2, 500));
    const QFontMetrics metrics(QMessageBox().font());
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        QStringList words;
        for (const QString &word : line.split(u' '))
            words << (metrics.horizontalAdvance(word) > width ? brokenWord(word, metrics, width).join(u'\n')
                                                              : word);
        lines << words.join(u' ');
    }
    return lines.join(u'\n');
}

void warn(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Warning, title(parent), QString(), QMessageBox::Ok, parent);
    prepare(box, parent, text);
}

void told(QWidget *parent, const QString &text) {
    if (!parent) return;
    // Beside the control that has the focus once the file dialog has gone.
    QWidget *focus = parent->window()->focusWidget();
    announceChange(focus ? focus : parent, text);
}

bool ask(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Question, title(parent), QString(), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return prepare(box, parent, text) == QMessageBox::Yes;
}

bool offer(QWidget *parent, const QString &text, const QString &button) {
    QMessageBox box(QMessageBox::Warning, title(parent), QString(), QMessageBox::Cancel, parent);
    QPushButton *act = box.addButton(button, QMessageBox::AcceptRole);
    box.setDefaultButton(act);
    prepare(box, parent, text);
    return box.clickedButton() == act;
}

} // namespace notice
