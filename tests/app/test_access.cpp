// The whole program as a keyboard alone and a screen reader reach it: the tool-bar keys, tab
// switching from any control, radio controls checked by an assistive tool's toggle action on
// every tab, and a label that tells each list from its neighbours.
#include "app/about_window.h"
#include "app/platform/desktop_shell.h"
#include "app/startup.h"
#include "pages/score_page.h"
#include "scores/registry.h"
#include "support/app/program.h"
#include "support/user_actions.h"
#include "support/working_folder.h"
#include "widgets/announcer.h"
#include "widgets/bevel_panel.h"
#include "widgets/glyph_button.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <utility>
#include <string>

using namespace Qt::StringLiterals;
using ui::control;

namespace {
using ui::shownMainWindow;
using ui::tabsOf;

// The result labels of every tab, whose texts a session ends with.
const QStringList kResultLabels = {u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s};

// A key pressed where the focus is, as a person presses it.
void press(QKeyCombination keys) {
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
}

// One session of a tab, in steps: "tab:N" shows tab N (0-3); "list:ComboBox1=2" chooses an
// item; "lists:APACHE-III=1" chooses item 1 in every list of the score; "row:ListBox2=0" clicks
// a row; "radio:RadioButton2" and "item:RadioGroup1=3" check a radio control; "press:BitBtn1"
// presses a button. With assist, radio controls are checked by the toggle action and buttons by
// the press action of their accessible interface; otherwise with the mouse. Returns the texts of
// the result labels afterwards, or the first failure.
QStringList play(MainWindow *form, const QStringList &steps, bool assist) {
    QStringList asked;
    for (const QString &step : steps) {
        const QString what = step.section(u':', 0, 0);
        const QString name = step.section(u':', 1).section(u'=', 0, 0);
        const int value = step.section(u'=', 1).toInt();
        const QByteArray latin = name.toLatin1();
        const bool named = what != u"tab"_s && what != u"lists"_s;
        QWidget *target = named ? control<QWidget>(form, latin.constData()) : nullptr;
        if (named && !target) return {u"no control "_s + name};
        bool ok = true;
        if (what == u"tab"_s) {
            tabsOf(form)->setCurrentIndex(name.toInt());
        } else if (what == u"lists"_s) {
            // Every list of a score, by its page's controls.
            const std::string score = name.toStdString();
            const registry::Score *entry = registry::score(score);
            const auto *page =
                entry ? qobject_cast<ScorePage *>(tabsOf(form)->widget(int(entry->tab))) : nullptr;
            if (!page) return {u"no page of "_s + name};
            for (QWidget *input : page->controls(score).inputs)
                ok = ok && ui::choose(qobject_cast<QComboBox *>(input), value);
        } else if (what == u"list"_s) {
            ok = ui::choose(qobject_cast<QComboBox *>(target), value);
        } else if (what == u"row"_s) {
            auto *list = qobject_cast<QListWidget *>(target);
            const QRect row = list->visualItemRect(list->item(value));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            ok = list->selectedItems().value(0) == list->item(value);
        } else if (what == u"radio"_s || what == u"item"_s) {
            QWidget *button = target;
            if (what == u"item"_s) {
                const auto items = qobject_cast<RadioGroup *>(target)->buttons();
                if (value >= items.size()) return {u"no item "_s + step};
                button = items.at(value);
            }
            if (assist)
                asked << ui::answering([&ok, button] { ok = ui::assist(button, ui::Assist::Toggle); });
            else
                asked << ui::click(button);
        } else if (what == u"press"_s) {
            if (assist)
                asked << ui::answering([&ok, target] { ok = ui::assist(target, ui::Assist::Press); });
            else
                asked << ui::click(target);
        } else {
            return {u"unknown step "_s + step};
        }
        if (!ok) return {u"failed: "_s + step};
    }
    QStringList results = asked;
    for (const QString &label : kResultLabels)
        results << control<ResultLabel>(form, qPrintable(label))->text();
    return results;
}

// A control, or a container of several, and where it stands in its parent.
struct Block {
    QWidget *widget;
    QRect rect;
};

// Blocks in the order a reader of the screen takes them: column by column where a gap runs from top
// to bottom between them, otherwise row by row where one runs from side to side, each column and row
// in the same way inside; blocks that overlap both ways top to bottom, then left to right. Blocks
// that touch by a pixel or two, as the form's groups do, still stand apart.
QList<Block> inReadingOrder(QList<Block> blocks) {
    if (blocks.size() < 2) return blocks;
    constexpr int kTouch = 2;
    for (const bool columns : {true, false}) {
        const auto start = [columns](const QRect &r) { return columns ? r.left() : r.top(); };
        const auto end = [columns](const QRect &r) { return columns ? r.left() + r.width() : r.top() + r.height(); };
        std::stable_sort(blocks.begin(), blocks.end(),
                         [&start](const Block &a, const Block &b) { return start(a.rect) < start(b.rect); });
        QList<QList<Block>> parts{{}};
        int reach = std::numeric_limits<int>::min();
        for (const Block &block : std::as_const(blocks)) {
            if (!parts.back().isEmpty() && start(block.rect) >= reach - kTouch) parts.append(QList<Block>{});
            parts.back() << block;
            reach = std::max(reach, end(block.rect));
        }
        if (parts.size() < 2) continue;
        QList<Block> ordered;
        for (const QList<Block> &part : std::as_const(parts))
            ordered << inReadingOrder(part);
        return ordered;
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block &a, const Block &b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    return blocks;
}

// The controls in the reading order of the screen, where the controls of one container (a group,
// a panel) are read together, in their own reading order.
QList<QWidget *> inReadingOrder(QWidget *container, const QList<QWidget *> &controls) {
    QList<Block> blocks;
    for (QWidget *control : controls) {
        QWidget *branch = control;
        while (branch->parentWidget() != container)
            branch = branch->parentWidget();
        if (std::none_of(blocks.begin(), blocks.end(), [branch](const Block &b) { return b.widget == branch; }))
            blocks << Block{branch, branch->geometry()};
    }
    QList<QWidget *> ordered;
    for (const Block &block : inReadingOrder(blocks)) {
        if (controls.contains(block.widget)) {
            ordered << block.widget;
            continue;
        }
        QList<QWidget *> inside;
        for (QWidget *control : controls)
            if (block.widget->isAncestorOf(control)) inside << control;
        ordered << inReadingOrder(block.widget, inside);
    }
    return ordered;
}

QStringList namesOf(const QList<QWidget *> &widgets) {
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}
} // namespace

class AccessTest : public QObject {
    Q_OBJECT
    ui::StandInShell standIn_;
    ui::ShellStandIn &shell_ = *standIn_;

private Q_SLOTS:

    // F1 is help, Ctrl+F1 the about window, Ctrl+M minimises, Ctrl+Q ends: also while a list
    // of a tab has the focus.
    void toolBarCommandsTakeTheirKeys_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("command");
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << u"help"_s;
        QTest::newRow("Ctrl+F1") << (Qt::CTRL | Qt::Key_F1) << u"about"_s;
        QTest::newRow("Ctrl+M") << (Qt::CTRL | Qt::Key_M) << u"minimise"_s;
        QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << u"exit"_s;
    }
    void toolBarCommandsTakeTheirKeys() {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, command);
        const ui::InFolder folder;
        QFile help(QDir(folder.path()).absoluteFilePath(u"sarvint.hlp"_s));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        shell_.documents.clear();
        auto form = shownMainWindow();
        QVERIFY(form);
        control<QWidget>(form.get(), "ComboBox5")->setFocus();
        QAccessible::setActive(true);
        press(keys);
        auto *about = control<AboutWindow>(form.get(), "Form3");
        QTRY_COMPARE(shell_.documents, command == u"help"_s ? QStringList{help.fileName()} : QStringList{});
        // What opens outside the window is told to a screen reader.
        const QString announced = shownAnnouncement(form.get());
        QAccessible::setActive(false);
        QCOMPARE(announced, command == u"help"_s ? u"Открывается справочник: sarvint.hlp"_s : QString());
        QTRY_COMPARE(about->isVisible(), command == u"about"_s);
        QTRY_COMPARE(bool(form->windowState() & Qt::WindowMinimized), command == u"minimise"_s);
        QTRY_COMPARE(form->isVisible(), command != u"exit"_s);
    }

    // The about window's button takes Enter as well as Space; Esc closes the window.
    void aboutButtonTakesEnter_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Enter") << QKeyCombination(Qt::Key_Return);
        QTest::newRow("keypad Enter") << (Qt::KeypadModifier | Qt::Key_Enter);
        QTest::newRow("Space") << QKeyCombination(Qt::Key_Space);
    }
    void aboutButtonTakesEnter() {
        QFETCH(QKeyCombination, keys);
        auto form = shownMainWindow();
        QVERIFY(form);
        auto *about = control<AboutWindow>(form.get(), "Form3");
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        auto *ok = control<QWidget>(about, "Button1");
        QTest::keyClick(ok, keys.key(), keys.keyboardModifiers());
        QTRY_VERIFY(!about->isVisible());
    }

    // Ctrl+Tab and Ctrl+PgDown step on, Ctrl+Shift+Tab and Ctrl+PgUp back, round the ends,
    // whatever has the focus; the focus goes into the new tab.
    void tabsSwitchFromAnyControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a list") << u"ComboBox1"_s;
        QTest::newRow("the diagnosis list") << u"ListBox1"_s;
        QTest::newRow("a radio button") << u"RadioButton1"_s;
        QTest::newRow("Расчет") << u"BitBtn1"_s;
        QTest::newRow("the tab bar") << QString();
    }
    void tabsSwitchFromAnyControl() {
        QFETCH(QString, focus);
        auto form = shownMainWindow();
        QVERIFY(form);
        QTabWidget *tabs = tabsOf(form.get());
        if (focus.isEmpty())
            tabs->tabBar()->setFocus();
        else
            control<QWidget>(form.get(), focus.toLatin1().constData())->setFocus();
        QVERIFY(QApplication::focusWidget());
        // Once round every tab forwards and once backwards, whatever their number; each way's
        // two keys take turns.
        const int count = tabs->count();
        QCOMPARE(qsizetype(count), qsizetype(registry::kTabCount));
        QList<std::pair<QKeyCombination, int>> steps;
        for (int i = 1; i <= count; ++i)
            steps.append({i % 2 ? Qt::CTRL | Qt::Key_Tab : Qt::CTRL | Qt::Key_PageDown, i % count});
        const QKeyCombination back[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
                                        Qt::CTRL | Qt::Key_PageUp};
        for (int i = 1; i <= count; ++i)
            steps.append({back[(i - 1) % 3], (count - i) % count});
        for (const auto &[keys, index] : steps) {
            press(keys);
            QCOMPARE(tabs->currentIndex(), index);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(focused == tabs->tabBar() || tabs->currentWidget()->isAncestorOf(focused),
                     qPrintable(focused->objectName()));
        }
    }

    // Tab and Shift+Tab, from the tab bar round to it again, through every mode of every tab:
    // each control that takes the focus is shown and is what a person sees at its place, not a
    // control covered by a panel laid over it. Both ways reach the same controls, in the order of
    // the screen: the mode first, then the inputs as the screen reads (column by column), then
    // «Расчет», the result and «Сброс».
    void focusStaysOnWhatIsSeen_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("mode");  // radio buttons clicked, in order
        QTest::addColumn<QStringList>("first"); // the mode's controls, which come before the inputs
        const QStringList crib{u"RadioButton3"_s, u"RadioButton4"_s, u"RadioButtonMinute1"_s,
                               u"RadioButtonMinute5"_s, u"RadioButtonMinute10"_s};
        const QStringList saps{u"RadioButton5"_s, u"RadioButton6"_s};
        QTest::newRow("APACHE-III, non-operative") << 0 << QStringList{} << QStringList{};
        QTest::newRow("APACHE-III, operative") << 0 << QStringList{u"RadioButton2"_s} << QStringList{};
        QTest::newRow("CRIB") << 1 << QStringList{} << crib;
        QTest::newRow("APGAR") << 1 << QStringList{u"RadioButton4"_s} << crib;
        QTest::newRow("CRIB after APGAR") << 1 << QStringList{u"RadioButton4"_s, u"RadioButton3"_s} << crib;
        QTest::newRow("SAPS II") << 2 << QStringList{} << saps;
        QTest::newRow("Glasgow alone") << 2 << QStringList{u"RadioButton6"_s} << saps;
        QTest::newRow("children, older than a year") << 3 << QStringList{} << QStringList{};
        QTest::newRow("children, infant") << 3 << QStringList{u"RadioButton8"_s} << QStringList{};
        QTest::newRow("children, infant back to older, under two")
            << 3 << QStringList{u"RadioButton8"_s, u"RadioButton7"_s, u"RadioButton11"_s} << QStringList{};
        // A tab of one mode only, as it starts.
        for (std::size_t tab = 4; tab < registry::kTabCount; ++tab)
            QTest::newRow(QByteArray("tab ").append(QByteArray::number(tab + 1)).constData())
                << int(tab) << QStringList{} << QStringList{};
    }
    void focusStaysOnWhatIsSeen() {
        QFETCH(int, tab);
        QFETCH(QStringList, mode);
        QFETCH(QStringList, first);
        auto form = shownMainWindow();
        QVERIFY(form);
        QTabWidget *tabs = tabsOf(form.get());
        tabs->setCurrentIndex(tab);
        QTest::qWait(20); // a tab built when first shown is laid out by then
        for (const QString &name : mode)
            QVERIFY(ui::click(control<QWidget>(form.get(), name.toLatin1().constData())).isEmpty());
        const auto seen = [&form](QWidget *focus) {
            if (!focus->isVisible() || !focus->isEnabled()) return false;
            const QPoint centre = form->mapFromGlobal(focus->mapToGlobal(focus->rect().center()));
            QWidget *top = form->childAt(centre);
            return top == focus || focus->isAncestorOf(top);
        };
        QHash<Qt::Key, QStringList> reached;
        QList<QWidget *> walk; // Tab's way
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            tabs->tabBar()->setFocus();
            for (int step = 0; step < 100; ++step) {
                press(key == Qt::Key_Tab ? QKeyCombination(Qt::Key_Tab) : (Qt::SHIFT | Qt::Key_Backtab));
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                if (focus == tabs->tabBar()) break;
                const QWidget *under = form->childAt(form->mapFromGlobal(focus->mapToGlobal(focus->rect().center())));
                const QString where = under ? under->objectName() + u' ' + QString::fromLatin1(under->metaObject()->className())
                                            : u"nothing"_s;
                QVERIFY2(seen(focus), qPrintable(u"unseen focus: "_s + focus->objectName() + u" under "_s + where + u" at "_s + QString::number(focus->x()) + u","_s + QString::number(focus->y()) + u" "_s + QString::number(focus->width()) + u"x"_s + QString::number(focus->height())));
                reached[key] << focus->objectName();
                if (key == Qt::Key_Tab) walk << focus;
            }
            QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
        }
        QStringList back = reached[Qt::Key_Backtab];
        std::reverse(back.begin(), back.end());
        QVERIFY(!reached[Qt::Key_Tab].isEmpty());
        QCOMPARE(back, reached[Qt::Key_Tab]);

        // The mode, the inputs in the screen's order, then «Расчет», the result and «Сброс».
        qsizetype inputs = 0;
        while (inputs < walk.size() && first.contains(walk[inputs]->objectName()))
            ++inputs;
        const auto isButton = [](const QWidget *widget, GlyphButton::Kind kind) {
            const auto *button = qobject_cast<const GlyphButton *>(widget);
            return button && button->kind() == kind;
        };
        const auto calculate = std::find_if(walk.begin() + inputs, walk.end(), [&isButton](const QWidget *w) {
            return isButton(w, GlyphButton::Kind::Calculate);
        });
        QVERIFY2(calculate != walk.end(), qPrintable(namesOf(walk).join(u' ')));
        const QList<QWidget *> screen(walk.begin() + inputs, calculate);
        QList<QWidget *> last(calculate, walk.end());
        QVERIFY2(last.size() >= 3 && isButton(last.back(), GlyphButton::Kind::Reset) &&
                     std::all_of(last.begin() + 1, last.end() - 1,
                                 [](const QWidget *w) { return qobject_cast<const ResultLabel *>(w); }),
                 qPrintable(u"after the inputs: "_s + namesOf(last).join(u' ')));
        for (QWidget *widget : walk.mid(inputs))
            QVERIFY2(!first.contains(widget->objectName()), qPrintable(u"a mode control among the inputs: "_s + widget->objectName()));
        QCOMPARE(namesOf(screen), namesOf(inReadingOrder(tabs->currentWidget(), screen)));
    }

    // What changes without a word from the focus is told to a screen reader, once: a reset, a
    // result gone out of date.
    void silentChangesAreTold_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("said");
        const QString reset = u"Сброшено: значения и результат в начальном виде"_s;
        const QString outdated = ResultLabel::outdatedNote();
        QTest::newRow("APACHE-III reset") << QStringList{u"tab:0"_s, u"press:BitBtn2"_s} << reset;
        QTest::newRow("CRIB reset") << QStringList{u"tab:1"_s, u"press:BitBtn4"_s} << reset;
        QTest::newRow("APGAR reset") << QStringList{u"tab:1"_s, u"radio:RadioButton4"_s, u"press:BitBtn6"_s}
                                     << reset;
        QTest::newRow("SAPS II reset") << QStringList{u"tab:2"_s, u"press:BitBtn8"_s} << reset;
        QTest::newRow("Glasgow reset")
            << QStringList{u"tab:2"_s, u"radio:RadioButton6"_s, u"press:BitBtn10"_s} << reset;
        QTest::newRow("children's reset") << QStringList{u"tab:3"_s, u"press:BitBtn12"_s} << reset;
        QTest::newRow("CRIB result outdated")
            << QStringList{u"tab:1"_s, u"press:BitBtn3"_s, u"list:ComboBox24=1"_s} << outdated;
        QTest::newRow("SAPS II result outdated")
            << QStringList{u"tab:2"_s, u"lists:SAPS II=1"_s, u"press:BitBtn7"_s, u"list:ComboBox49=2"_s}
            << outdated;
        QTest::newRow("a choice after a reset says nothing")
            << QStringList{u"tab:1"_s, u"press:BitBtn3"_s, u"press:BitBtn4"_s, u"list:ComboBox24=1"_s}
            << QString();
    }
    void silentChangesAreTold() {
        QFETCH(QStringList, steps);
        QFETCH(QString, said);
        auto form = shownMainWindow();
        QVERIFY(form);
        QAccessible::setActive(true);
        const QStringList before = steps.mid(0, steps.size() - 1);
        play(form.get(), before, false);
        if (QWidget *shown = form->findChild<QWidget *>(u"Announcement"_s)) shown->hide();
        play(form.get(), {steps.back()}, false);
        const QString announced = shownAnnouncement(form.get());
        QAccessible::setActive(false);
        QCOMPARE(announced, said);
    }

    // The SAPS II result is read with its Glasgow total, and a copied protocol is told; each page
    // is named by its tab for the reader that enters it.
    void sapsResultIsReadWhole() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QTabWidget *tabs = tabsOf(form.get());
        for (int tab = 0; tab < tabs->count(); ++tab)
            QCOMPARE(tabs->widget(tab)->accessibleName(), tabs->tabText(tab).trimmed());
        QAccessible::setActive(true);
        QCOMPARE(play(form.get(), {u"tab:2"_s, u"lists:SAPS II=1"_s, u"press:BitBtn7"_s}, false).size(),
                 kResultLabels.size());
        auto *saps = control<ResultLabel>(form.get(), "Label3");
        auto *glasgow = control<ResultLabel>(form.get(), "Label5");
        const QString spoken = saps->accessibleName();
        auto *copy = form->findChild<QAction *>(u"ActionCopyProtocol"_s);
        QVERIFY(copy);
        copy->trigger();
        const QString copied = shownAnnouncement(form.get());
        QAccessible::setActive(false);
        QCOMPARE(spoken, saps->text() + u"; "_s + glasgow->text());
        QVERIFY(saps->hasFocus());
        // Labelled, by an empty label: a reader entering the tab does not read it as loose text
        // besides reading it as the focus.
        QCOMPARE(ui::labelledBy(saps), QStringList{QString()});
        QCOMPARE(copied, u"Протокол скопирован"_s);
        // A new caption is read as it is written.
        QVERIFY(ui::click(control<QWidget>(form.get(), "BitBtn8")).isEmpty());
        QCOMPARE(saps->accessibleName(), QString());
    }

    // After a question's OK the keyboard is at the input it asked for, in the order of checking,
    // not of the screen; where the question is of no list, at "Расчет" as before.
    void questionLeavesTheFocusOnItsInput_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focus");
        QTest::newRow("APACHE-III, the pulse")
            << QStringList{u"tab:0"_s, u"press:BitBtn1"_s} << u"ComboBox1"_s;
        QTest::newRow("APACHE-III, oxygenation: the first of its two") << QStringList{u"tab:0"_s,
                                                                                      u"list:ComboBox1=1"_s,
                                                                                      u"list:ComboBox2=1"_s,
                                                                                      u"list:ComboBox3=1"_s,
                                                                                      u"list:ComboBox4=1"_s,
                                                                                      u"press:BitBtn1"_s}
                                                                       << u"ComboBox5"_s;
        QTest::newRow("APACHE-III, the diagnosis")
            << QStringList{u"tab:0"_s, u"lists:APACHE-III=1"_s, u"press:BitBtn1"_s} << u"ListBox1"_s;
        QTest::newRow("APACHE-III, a heading for a diagnosis, operative")
            << QStringList{u"tab:0"_s, u"lists:APACHE-III=1"_s, u"radio:RadioButton2"_s, u"row:ListBox2=0"_s,
                           u"press:BitBtn1"_s}
            << u"ListBox2"_s;
        QTest::newRow("children's motor response: no list asks it")
            << QStringList{u"tab:3"_s, u"item:RadioGroup1=0"_s, u"press:BitBtn11"_s} << u"BitBtn11"_s;
        QTest::newRow("APGAR, muscle tone before breathing")
            << QStringList{u"tab:1"_s, u"radio:RadioButton4"_s, u"list:ComboBox30=1"_s, u"press:BitBtn5"_s}
            << u"ComboBox32"_s;
        QTest::newRow("SAPS II, the type of admission")
            << QStringList{u"tab:2"_s, u"press:BitBtn7"_s} << u"ComboBox46"_s;
    }
    void questionLeavesTheFocusOnItsInput() {
        QFETCH(QStringList, steps);
        QFETCH(QString, focus);
        auto form = shownMainWindow();
        QVERIFY(form);
        const QStringList after = play(form.get(), steps, false);
        QCOMPARE(after.size(), kResultLabels.size() + 1); // one question asked
        // The window's own focus: it is given back to the window once the message has gone.
        QTRY_VERIFY(form->focusWidget());
        QCOMPARE(form->focusWidget()->objectName(), focus);
    }

    // Each tab played twice from its start: with the mouse, and by an assistive tool that
    // checks the radio controls with their toggle action and presses the buttons. The scores
    // must agree, and the session must have written a result.
    void assistiveToolGetsTheSameScores_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("result");
        const QStringList apache = {u"lists:APACHE-III=1"_s};
        QTest::newRow("APACHE-III, operative")
            << (apache + QStringList{u"radio:RadioButton2"_s, u"row:ListBox2=1"_s, u"press:BitBtn1"_s})
            << u"Label1"_s << u"равна"_s;
        QTest::newRow("APACHE-III, back to non-operative")
            << (apache + QStringList{u"radio:RadioButton2"_s, u"radio:RadioButton1"_s, u"row:ListBox1=2"_s,
                                     u"press:BitBtn1"_s})
            << u"Label1"_s << u"равна"_s;
        QTest::newRow("CRIB") << QStringList{u"tab:1"_s, u"list:ComboBox24=2"_s, u"press:BitBtn3"_s}
                              << u"Label2"_s << u"CRIB равен"_s;
        QTest::newRow("APGAR") << QStringList{u"tab:1"_s,
                                              u"radio:RadioButton4"_s,
                                              u"list:ComboBox30=3"_s,
                                              u"list:ComboBox31=2"_s,
                                              u"list:ComboBox32=3"_s,
                                              u"list:ComboBox33=1"_s,
                                              u"list:ComboBox34=3"_s,
                                              u"press:BitBtn5"_s}
                               << u"Label2"_s << u"АПГАР в баллах равна 7"_s;
        QTest::newRow("APGAR, back to CRIB")
            << QStringList{u"tab:1"_s, u"radio:RadioButton4"_s, u"radio:RadioButton3"_s, u"press:BitBtn3"_s}
            << u"Label2"_s << u"CRIB равен"_s;
        QTest::newRow("SAPS II") << QStringList{u"tab:2"_s,
                                                u"list:ComboBox46=1"_s,
                                                u"list:ComboBox47=1"_s,
                                                u"list:ComboBox48=1"_s,
                                                u"list:ComboBox49=1"_s,
                                                u"list:ComboBox50=1"_s,
                                                u"list:ComboBox51=1"_s,
                                                u"press:BitBtn7"_s}
                                 << u"Label3"_s << u"SAPS-II равна"_s;
        QTest::newRow("Glasgow only, back to SAPS II") << QStringList{u"tab:2"_s,
                                                                      u"radio:RadioButton6"_s,
                                                                      u"radio:RadioButton5"_s,
                                                                      u"list:ComboBox46=2"_s,
                                                                      u"list:ComboBox47=1"_s,
                                                                      u"list:ComboBox48=1"_s,
                                                                      u"list:ComboBox49=1"_s,
                                                                      u"list:ComboBox50=1"_s,
                                                                      u"list:ComboBox51=1"_s,
                                                                      u"press:BitBtn7"_s}
                                                       << u"Label3"_s << u"SAPS-II равна"_s;
        QTest::newRow("Glasgow only") << QStringList{u"tab:2"_s,
                                                     u"radio:RadioButton6"_s,
                                                     u"list:ComboBox49=1"_s,
                                                     u"list:ComboBox50=1"_s,
                                                     u"list:ComboBox51=1"_s,
                                                     u"press:BitBtn9"_s}
                                      << u"Label5"_s << u"Глазго: 15"_s;
        // The fault once seen: an eye item toggled over a clicked one was shown but not counted.
        QTest::newRow("children, eye changed by toggle") << QStringList{u"tab:3"_s,
                                                                        u"item:RadioGroup1=0"_s,
                                                                        u"item:RadioGroup1=3"_s,
                                                                        u"item:RadioGroup2=0"_s,
                                                                        u"item:RadioGroup3=0"_s,
                                                                        u"press:BitBtn11"_s}
                                                         << u"Label4"_s << u"составляет 11"_s;
        QTest::newRow("children, 2-5 years") << QStringList{u"tab:3"_s,
                                                            u"radio:RadioButton10"_s,
                                                            u"item:RadioGroup1=1"_s,
                                                            u"item:RadioGroup2=1"_s,
                                                            u"item:RadioGroup3=2"_s,
                                                            u"press:BitBtn11"_s}
                                             << u"Label4"_s << u"составляет 10"_s;
        QTest::newRow("children, infant") << QStringList{u"tab:3"_s,
                                                         u"radio:RadioButton8"_s,
                                                         u"item:RadioGroup1=0"_s,
                                                         u"item:RadioGroup2=0"_s,
                                                         u"item:RadioGroup3=4"_s,
                                                         u"press:BitBtn11"_s}
                                          << u"Label4"_s << u"составляет 9"_s;
        QTest::newRow("children, infant then older, over five") << QStringList{u"tab:3"_s,
                                                                               u"radio:RadioButton8"_s,
                                                                               u"radio:RadioButton7"_s,
                                                                               u"radio:RadioButton9"_s,
                                                                               u"item:RadioGroup1=0"_s,
                                                                               u"item:RadioGroup2=0"_s,
                                                                               u"item:RadioGroup3=0"_s,
                                                                               u"press:BitBtn11"_s}
                                                                << u"Label4"_s << u"составляет 14"_s;
    }
    void assistiveToolGetsTheSameScores() {
        QFETCH(QStringList, steps);
        QFETCH(QString, label);
        QFETCH(QString, result);
        // The labels come last, after any question asked.
        QVERIFY(kResultLabels.contains(label));
        const qsizetype index = kResultLabels.indexOf(label) - kResultLabels.size();
        auto byMouse = shownMainWindow();
        QVERIFY(byMouse);
        const QStringList seen = play(byMouse.get(), steps, false);
        byMouse.reset();
        auto byTool = shownMainWindow();
        QVERIFY(byTool);
        const QStringList heard = play(byTool.get(), steps, true);
        QCOMPARE(heard, seen);
        QVERIFY2(heard.value(heard.size() + index).contains(result), qPrintable(heard.join(u" | ")));
    }

    // Readers take a frame for a window and drop the focus events of a window that is not
    // active: below the windows, every container is a pane (a panel on AT-SPI) and nothing is a
    // frame or a window, so that every control of the bevelled panels is heard.
    void onlyWindowsAreFramesToAReader() {
        auto form = startUp();
        int panes = 0;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (widget->isWindow()) continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(iface);
            const QString what =
                widget->objectName() + u" "_s + QString::fromLatin1(widget->metaObject()->className());
            QVERIFY2(iface->role() != QAccessible::Border && iface->role() != QAccessible::Window,
                     qPrintable(what));
            if (qobject_cast<BevelPanel *>(widget) || widget->metaObject() == &QFrame::staticMetaObject) {
                QVERIFY2(iface->role() == QAccessible::Pane, qPrintable(what));
                ++panes;
            }
        }
        // The form's panel and tool bar, and the panels of the tabs and the about window.
        QVERIFY2(panes > 20, qPrintable(QString::number(panes)));
    }

    // On Linux a reader speaks a labelled list by its label, its name and its value or text: the
    // name is the caption (the label's words, said once), the value and the text the current
    // item («не выбрано» at a titled list's title), the description nothing that the name says
    // already, and its drop-down opens by the reader's action as by the keyboard.
    void pickListTellsItsItemAsText() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the text serves the AT-SPI bridge");
#endif
        auto form = shownMainWindow();
        QVERIFY(form);
        QAccessible::setActive(true); // a reader listens: the lists' labels are made
        const auto textOf = [](QWidget *list) {
            QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(list)->textInterface();
            return text ? text->text(0, text->characterCount()) : u"<no text>"_s;
        };
        auto *pulse = control<QComboBox>(form.get(), "ComboBox1");
        auto *weight = control<QComboBox>(form.get(), "ComboBox24");
        QAccessibleInterface *weighed = QAccessible::queryAccessibleInterface(weight);
        QCOMPARE(weighed->text(QAccessible::Value), u"более 1350"_s);
        QVERIFY(!weighed->text(QAccessible::Name).isEmpty());
        QVERIFY2(weighed->text(QAccessible::Name) != weighed->text(QAccessible::Value),
                 qPrintable(weighed->text(QAccessible::Name)));
        QVERIFY2(weighed->text(QAccessible::Description) != weighed->text(QAccessible::Name),
                 qPrintable(weighed->text(QAccessible::Description)));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(pulse);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        // Unchosen, the list shows its caption, which its name says: its value says that
        // nothing is chosen.
        QCOMPARE(pulse->currentText(), u"Пульс"_s);
        QCOMPARE(iface->text(QAccessible::Name), u"Пульс"_s);
        QCOMPARE(iface->text(QAccessible::Value), u"не выбрано"_s);
        QCOMPARE(textOf(pulse), u"не выбрано"_s);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // A newer Orca takes the value from the attribute first, before the selected item.
        const auto valueText = [iface] {
            QAccessibleAttributesInterface *attributes = iface->attributesInterface();
            return attributes ? attributes->attributeValue(QAccessible::Attribute::Custom)
                                    .value<QHash<QString, QString>>()
                                    .value(u"valuetext"_s, u"none"_s)
                              : u"no attributes"_s;
        };
        QCOMPARE(valueText(), u"не выбрано"_s);
#endif
        QVERIFY(ui::choose(pulse, 3));
        // "50-99" as it is said; its item in the drop-down too.
        QCOMPARE(pulse->itemText(3), u"50-99"_s);
        QCOMPARE(iface->text(QAccessible::Name), u"Пульс"_s);
        QCOMPARE(iface->text(QAccessible::Value), u"от 50 до 99"_s);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(valueText(), u"от 50 до 99"_s);
#endif
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), u"от 50 до 99"_s);
        QCOMPARE(pulse->itemData(3, Qt::AccessibleTextRole).toString(), u"от 50 до 99"_s);
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), pulse->view());
        QVERIFY(iface->state().expandable && !iface->state().expanded);
        QVERIFY(
            iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(pulse->view()->isVisible());
        QVERIFY(iface->state().expanded);
        iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!pulse->view()->isVisible());
        QAccessible::setActive(false);
    }

    // A screen reader on Linux speaks a list by its current item: what it is comes from the
    // label relation. Each list's first label is its own caption, no two lists of a tab share
    // it, and each shows its caption as its tool tip and description. The labels that a group
    // box does not give are made only once accessibility comes on.
    void everyListIsLabelledDistinctly() {
        auto form = startUp();
        QVERIFY(!QAccessible::isActive());
        QCOMPARE(ui::labelledBy(control<QWidget>(form.get(), "ComboBox30")), QStringList{});
        QAccessible::setActive(true);
        QCOMPARE(ui::labelledBy(control<QWidget>(form.get(), "ComboBox30")), QStringList{u"ЧСС"_s});
        QTabWidget *tabs = tabsOf(form.get());
        // Asked first: a tab built when first used is built by being asked for its lists.
        const qsizetype listed = ui::scoreLists(form.get()).size();
        qsizetype lists = 0;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QSet<QString> firstLabels;
            for (QComboBox *list : tabs->widget(tab)->findChildren<QComboBox *>()) {
                ++lists;
                const QString name = list->objectName();
                const QStringList labels = ui::labelledBy(list);
                QVERIFY2(!labels.isEmpty(), qPrintable(name));
                QCOMPARE(labels.front(), list->accessibleName());
                QVERIFY2(!firstLabels.contains(labels.front()), qPrintable(name + u": "_s + labels.front()));
                firstLabels << labels.front();
                QVERIFY2(!list->toolTip().isEmpty(), qPrintable(name));
                // Where a list is one of a group, its description names the group, the list among them.
                QVERIFY2(list->accessibleDescription().contains(list->accessibleName()), qPrintable(name));
            }
        }
        QCOMPARE(lists, listed);
    }

    // Orca says a radio button's label as the name of its group, and a panel's name as the focus
    // enters it: a titled group of radio buttons is a filler that labels them, its title said
    // once. Its title, given as it is made, has made its interface already.
    void radioGroupsAreNamedOnce() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the filler serves the AT-SPI bridge; elsewhere a group box stays a grouping");
#endif
        auto form = startUp();
        ui::scoreLists(form.get()); // builds every tab
        QStringList groups;
        for (QGroupBox *group : form->findChildren<QGroupBox *>()) {
            const auto buttons = group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
            if (buttons.isEmpty()) continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(group);
            const QString title = group->title();
            groups << title;
            QCOMPARE(iface->role(), QAccessible::Client);
            QCOMPARE(iface->text(QAccessible::Name), title);
            for (QRadioButton *button : buttons)
                QCOMPARE(ui::labelledBy(button), QStringList{title});
        }
        groups.sort();
        QCOMPARE(groups, (QStringList{u"Двигательная активность"_s, u"Категория патологии"_s,
                                      u"Открывание глаз"_s, u"Словесный контакт"_s}));
    }
};

QTEST_MAIN(AccessTest)
#include "test_access.moc"
