// The SAPS II and Glasgow tab, driven as a user drives it.
#include "expected/saps2_glasgow_tables.h"
#include "pages/saps2_glasgow_page.h"
#include "support/user_actions.h"
#include "widgets/result_label.h"
#include "widgets/spoken_form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <memory>

namespace {

// The lists are addressed by position 0 to 16 here and by form number 35 to 51 in list(), so
// position i is ComboBox(35 + i): 0 is ComboBox35, 13 is ComboBox48, and 14 to 16 are the Glasgow
// lists 49 to 51.
constexpr int kLists = 17;                  // SAPS II's own lists, then the Glasgow lists
using Choices = QList<std::pair<int, int>>; // list number, item

// Glasgow items (eye, motor, verbal) that give a wanted total.
Choices glasgowOf(int total) {
    using expected::kEye, expected::kMotor, expected::kVerbal;
    // Each loop starts at 1 because item 0 of a Glasgow list is its title, which is no answer and
    // carries no score. The first match wins, with the verbal item varying fastest: a total of 15
    // gives items 1, 1, 1 and a total of 3 gives the last items 4, 6, 5.
    for (int eye = 1; eye < kEye.items.size(); ++eye)
        for (int motor = 1; motor < kMotor.items.size(); ++motor)
            for (int verbal = 1; verbal < kVerbal.items.size(); ++verbal)
                if (kEye.pointsAt(eye) + kMotor.pointsAt(motor) + kVerbal.pointsAt(verbal) == total)
                    return {{49, eye}, {50, motor}, {51, verbal}};
    // No combination gives the total, as for anything outside 3 to 15. chooseAll() accepts an
    // empty list and changes nothing, so a wrong total in a test shows up later, in the comparison
    // of questions or texts, and not here.
    return {};
}

// Used both as the default locale and as the value the data functions compare with to name their
// rows, so language and territory are spelled out in one place.
QLocale russian() {
    return QLocale(QLocale::Russian, QLocale::Russia);
}
QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every data row, so each
// starts with a newly built page and no choices left over. A test picks list items, presses a
// button while the questions raised are collected, then compares the labels, lists, visibility and
// focus with the expected tables. The raw pointers below belong to the hosted page and are valid
// only between init() and cleanup().
class Saps2GlasgowPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ui::HostedPage<Saps2GlasgowPage>> host_;
    // Filled by init() in the page's own input order, with each name checked against
    // expected::kAllLists, so the same index can be used for both arrays.
    std::array<QComboBox *, kLists> lists_{};
    QRadioButton *sapsMode_ = nullptr;    // RadioButton5
    QRadioButton *glasgowMode_ = nullptr; // RadioButton6
    // The SAPS II result. It is hidden in the Glasgow-only mode but keeps its text there.
    ResultLabel *label3_ = nullptr;
    // The Glasgow line, visible in both modes and written by both calculations, so it shows
    // whichever ran last.
    ResultLabel *label5_ = nullptr;
    // BitBtn7 and BitBtn9 occupy the same rectangle, as do BitBtn8 and BitBtn10; the mode decides
    // which pair is visible. A test has to switch the mode before it clicks a button of the other
    // pair.
    QAbstractButton *bitBtn7_ = nullptr;  // SAPS II: calculate
    QAbstractButton *bitBtn8_ = nullptr;  // SAPS II: reset
    QAbstractButton *bitBtn9_ = nullptr;  // Glasgow only: calculate
    QAbstractButton *bitBtn10_ = nullptr; // Glasgow only: reset

    // A list by its form number, ComboBox35 to ComboBox51.
    QComboBox *list(int number) const {
        // The text behind qPrintable() is a temporary that lives until the end of this full
        // expression, so the pointer must not be kept in a variable for later use.
        return host_->control<QComboBox>(qPrintable(u"ComboBox%1"_s.arg(number)));
    }
    // Asks the window rather than the application: a window remembers its focus child even while
    // it is not the active one, so the focus checks do not depend on the desktop activating the
    // test window.
    QWidget *focused() const { return host_->window()->focusWidget(); }
    // Applies the choices in order and stops at the first list that cannot be set; the earlier
    // ones stay set. Callers wrap it in QVERIFY so that a failed choice is not mistaken for a
    // wrong score.
    bool chooseAll(const Choices &choices) {
        for (auto [number, index] : choices)
            if (!ui::choose(list(number), index)) return false;
        return true;
    }
    // A programmatic click: runs the handler without moving the focus, as a key on a focused
    // button would leave it.
    static QStringList press(QAbstractButton *button) {
        // The returned list holds the questions raised during the click, so an empty list means
        // that the handler ran without asking for anything.
        return ui::answering([button] { button->click(); });
    }
    // The total comes in as ready text, so the expected string is not itself formatted by the
    // locale under test. The prognosis is an index into expected::kPrognoses: the rows below use 0
    // up to a total of 49, 1 for 50 to 89 and 2 from 90.
    static QString sapsText(const QString &total, qsizetype prognosis) {
        return expected::kSapsResult + total + expected::kPrognoses[prognosis].what;
    }
    // The state is an index into expected::kStates, rising with the total: 0 for 3, 1 for 4 to 8,
    // 2 for 9 to 12, 3 for 13 and 14, 4 for 15.
    static QString glasgowOnlyText(const QString &total, qsizetype state) {
        return expected::kGlasgowOnlyResult + total + expected::kStates[state].what;
    }

private Q_SLOTS:
    void init() {
        // Set before the page is built, so that construction sees the same locale whatever the
        // machine is set to.
        QLocale::setDefault(russian());
        host_ = std::make_unique<ui::HostedPage<Saps2GlasgowPage>>();
        QVERIFY(host_->exposed());
        // This set covers both scales, since SAPS II includes the Glasgow score; the Glasgow set
        // read in glasgowOnlyMode() is a subset of it.
        const QList<QWidget *> inputs = host_->page()->controls("SAPS II").inputs;
        // Guards the loop below, which indexes inputs, lists_ and the expected table with the same
        // counter. A failed check in init() makes Qt Test skip the test function itself.
        QCOMPARE(inputs.size(), qsizetype(kLists));
        for (int i = 0; i < kLists; ++i) {
            const char *name = expected::kAllLists[i].name;
            // The cast yields null for an input that is not a combo box, so the pointer is checked
            // before objectName() is read through it.
            lists_[std::size_t(i)] = qobject_cast<QComboBox *>(inputs[i]);
            QVERIFY2(lists_[std::size_t(i)], name);
            QCOMPARE(lists_[std::size_t(i)]->objectName(), QLatin1StringView(name));
        }
        sapsMode_ = host_->control<QRadioButton>("RadioButton5");
        glasgowMode_ = host_->control<QRadioButton>("RadioButton6");
        label3_ = host_->control<ResultLabel>("Label3");
        label5_ = host_->control<ResultLabel>("Label5");
        bitBtn7_ = host_->control<QAbstractButton>("BitBtn7");
        bitBtn8_ = host_->control<QAbstractButton>("BitBtn8");
        bitBtn9_ = host_->control<QAbstractButton>("BitBtn9");
        bitBtn10_ = host_->control<QAbstractButton>("BitBtn10");
        // Checked once here so that the tests can use these pointers without testing them again.
        QVERIFY(sapsMode_ && glasgowMode_ && label3_ && label5_);
        QVERIFY(bitBtn7_ && bitBtn8_ && bitBtn9_ && bitBtn10_);
    }
    void cleanup() {
        // The page goes first, while the locale it ran under is still the default. After this the
        // raw pointers dangle until the next init() fills them again.
        host_.reset();
        // Rows that run in English change the process-wide default, so it is put back here rather
        // than at the end of each test, which a failed check would leave early.
        QLocale::setDefault(QLocale::c());
    }

    void layoutAtStart() {
        QCOMPARE(host_->page()->objectName(), u"TabSheet3"_s);
        // Rectangles are x, y, width, height, and an empty result means that none is out of place.
        // They interlock: Panel12 starts at y 1 and is 296 high, so Panel13 starts at 297, and its
        // 108 rows end one pixel short of the 406 of Panel8.
        QCOMPARE(ui::misplaced(host_->page(),
                               {
                                   {"Panel8", {0, 0, 677, 406}},        {"Panel12", {1, 1, 675, 296}},
                                   {"GroupBox12", {16, 36, 185, 49}},   {"ComboBox35", {16, 16, 145, 21}},
                                   {"GroupBox13", {16, 88, 185, 49}},   {"ComboBox36", {16, 16, 145, 21}},
                                   {"GroupBox14", {16, 138, 185, 49}},  {"ComboBox37", {16, 16, 145, 21}},
                                   {"GroupBox15", {16, 189, 185, 49}},  {"ComboBox38", {16, 16, 145, 21}},
                                   {"GroupBox16", {16, 242, 185, 49}},  {"ComboBox39", {16, 19, 145, 21}},
                                   {"GroupBox17", {224, 35, 185, 44}},  {"ComboBox40", {16, 16, 145, 21}},
                                   {"GroupBox18", {224, 78, 185, 44}},  {"ComboBox41", {16, 16, 145, 21}},
                                   {"GroupBox19", {224, 121, 185, 44}}, {"ComboBox42", {16, 16, 145, 21}},
                                   {"GroupBox20", {223, 164, 185, 43}}, {"ComboBox43", {16, 16, 145, 21}},
                                   {"GroupBox21", {223, 206, 185, 43}}, {"ComboBox44", {16, 16, 145, 21}},
                                   {"GroupBox22", {223, 248, 185, 43}}, {"ComboBox45", {16, 16, 145, 21}},
                                   {"Panel14", {424, 40, 241, 251}},    {"ComboBox46", {18, 16, 215, 21}},
                                   {"ComboBox47", {18, 52, 215, 21}},   {"ComboBox48", {18, 89, 215, 21}},
                                   {"ComboBox49", {18, 126, 215, 21}},  {"ComboBox50", {18, 163, 215, 21}},
                                   {"ComboBox51", {18, 206, 215, 21}},  {"RadioButton5", {21, 8, 156, 17}},
                                   {"RadioButton6", {194, 8, 113, 17}}, {"Panel13", {1, 297, 675, 108}},
                                   {"Panel15", {8, 8, 548, 93}},        {"Label3", {8, 8, 521, 41}},
                                   {"Label5", {10, 52, 521, 35}},       {"BitBtn7", {576, 15, 75, 34}},
                                   {"BitBtn8", {576, 56, 75, 34}},      {"BitBtn9", {576, 15, 75, 34}},
                                   {"BitBtn10", {576, 56, 75, 34}},
                               }),
                 QStringList{});

        // Who holds whom: the rectangles above are relative to these parents.
        const QList<std::pair<QString, QStringList>> parents = {
            {u"TabSheet3"_s, {u"Panel8"_s}},
            {u"Panel8"_s, {u"Panel12"_s, u"Panel13"_s}},
            {u"Panel12"_s,
             {u"GroupBox12"_s, u"GroupBox13"_s, u"GroupBox14"_s, u"GroupBox15"_s, u"GroupBox16"_s,
              u"GroupBox17"_s, u"GroupBox18"_s, u"GroupBox19"_s, u"GroupBox20"_s, u"GroupBox21"_s,
              u"GroupBox22"_s, u"Panel14"_s, u"RadioButton5"_s, u"RadioButton6"_s}},
            {u"Panel14"_s,
             {u"ComboBox46"_s, u"ComboBox47"_s, u"ComboBox48"_s, u"ComboBox49"_s, u"ComboBox50"_s,
              u"ComboBox51"_s}},
            {u"Panel13"_s, {u"Panel15"_s, u"BitBtn7"_s, u"BitBtn8"_s, u"BitBtn9"_s, u"BitBtn10"_s}},
            {u"Panel15"_s, {u"Label3"_s, u"Label5"_s}},
        };
        for (const auto &[parent, children] : parents)
            for (const QString &child : children) {
                // findChild() searches the whole subtree, so finding the widget says nothing about
                // its direct parent; that is compared separately below.
                const auto *widget = host_->page()->findChild<QWidget *>(child);
                QVERIFY2(widget, qPrintable(child));
                QCOMPARE(widget->parentWidget()->objectName(), parent);
            }
        // Each physiology list sits in its own group, GroupBox12 with ComboBox35 and so on.
        const QStringList groups = {u"GroupBox12"_s, u"GroupBox13"_s, u"GroupBox14"_s, u"GroupBox15"_s,
                                    u"GroupBox16"_s, u"GroupBox17"_s, u"GroupBox18"_s, u"GroupBox19"_s,
                                    u"GroupBox20"_s, u"GroupBox21"_s, u"GroupBox22"_s};
        // Ensures that groups[i] stays in range in the loop: GroupBox12 to GroupBox22 are eleven
        // names for eleven physiology lists, which are also the first eleven entries of lists_.
        QCOMPARE(groups.size(), expected::kPhysiology.size());
        for (int i = 0; i < expected::kPhysiology.size(); ++i) {
            const auto *group = qobject_cast<const QGroupBox *>(lists_[std::size_t(i)]->parentWidget());
            QVERIFY(group);
            QCOMPARE(group->objectName(), groups[i]);
        }

        QVERIFY(sapsMode_->isChecked());
        QVERIFY(!glasgowMode_->isChecked());
        QCOMPARE(sapsMode_->text(), u"Оценить по SAPS и Глазго"_s);
        QCOMPARE(glasgowMode_->text(), u"Только по Глазго"_s);
        // Since the two pairs of buttons overlap, visibility is what tells the modes apart; the
        // hidden pair must already carry its captions.
        QVERIFY(bitBtn7_->isVisible() && bitBtn8_->isVisible());
        QVERIFY(!bitBtn9_->isVisible() && !bitBtn10_->isVisible());
        QCOMPARE(bitBtn7_->text(), u"Расчет"_s);
        QCOMPARE(bitBtn8_->text(), u"Сброс"_s);
        QCOMPARE(bitBtn9_->text(), u"Расчет"_s);
        QCOMPARE(bitBtn10_->text(), u"Сброс"_s);
        QVERIFY(label3_->isVisible() && label5_->isVisible());
        QCOMPARE(label3_->text(), expected::kSapsStart);
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
    }

    // Every list shows its items, a titled one at its title and a physiology list at its item
    // worth 0 points, and is named by its caption, as is its group.
    void listsAtStart_data() {
        // The row carries just an index, and the row name is the list's name, so a failure report
        // says which ComboBox is wrong.
        QTest::addColumn<int>("input");
        for (int i = 0; i < kLists; ++i)
            QTest::newRow(expected::kAllLists[i].name) << i;
    }
    void listsAtStart() {
        QFETCH(int, input);
        const expected::PickListTexts &expected = expected::kAllLists[input];
        QComboBox *combo = lists_[std::size_t(input)];
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Comparing whole lists catches a missing, added or reordered item. Order matters because
        // choices are stored as positions.
        QCOMPARE(items, expected.items);
        QCOMPARE(combo->currentIndex(), expected.startItem());
        // For a physiology list the item shown at the start must be worth 0 points, otherwise an
        // untouched list would add to the total. For a titled list both sides are 0 and the check
        // passes trivially.
        QCOMPARE(expected.titled ? 0 : expected.pointsAt(combo->currentIndex()), 0);
        QVERIFY(!combo->isEditable());
        QVERIFY(combo->isEnabled());
        // On Linux and macOS Qt speaks a combo box by its current item and names it by what labels
        // it (its group, below); elsewhere it speaks the list's own name.
        // The caption as it is said ("ЧСС/мин" as «ЧСС в минуту»), its text as written.
        const QString said = spokenForm(expected.caption);
#ifndef Q_OS_UNIX
        QCOMPARE(ui::spokenName(combo), said);
#endif
        // Titled lists sit directly on Panel14 and show their caption as item 0, so there is no
        // group box to examine for them.
        if (!expected.titled) {
            auto *group = qobject_cast<QGroupBox *>(combo->parentWidget());
            QVERIFY(group);
            QCOMPARE(group->title(), expected.caption);
            QCOMPARE(ui::spokenName(group), said);
            QCOMPARE(ui::labelledBy(combo), QStringList{said});
        }
    }

    // A calculation stops at the first unanswered titled list and asks about that one alone, in
    // the order admission, chronic disease, age, eye, motor, verbal. Each step answers the list
    // just asked about.
    void sapsAsksInOrderAndKeepsLabels() {
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kAdmission.question});
        QVERIFY(chooseAll({{46, 1}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kChronic.question});
        // The Glasgow lists are answered early so that age is the one gap left. From the next step
        // on, one Glasgow list at a time goes back to its title, item 0, to make it the gap.
        QVERIFY(chooseAll({{47, 1}, {49, 1}, {50, 1}, {51, 1}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kAge.question});
        QVERIFY(chooseAll({{48, 1}, {49, 0}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kEye.question});
        QVERIFY(chooseAll({{49, 1}, {50, 0}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kMotor.question});
        QVERIFY(chooseAll({{50, 1}, {51, 0}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{expected::kVerbal.question});
        // Six refused calculations must leave both labels at their starting texts, with no partial
        // total shown.
        QCOMPARE(label3_->text(), expected::kSapsStart);
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
    }

    // The totals, written in plain digits whatever the locale, with the prognosis behind them.
    void sapsResults_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("label5");
        // The physiology at its first items, 72 points; at the cheapest measured ones, 6 (a ratio
        // of 200 or more under ventilation); at its dearest, 94.
        const Choices first = {{35, 0}, {36, 0}, {38, 0}, {39, 0}, {41, 0}, {42, 0}, {43, 0}, {45, 0}};
        // ComboBox37, ComboBox40 and ComboBox44 are left out here and in the set above, so they
        // stay at their starting items and add 0.
        const Choices lowest = {{35, 2}, {36, 2}, {38, 2}, {39, 1}, {41, 1}, {42, 1}, {43, 2}, {45, 2}};
        // The three lists missing from the first set add 22 points here, 72 + 22 = 94. None of
        // them occurs in the first set, so no list is chosen twice.
        const Choices highest = first + Choices{{37, 1}, {40, 2}, {44, 2}};
        const QString glasgow15 = expected::kGlasgowInSaps + u"15"_s;
        for (const QLocale &locale : {russian(), english()}) {
            // Both locales produce the same cases, so the suffix keeps the row names distinct and
            // shows in a failure which locale was in force.
            const QByteArray in = locale == russian() ? " in Russian" : " in English";
            // Nothing measured counts as normal: the published lowest total, 0.
            QTest::newRow("untouched physiology, 0" + in)
                << locale << Choices{{46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"0"_s, 0) << glasgow15;
            // A medical patient of 45, Glasgow 15, nothing else entered: 6 + 7 = 13 (published 13,
            // not the 85 that the first items gave).
            QTest::newRow("medical, 45, untouched: 13" + in)
                << locale << Choices{{46, 2}, {47, 1}, {48, 2}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"13"_s, 0) << glasgow15;
            QTest::newRow("first physiology items, 72" + in)
                << locale << first + Choices{{46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"72"_s, 1) << glasgow15;
            QTest::newRow("lowest, 6" + in)
                << locale << lowest + Choices{{46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"6"_s, 0) << glasgow15;
            // 6 for physiology + 6 medical + 17 AIDS + 15 for age item 4 + 5 for Glasgow 12 = 49,
            // the last total before the prognosis changes. The next row reaches 50, the first
            // total on the other side.
            QTest::newRow("49, no prognosis" + in)
                << locale << lowest + Choices{{46, 2}, {47, 4}, {48, 4}} + glasgowOf(12)
                << sapsText(u"49"_s, 0) << expected::kGlasgowInSaps + u"12"_s;
            QTest::newRow("50, unfavourable" + in)
                << locale << lowest + Choices{{46, 3}, {47, 4}, {48, 3}} + glasgowOf(10)
                << sapsText(u"50"_s, 1) << expected::kGlasgowInSaps + u"10"_s;
            // 72 + 0 + 10 for chronic item 3 + 7 for age item 2 = 89, just under the last
            // threshold. The row after it gives 72 + 6 + 0 + 12 = 90, just on it.
            QTest::newRow("89, unfavourable" + in)
                << locale << first + Choices{{46, 1}, {47, 3}, {48, 2}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"89"_s, 1) << glasgow15;
            QTest::newRow("90, maximal" + in)
                << locale << first + Choices{{46, 2}, {47, 1}, {48, 3}, {49, 1}, {50, 1}, {51, 1}}
                << sapsText(u"90"_s, 2) << glasgow15;
            // 94 + 8 + 17 + 18 + 26 = 163: every component at its maximum, Glasgow 3 contributing
            // the 26.
            QTest::newRow("highest, 163" + in)
                << locale << highest + Choices{{46, 3}, {47, 4}, {48, 6}} + glasgowOf(3)
                << sapsText(u"163"_s, 2) << expected::kGlasgowInSaps + u"3"_s;
        }
    }
    void sapsResults() {
        QFETCH(QLocale, locale);
        QFETCH(Choices, choices);
        QFETCH(QString, label3);
        QFETCH(QString, label5);
        // init() has already built the page under the Russian locale, so the row's locale takes
        // effect for the choices and the calculation, not for the construction.
        QLocale::setDefault(locale);
        QVERIFY(chooseAll(choices));
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        QCOMPARE(label3_->text(), label3);
        QCOMPARE(label5_->text(), label5);
    }

    void glasgowOnlyStates_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("label5");
        // The totals are the two ends of each range, 13 and 14, 9 and 12, 4 and 8, plus the single
        // values 15 and 3, so a boundary shifted by one fails a row.
        for (const QLocale &locale : {russian(), english()}) {
            const QByteArray in = locale == russian() ? " in Russian" : " in English";
            QTest::newRow("15" + in) << locale << 15 << glasgowOnlyText(u"15"_s, 4);
            QTest::newRow("14" + in) << locale << 14 << glasgowOnlyText(u"14"_s, 3);
            QTest::newRow("13" + in) << locale << 13 << glasgowOnlyText(u"13"_s, 3);
            QTest::newRow("12" + in) << locale << 12 << glasgowOnlyText(u"12"_s, 2);
            QTest::newRow("9" + in) << locale << 9 << glasgowOnlyText(u"9"_s, 2);
            QTest::newRow("8" + in) << locale << 8 << glasgowOnlyText(u"8"_s, 1);
            QTest::newRow("4" + in) << locale << 4 << glasgowOnlyText(u"4"_s, 1);
            QTest::newRow("3" + in) << locale << 3 << glasgowOnlyText(u"3"_s, 0);
        }
    }
    void glasgowOnlyStates() {
        QFETCH(QLocale, locale);
        QFETCH(int, total);
        QFETCH(QString, label5);
        QLocale::setDefault(locale);
        // The mode comes first, because BitBtn9 is hidden and cannot be clicked until Glasgow only
        // is chosen.
        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        QVERIFY(chooseAll(glasgowOf(total)));
        QCOMPARE(ui::click(bitBtn9_), QStringList{});
        QCOMPARE(label5_->text(), label5);
        // Label3 is hidden in this mode, but its text must not change, because it is shown again
        // on the way back to SAPS II.
        QCOMPARE(label3_->text(), expected::kSapsStart);
    }

    void sapsResultAndReset() {
        // Physiology at 6 points, emergency surgical, AIDS, 60-69, Glasgow 10 (component 7): 50.
        QVERIFY(chooseAll({{35, 2},
                           {36, 2},
                           {38, 2},
                           {39, 1},
                           {41, 1},
                           {42, 1},
                           {43, 2},
                           {45, 2},
                           {46, 3},
                           {47, 4},
                           {48, 3},
                           {49, 2},
                           {50, 3},
                           {51, 3}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        // 6 + 8 + 17 + 12 + 7 = 50, which is the first total with prognosis 1.
        QCOMPARE(label3_->text(), sapsText(u"50"_s, 1));
        // The label shows the Glasgow total itself, 3 + 4 + 3 = 10, not the 7 points that it
        // contributes to SAPS II.
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"10"_s);
        // Pressing again shows the same texts; the lists keep their choices.
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        QCOMPARE(label3_->text(), sapsText(u"50"_s, 1));
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"10"_s);
        QCOMPARE(list(46)->currentIndex(), 3);
        QCOMPARE(list(51)->currentIndex(), 3);

        // The reset leaves the focus where the user had it.
        list(40)->setFocus();
        // press() is used because a mouse click could move the focus to the button and hide
        // whether the reset handler moves it.
        QCOMPARE(press(bitBtn8_), QStringList{});
        QCOMPARE(label3_->text(), expected::kSapsStart);
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
        // The starting item differs from list to list: the title for a titled one, the item worth
        // 0 points for a physiology one. Comparing with 0 throughout would therefore be wrong.
        for (int i = 0; i < kLists; ++i)
            QCOMPARE(lists_[std::size_t(i)]->currentIndex(), expected::kAllLists[i].startItem());
        QCOMPARE(focused(), list(40));
        QVERIFY(sapsMode_->isChecked());

        // The physiology lists are back at their normal items and score nothing.
        QVERIFY(chooseAll({{46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        QCOMPARE(label3_->text(), sapsText(u"0"_s, 0));
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"15"_s);
    }

    void glasgowOnlyMode() {
        // One physiology list and one titled list get items other than their starting ones, so the
        // later checks can tell kept choices from lists that were reset.
        QVERIFY(chooseAll({{35, 3}, {48, 2}}));
        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        QVERIFY(glasgowMode_->isChecked());
        QVERIFY(!sapsMode_->isChecked());
        QVERIFY(!bitBtn7_->isVisible() && !bitBtn8_->isVisible());
        QVERIFY(bitBtn9_->isVisible() && bitBtn10_->isVisible());
        QVERIFY(!label3_->isVisible());
        QVERIFY(label5_->isVisible());
        // The switch itself moves the focus to eye opening, the first list still in use, although
        // the click was on the radio button.
        QCOMPARE(focused(), list(49));
        // The SAPS lists are greyed out but keep their items and choices.
        const QList<QWidget *> glasgow = host_->page()->controls("шкала Глазго").inputs;
        for (int i = 0; i < kLists; ++i) {
            QComboBox *combo = lists_[std::size_t(i)];
            // Membership in the page's own Glasgow set decides which state is expected, so each of
            // the 17 lists is checked as either enabled or greyed.
            if (glasgow.contains(combo)) {
                QVERIFY2(combo->isEnabled(), expected::kAllLists[i].name);
                continue;
            }
            QVERIFY2(!combo->isEnabled(), expected::kAllLists[i].name);
            QCOMPARE(combo->count(), expected::kAllLists[i].items.size());
        }
        // Without this count, a set that held too few or too many lists would simply shift the
        // expectations in the loop above.
        QCOMPARE(glasgow.size(), 3);
        QCOMPARE(list(35)->currentIndex(), 3);
        QCOMPARE(list(48)->currentIndex(), 2);

        QCOMPARE(ui::click(bitBtn9_), QStringList{expected::kEye.question});
        // Verbal is answered while motor is not, so the next question must concern the gap in the
        // middle. The following step swaps them, answering motor and clearing verbal.
        QVERIFY(chooseAll({{49, 1}, {51, 1}}));
        QCOMPARE(ui::click(bitBtn9_), QStringList{expected::kMotor.question});
        QVERIFY(chooseAll({{50, 2}, {51, 0}}));
        QCOMPARE(ui::click(bitBtn9_), QStringList{expected::kVerbal.question});
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
        QVERIFY(chooseAll({{49, 3}, {50, 4}, {51, 2}})); // 2 + 3 + 4 = 9
        QCOMPARE(ui::click(bitBtn9_), QStringList{});
        QCOMPARE(label5_->text(), glasgowOnlyText(u"9"_s, 2));
        QCOMPARE(label3_->text(), expected::kSapsStart);

        // Reset in this mode: the Glasgow lists only, focus to eye opening, SAPS lists untouched.
        bitBtn9_->setFocus();
        QCOMPARE(ui::click(bitBtn10_), QStringList{});
        // Item 0 is the title, so after the reset the three lists count as unanswered again.
        for (int number = 49; number <= 51; ++number)
            QCOMPARE(list(number)->currentIndex(), 0);
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
        QCOMPARE(focused(), list(49));
        QCOMPARE(list(35)->currentIndex(), 3);
        QCOMPARE(list(48)->currentIndex(), 2);
        QVERIFY(!list(35)->isEnabled());
        QVERIFY(glasgowMode_->isChecked());
    }

    void modeSwitchesKeepAndReset() {
        // A SAPS result stays on Label3 through a round trip; a Glasgow-only result stays on Label5.
        QVERIFY(chooseAll({{35, 4}, {46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        const QString sapsResult = sapsText(u"7"_s, 0); // heart rate >=160 alone
        QCOMPARE(label3_->text(), sapsResult);
        // ComboBox49 to ComboBox51 are at their first answers, 4 + 6 + 5 = 15. The 7 points on
        // Label3 come from physiology alone, as Glasgow 15 adds none.
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"15"_s);

        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        // The SAPS mode's Glasgow line stays until the next calculation or reset, and so do the
        // Glasgow choices.
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"15"_s);
        QCOMPARE(list(49)->currentIndex(), 1);
        QCOMPARE(list(50)->currentIndex(), 1);
        // The last item of each list is worth 1 point, so this is the minimum, 1 + 1 + 1 = 3. It
        // differs from the earlier 15, which shows that Label5 is rewritten.
        QVERIFY(chooseAll({{49, 4}, {50, 6}, {51, 5}}));
        QCOMPARE(ui::click(bitBtn9_), QStringList{});
        QCOMPARE(label5_->text(), glasgowOnlyText(u"3"_s, 0));

        // Switching back does not move the focus.
        list(51)->setFocus();
        // Pressed in code so that the focus stays on ComboBox51 unless the mode handler moves it;
        // the check after the list resets relies on this.
        QCOMPARE(press(sapsMode_), QStringList{});
        QVERIFY(sapsMode_->isChecked() && !glasgowMode_->isChecked());
        QVERIFY(bitBtn7_->isVisible() && bitBtn8_->isVisible());
        QVERIFY(!bitBtn9_->isVisible() && !bitBtn10_->isVisible());
        QVERIFY(label3_->isVisible());
        QCOMPARE(label3_->text(), sapsResult);
        QCOMPARE(label5_->text(), glasgowOnlyText(u"3"_s, 0));
        // ComboBox35 to ComboBox48 are the lists greyed by the Glasgow-only mode, and all of them
        // must become usable again.
        for (int number = 35; number <= 48; ++number)
            QVERIFY(list(number)->isEnabled());
        QCOMPARE(list(35)->currentIndex(), 4);
        QCOMPARE(list(46)->currentIndex(), 1);
        // Back to SAPS II the Glasgow lists start afresh.
        for (int number = 49; number <= 51; ++number)
            QCOMPARE(list(number)->currentIndex(), 0);
        QCOMPARE(focused(), list(51));

        // Clicking the radio button that is already checked runs nothing.
        QVERIFY(chooseAll({{49, 2}}));
        // Had the handler run again, it would have put the Glasgow lists back to their titles, so
        // item 2 surviving in ComboBox49 is the evidence.
        QCOMPARE(ui::click(sapsMode_), QStringList{});
        QCOMPARE(list(49)->currentIndex(), 2);
        // The same in Glasgow only: the focus stays on the button instead of going to ComboBox49.
        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        // The first click changes the mode, which sends the focus to the list. The second click
        // changes nothing, so the focus stays where the click put it.
        QCOMPARE(focused(), list(49));
        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        QCOMPARE(focused(), glasgowMode_);
    }

    void tabSwitchKeepsEverything() {
        auto *tabs = ui::control<QTabWidget>(host_->window(), "PageControl1");
        QVERIFY(tabs);
        // The host window needs a second tab to switch to. addTab() hands the plain widget over to
        // the tab widget, which then owns it, and it lands at index 1.
        tabs->addTab(new QWidget, u"TabSheet1"_s);
        QVERIFY(chooseAll({{46, 2}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        QCOMPARE(ui::click(bitBtn7_), QStringList{});
        // Admission item 2 gives 6 points and everything else 0. A nonzero total makes a
        // recalculated or cleared label distinguishable from a kept one.
        QCOMPARE(label3_->text(), sapsText(u"6"_s, 0));
        tabs->setCurrentIndex(1);
        QVERIFY(!host_->page()->isVisible());
        tabs->setCurrentWidget(host_->page());
        QCOMPARE(label3_->text(), sapsText(u"6"_s, 0));
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"15"_s);
        QCOMPARE(list(46)->currentIndex(), 2);
        QCOMPARE(list(51)->currentIndex(), 1);
    }

    void keyboardOnlyCalculation() {
        // Tab order of the screen: the mode above, the physiology lists, the titled lists, the buttons.
        sapsMode_->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
        for (int number = 35; number <= 51; ++number) {
            QCOMPARE(focused(), list(number));
            // Titled lists start at their title, so one Down selects the first answer. The
            // physiology lists already stand at items worth 0, where a Down would change the
            // score.
            if (number >= 46) QTest::keyClick(list(number), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(focused(), bitBtn7_);
        // Space activates the focused button. The key press runs inside answering() so that a
        // question raised by the handler is collected just as for a click.
        QCOMPARE(ui::answering([this] { QTest::keyClick(bitBtn7_, Qt::Key_Space); }), QStringList{});
        QCOMPARE(label3_->text(), sapsText(u"0"_s, 0));
        QCOMPARE(label5_->text(), expected::kGlasgowInSaps + u"15"_s);
        // The results, then "Сброс".
        QCOMPARE(focused(), label3_);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), label5_);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), bitBtn8_);
    }

    void keyboardOnlyGlasgow() {
        QCOMPARE(ui::click(glasgowMode_), QStringList{});
        // The greyed SAPS lists and the hidden buttons are passed over.
        for (int number = 49; number <= 51; ++number) {
            // The first pass needs no setFocus(), because switching the mode already placed the
            // focus on ComboBox49.
            QCOMPARE(focused(), list(number));
            QTest::keyClick(list(number), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(focused(), bitBtn9_);
        // The mode stands before the lists.
        list(49)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), glasgowMode_);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), list(49));
        // Three Tabs step over eye, motor and verbal. Moving through the lists must not alter the
        // answers chosen with Down above, which the total below confirms.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), bitBtn9_);
        QCOMPARE(ui::answering([this] { QTest::keyClick(bitBtn9_, Qt::Key_Space); }), QStringList{});
        // One Down in each list chose item 1, so the total is 4 + 6 + 5 = 15 and the state is the
        // last one, 4.
        QCOMPARE(label5_->text(), glasgowOnlyText(u"15"_s, 4));
        // Where the calculation leaves the focus is not compared here; what counts is that a
        // single Tab from there reaches the reset button.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), bitBtn10_);
        QCOMPARE(ui::answering([this] { QTest::keyClick(bitBtn10_, Qt::Key_Space); }), QStringList{});
        QCOMPARE(label5_->text(), expected::kGlasgowStart);
        // Unlike the SAPS II reset, which leaves the focus alone, this one returns it to eye
        // opening, ready for the next entry.
        QCOMPARE(focused(), list(49));
    }
};

// Supplies main() with an application object, which widgets need before they can be created. The
// class is declared in a .cpp file, so its generated meta-object code has to be included below,
// after the class definition.
QTEST_MAIN(Saps2GlasgowPageTest)
#include "test_saps2_glasgow_page.moc"
