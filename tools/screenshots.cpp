// Renders every tab and the about window to PNG files, for the README and for checking that no
// text clips. Usage: sarvint_screenshots OUTPUT_FOLDER
#include "app/about_window.h"
#include "app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {
void save(QWidget *window, const QString &path) {
    window->grab().save(path);
}

// Chooses an item; an index past the end picks the last item.
void choose(QWidget *root, const char *name, int index) {
    if (auto *list = root->findChild<QComboBox *>(QString::fromLatin1(name)))
        list->setCurrentIndex(std::min(index, list->count() - 1));
}

void press(QWidget *root, const char *name) {
    if (auto *button = root->findChild<QAbstractButton *>(QString::fromLatin1(name))) button->click();
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    auto form = startUp();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return 1;
    auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    if (!pages) return 1;
    const char *tabs[] = {"tab1-apache3", "tab2-crib", "tab3-saps2", "tab4-child-glasgow"};
    for (int i = 0; i < 4; ++i) {
        pages->setCurrentIndex(i);
        QTest::qWait(50);
        save(form.get(), out.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(tabs[i]))));
    }

    // A typed value and its tip. The tip is a window of its own, so this one is taken from the
    // screen.
    pages->setCurrentIndex(0);
    if (auto *pulse = form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
        pulse->setFocus();
        QTest::keyClicks(pulse, QStringLiteral("45 130"));
        QTest::qWait(100);
        const QRect area = form->frameGeometry();
        form->screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(out.filePath(QStringLiteral("tab1-apache3-typed-value.png")));
        QTest::keyClick(pulse, Qt::Key_Escape);
    }

    // A few results, to see that the longest texts fit their labels.
    pages->setCurrentIndex(0);
    for (int n = 1; n <= 23; ++n)
        choose(form.get(), QStringLiteral("ComboBox%1").arg(n).toLatin1().constData(), 1);
    if (auto *diagnoses = form->findChild<QListWidget *>(QStringLiteral("ListBox1")))
        diagnoses->setCurrentRow(1);
    press(form.get(), "BitBtn1");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab1-apache3-result.png")));

    pages->setCurrentIndex(1);
    for (int n = 24; n <= 29; ++n)
        choose(form.get(), QStringLiteral("ComboBox%1").arg(n).toLatin1().constData(), 99);
    press(form.get(), "BitBtn3");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab2-crib-alarm.png")));
    press(form.get(), "RadioButton4");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab2-apgar.png")));

    pages->setCurrentIndex(2);
    for (int n = 46; n <= 51; ++n)
        choose(form.get(), QStringLiteral("ComboBox%1").arg(n).toLatin1().constData(), 1);
    press(form.get(), "BitBtn7");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab3-saps2-result.png")));
    press(form.get(), "RadioButton6");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab3-glasgow-only.png")));

    pages->setCurrentIndex(3);
    press(form.get(), "RadioButton8");
    QTest::qWait(50);
    save(form.get(), out.filePath(QStringLiteral("tab4-child-glasgow-infant.png")));

    pages->setCurrentIndex(0);
    press(form.get(), "SpeedButton1");
    auto *about = form->findChild<QWidget *>(QStringLiteral("Form3"));
    if (!about || !QTest::qWaitForWindowExposed(about)) return 1;
    QTest::qWait(50);
    save(about, out.filePath(QStringLiteral("about.png")));
    return 0;
}
