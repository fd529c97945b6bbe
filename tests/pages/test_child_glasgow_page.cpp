// The children's Glasgow tab, driven as a user drives it.
#include "pages/child_glasgow_page.h"
#include "support/user_actions.h"
#include "test_child_glasgow_state.h"

#include "app/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace child_glasgow_test;

namespace {
const QString kStart = QStringLiteral("Оценка по шкале Глазго у детей");
const QString kEyeQuestion = QStringLiteral("вначале оцените открытие глаз!");
const QString kMotorQuestion = QStringLiteral("оцените двигательную активность!");
const QString kVerbalQuestion = QStringLiteral("оцените словесный контакт!");
const QString kNorms =
    QStringLiteral("Норма при возрасте менее 6 мес -12 баллов, 6-12 мес -12 баллов, 1-2года -13 "
                   "баллов, старше 2 лет -14 баллов ");
const QStringList kOlderMotor = {QStringLiteral("Выполняет команды врача"), QStringLiteral("Локализует боль"),
                                 QStringLiteral("Декортикационная ригидность"),
                                 QStringLiteral("Децеребрационная ригидность"),
                                 QStringLiteral("Отсутствие двигательной активности")};
const QStringList kInfantMotor = kOlderMotor.mid(1);
const QStringList kOverFive = {QStringLiteral("Ориентирован и контактен"),
                               QStringLiteral("Дезориентирован, но контакт возможен"),
                               QStringLiteral("Отдельные слова"), QStringLiteral("Нечленораздельные звуки"),
                               QStringLiteral("Отсутствие речи")};
const QStringList kTwoToFive = {QStringLiteral("Отвечает словами или фразами"),
                                QStringLiteral("Несвязные слова"), QStringLiteral("Плач"),
                                QStringLiteral("\"Ворчание\""), QStringLiteral("Отсутствие речи")};
const QStringList kUnderTwo = {QStringLiteral("Улыбки и крики"), QStringLiteral("Крики"),
                               QStringLiteral("Плач"), QStringLiteral("Ворчание"),
                               QStringLiteral("Отсутствие голоса")};

QString result(int total) {
    return QStringLiteral("Оценка ребенка по шкале Глазго в баллах составляет %1\r").arg(total) + kNorms;
}

// Fails the test with both states in full when they differ.
#define COMPARE_STATE(actual, expected)                                                                      \
    do {                                                                                                     \
        const TabState actual_ = (actual), expected_ = (expected);                                           \
        QVERIFY2(actual_ == expected_, qPrintable(difference(actual_, expected_)));                          \
    } while (false)
} // namespace

class ChildGlasgowPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;
    ChildGlasgowPage *page_ = nullptr;

    // A user's click on an item of a group.
    QStringList choose(RadioGroup *group, int index) { return ui::click(group->buttons().at(index)); }

private slots:
    void init() {
        form_ = ui::shownMainWindow();
        QVERIFY(form_);
        page_ = form_->TabSheet4;
        form_->PageControl1->setCurrentWidget(page_);
        QVERIFY(page_->isVisible());
    }
    void cleanup() {
        page_ = nullptr;
        form_.reset();
    }

    void startStateAndPlaces() {
        QCOMPARE(page_->objectName(), QStringLiteral("TabSheet4"));
        const struct {
            const char *name;
            QRect rect;
        } places[] = {
            {"Panel16", {0, 0, 677, 406}},         {"Panel17", {2, 8, 334, 306}},
            {"RadioButton7", {33, 16, 113, 17}},   {"RadioButton8", {122, 16, 113, 17}},
            {"Panel18", {1, 42, 332, 263}},        {"RadioGroup1", {22, 8, 257, 105}},
            {"RadioGroup2", {22, 118, 257, 131}},  {"Panel19", {336, 8, 340, 306}},
            {"RadioButton9", {33, 13, 91, 17}},    {"RadioButton10", {123, 13, 54, 17}},
            {"RadioButton11", {178, 12, 113, 20}}, {"Panel20", {1, 42, 338, 263}},
            {"RadioGroup3", {25, 10, 290, 238}},   {"Panel21", {1, 317, 675, 88}},
            {"Panel22", {8, 8, 548, 74}},          {"Label4", {8, 8, 529, 58}},
            {"Panel23", {559, 3, 113, 83}},        {"BitBtn11", {18, 5, 75, 34}},
            {"BitBtn12", {18, 43, 75, 34}},
        };
        for (const auto &place : places) {
            auto *widget = page_->findChild<QWidget *>(QString::fromLatin1(place.name));
            QVERIFY2(widget, place.name);
            QCOMPARE(widget->geometry(), place.rect);
        }
        QCOMPARE(page_->RadioButton7->parentWidget(), page_->Panel17);
        QCOMPARE(page_->RadioButton9->parentWidget(), page_->Panel19);
        QCOMPARE(page_->Panel21->innerBevel(), BevelPanel::Bevel::Lowered);
        QCOMPARE(page_->Panel22->outerBevel(), BevelPanel::Bevel::Lowered);
        QCOMPARE(page_->Panel22->innerBevel(), BevelPanel::Bevel::Lowered);
        QCOMPARE(page_->Panel23->innerBevel(), BevelPanel::Bevel::Raised);
        QCOMPARE(page_->BitBtn11->kind(), GlyphButton::Kind::Calculate);
        QCOMPARE(page_->BitBtn12->kind(), GlyphButton::Kind::Reset);

        auto button = [](const char *text, bool checked, bool enabled = true) {
            return ButtonState{QString::fromUtf8(text), checked, enabled, true};
        };
        auto group = [](const char *title, const QStringList &items, bool enabled) {
            GroupState state{QString::fromUtf8(title), items, -1, enabled, {}};
            for (const QString &item : items)
                state.buttons << ButtonState{item, false, enabled, true};
            return state;
        };
        TabState start;
        start.switches = {button("старше года", true), button("младше года", false),
                          button("Старше 5 лет", true), button("2-5лет", false),
                          button("0-2 года", false, false)};
        start.groups = {group("Открывание глаз",
                              {QStringLiteral("Самостоятельное"), QStringLiteral("По команде (окрике)"),
                               QStringLiteral("В ответ на боль"), QStringLiteral("Отсутствует")},
                              true),
                        group("Двигательная активность", kOlderMotor, false),
                        group("Словесный контакт", kOverFive, false)};
        start.label = kStart;
        COMPARE_STATE(readTab(page_), start);
    }

    void groupsOpenOneAfterTheOther() {
        // Clicks on the closed groups do nothing.
        QCOMPARE(choose(page_->RadioGroup2, 0), QStringList{});
        QCOMPARE(choose(page_->RadioGroup3, 0), QStringList{});
        QCOMPARE(page_->RadioGroup2->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup3->itemIndex(), -1);
        QVERIFY(!page_->RadioGroup3->isEnabled());

        choose(page_->RadioGroup1, 2);
        QCOMPARE(page_->RadioGroup1->itemIndex(), 2);
        QVERIFY(page_->RadioGroup2->isEnabled());
        QVERIFY(!page_->RadioGroup3->isEnabled());
        for (QRadioButton *item : page_->RadioGroup2->buttons())
            QVERIFY(item->isEnabled());

        choose(page_->RadioGroup2, 1);
        QCOMPARE(page_->RadioGroup2->itemIndex(), 1);
        QVERIFY(page_->RadioGroup3->isEnabled());
        choose(page_->RadioGroup3, 4);
        QCOMPARE(page_->RadioGroup3->itemIndex(), 4);
        QVERIFY(page_->RadioGroup3->buttons().at(4)->isChecked());

        // Another choice moves the mark; the age buttons never close a group again.
        choose(page_->RadioGroup1, 0);
        QCOMPARE(page_->RadioGroup1->itemIndex(), 0);
        QVERIFY(!page_->RadioGroup1->buttons().at(2)->isChecked());
        ui::click(page_->RadioButton8);
        ui::click(page_->RadioButton10);
        QVERIFY(page_->RadioGroup2->isEnabled());
        QVERIFY(page_->RadioGroup3->isEnabled());
    }

    // The infant year checks "0-2 года" (while it is still disabled, so its own handler runs
    // nested and loads the 0-2 verbal list), enables it and loads the infant motor list.
    void infantYear_data() {
        QTest::addColumn<bool>("fromTwoToFive");
        QTest::addColumn<bool>("groupsOpen");
        QTest::newRow("from over 5, groups closed") << false << false;
        QTest::newRow("from over 5, groups open") << false << true;
        QTest::newRow("from 2-5, groups open") << true << true;
    }
    void infantYear() {
        QFETCH(bool, fromTwoToFive);
        QFETCH(bool, groupsOpen);
        if (fromTwoToFive) ui::click(page_->RadioButton10);
        if (groupsOpen) {
            choose(page_->RadioGroup1, 1);
            choose(page_->RadioGroup2, 0);
            choose(page_->RadioGroup3, 0);
        }
        ui::click(page_->RadioButton8);

        QVERIFY(page_->RadioButton8->isChecked());
        QVERIFY(!page_->RadioButton7->isChecked());
        QVERIFY(page_->RadioButton11->isChecked());
        QVERIFY(page_->RadioButton11->isEnabled());
        QVERIFY(!page_->RadioButton9->isChecked());
        QVERIFY(!page_->RadioButton10->isChecked());
        QCOMPARE(page_->RadioGroup2->items(), kInfantMotor);
        QCOMPARE(page_->RadioGroup3->items(), kUnderTwo);
        QCOMPARE(page_->RadioGroup1->itemIndex(), groupsOpen ? 1 : -1);
        QCOMPARE(page_->RadioGroup2->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup3->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup2->isEnabled(), groupsOpen);
        QCOMPARE(page_->RadioGroup3->isEnabled(), groupsOpen);
        // The new items share their group's enabled state and show no choice.
        const TabState state = readTab(page_);
        for (const GroupState &group : {state.groups[1], state.groups[2]}) {
            QCOMPARE(group.buttons.size(), group.items.size());
            for (const ButtonState &item : group.buttons) {
                QCOMPARE(item.enabled, groupsOpen);
                QVERIFY(!item.checked);
            }
        }
    }

    // Back to the older year: "0-2 года" unchecked and disabled, no age band checked at all,
    // the 0-2 verbal list stays until an age band is chosen.
    void infantThenOlder() {
        ui::click(page_->RadioButton8);
        choose(page_->RadioGroup1, 0);
        choose(page_->RadioGroup2, 0);
        choose(page_->RadioGroup3, 1);
        ui::click(page_->RadioButton7);

        QVERIFY(page_->RadioButton7->isChecked());
        QVERIFY(!page_->RadioButton8->isChecked());
        QVERIFY(!page_->RadioButton9->isChecked());
        QVERIFY(!page_->RadioButton10->isChecked());
        QVERIFY(!page_->RadioButton11->isChecked());
        QVERIFY(!page_->RadioButton11->isEnabled());
        QCOMPARE(page_->RadioGroup2->items(), kOlderMotor);
        QCOMPARE(page_->RadioGroup2->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup3->items(), kUnderTwo);
        QCOMPARE(page_->RadioGroup3->itemIndex(), 1); // its items were not replaced
        QCOMPARE(page_->RadioGroup1->itemIndex(), 0);

        // An age band from here: the year is already older, only the verbal list changes.
        ui::click(page_->RadioButton9);
        QVERIFY(page_->RadioButton9->isChecked());
        QVERIFY(page_->RadioButton7->isChecked());
        QCOMPARE(page_->RadioGroup3->items(), kOverFive);
        QCOMPARE(page_->RadioGroup3->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup2->items(), kOlderMotor);
    }

    // "2-5лет" while infant: the year switch to older runs nested first, then the 2-5 list.
    void infantThenTwoToFive_data() {
        QTest::addColumn<int>("band");
        QTest::newRow("2-5") << 10;
        QTest::newRow("over 5") << 9;
    }
    void infantThenTwoToFive() {
        QFETCH(int, band);
        choose(page_->RadioGroup1, 3);
        choose(page_->RadioGroup2, 2);
        ui::click(page_->RadioButton8);
        choose(page_->RadioGroup2, 1);
        ui::click(band == 10 ? page_->RadioButton10 : page_->RadioButton9);

        QVERIFY(page_->RadioButton7->isChecked());
        QVERIFY(!page_->RadioButton8->isChecked());
        QCOMPARE(page_->RadioButton10->isChecked(), band == 10);
        QCOMPARE(page_->RadioButton9->isChecked(), band == 9);
        QVERIFY(!page_->RadioButton11->isChecked());
        QVERIFY(!page_->RadioButton11->isEnabled());
        QCOMPARE(page_->RadioGroup2->items(), kOlderMotor);
        QCOMPARE(page_->RadioGroup2->itemIndex(), -1);
        QCOMPARE(page_->RadioGroup3->items(), band == 10 ? kTwoToFive : kOverFive);
        QCOMPARE(page_->RadioGroup1->itemIndex(), 3);
    }

    // Clicking the checked age button or the chosen item of a group changes nothing.
    void rechoosingChangesNothing_data() {
        QTest::addColumn<bool>("infant");
        QTest::newRow("older") << false;
        QTest::newRow("infant") << true;
    }
    void rechoosingChangesNothing() {
        QFETCH(bool, infant);
        if (infant)
            ui::click(page_->RadioButton8);
        else
            ui::click(page_->RadioButton10);
        choose(page_->RadioGroup1, 1);
        choose(page_->RadioGroup2, 2);
        choose(page_->RadioGroup3, 3);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{});
        const TabState before = readTab(page_);

        QList<QWidget *> again = {infant ? page_->RadioButton8 : page_->RadioButton7,
                                  infant ? page_->RadioButton11 : page_->RadioButton10,
                                  page_->RadioGroup1->buttons().at(1), page_->RadioGroup2->buttons().at(2),
                                  page_->RadioGroup3->buttons().at(3)};
        if (!infant) again << page_->RadioButton11; // disabled
        for (QWidget *control : again) {
            QCOMPARE(ui::click(control), QStringList{});
            COMPARE_STATE(readTab(page_), before);
        }
    }

    void scores_data() {
        QTest::addColumn<bool>("infant");
        QTest::addColumn<int>("band"); // 9 or 10 for an older child
        QTest::addColumn<int>("eye");
        QTest::addColumn<int>("motor");
        QTest::addColumn<int>("verbal");
        QTest::addColumn<int>("total");
        QTest::newRow("best") << false << 9 << 0 << 0 << 0 << 14;
        QTest::newRow("worst") << false << 9 << 3 << 4 << 4 << 3;
        QTest::newRow("2-5, mixed") << false << 10 << 1 << 1 << 3 << 9;
        QTest::newRow("infant: pain, localises, cries") << true << 0 << 2 << 0 << 1 << 10;
        QTest::newRow("infant: no movement") << true << 0 << 0 << 3 << 0 << 10;
    }
    void scores() {
        QFETCH(bool, infant);
        QFETCH(int, band);
        QFETCH(int, eye);
        QFETCH(int, motor);
        QFETCH(int, verbal);
        QFETCH(int, total);
        if (infant)
            ui::click(page_->RadioButton8);
        else if (band == 10)
            ui::click(page_->RadioButton10);
        choose(page_->RadioGroup1, eye);
        choose(page_->RadioGroup2, motor);
        choose(page_->RadioGroup3, verbal);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{});
        QCOMPARE(page_->Label4->text(), result(total));
        // The caption's carriage return is shown as a line break.
        QCOMPARE(page_->Label4->QLabel::text(), QString(result(total)).replace(QChar(u'\r'), QChar(u'\n')));
    }

    // "Локализует боль" and "Отсутствие двигательной активности" score the same in both lists.
    void sameTextSamePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("localises pain") << QStringLiteral("Локализует боль");
        QTest::newRow("no movement") << QStringLiteral("Отсутствие двигательной активности");
    }
    void sameTextSamePoints() {
        QFETCH(QString, text);
        QStringList labels;
        for (bool infant : {false, true}) {
            ui::click(infant ? page_->RadioButton8 : page_->RadioButton7);
            choose(page_->RadioGroup1, 0);
            choose(page_->RadioGroup2, static_cast<int>(page_->RadioGroup2->items().indexOf(text)));
            choose(page_->RadioGroup3, 2);
            QCOMPARE(ui::click(page_->BitBtn11), QStringList{});
            labels << page_->Label4->text();
        }
        QCOMPARE(labels[0], labels[1]);
    }

    // Only the first group without a choice is asked for; the label keeps its text.
    void questions() {
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kEyeQuestion});
        QCOMPARE(page_->Label4->text(), kStart);
        choose(page_->RadioGroup1, 0);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kMotorQuestion});
        choose(page_->RadioGroup2, 0);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kVerbalQuestion});
        QCOMPARE(page_->Label4->text(), kStart);
        choose(page_->RadioGroup3, 0);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{});
        QCOMPARE(page_->Label4->text(), result(14));

        // An age button clears the choices it replaced; the old result stays until asked again.
        ui::click(page_->RadioButton8);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kMotorQuestion});
        QCOMPARE(page_->Label4->text(), result(14));
        choose(page_->RadioGroup2, 0);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kVerbalQuestion});
        ui::click(page_->RadioButton7); // the verbal list stays, so does its emptiness
        choose(page_->RadioGroup2, 0);
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kVerbalQuestion});
        QCOMPARE(page_->Label4->text(), result(14));
    }

    // "Сброс" from every kind of reached state gives the start state as a whole.
    void resetGivesTheStartState_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("start") << QString();
        QTest::newRow("eye chosen") << QStringLiteral("e1");
        QTest::newRow("scored") << QStringLiteral("e0 m0 v0 =");
        QTest::newRow("asked") << QStringLiteral("e0 =");
        QTest::newRow("2-5 scored") << QStringLiteral("b10 e2 m3 v3 =");
        QTest::newRow("infant") << QStringLiteral("y8");
        QTest::newRow("infant scored") << QStringLiteral("y8 e2 m0 v1 =");
        QTest::newRow("infant then older: no band") << QStringLiteral("y8 e0 m1 v2 y7");
        QTest::newRow("infant then 2-5") << QStringLiteral("e3 y8 m0 b10 m4 v0 =");
        QTest::newRow("no band, motor chosen") << QStringLiteral("y8 y7 e0 m4");
    }
    void resetGivesTheStartState() {
        QFETCH(QString, steps);
        const TabState start = readTab(page_);
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int n = step.mid(1).toInt();
            switch (step[0].toLatin1()) {
            case 'e':
                choose(page_->RadioGroup1, n);
                break;
            case 'm':
                choose(page_->RadioGroup2, n);
                break;
            case 'v':
                choose(page_->RadioGroup3, n);
                break;
            case 'y':
                ui::click(n == 8 ? page_->RadioButton8 : page_->RadioButton7);
                break;
            case 'b':
                ui::click(n == 10 ? page_->RadioButton10 : page_->RadioButton9);
                break;
            case '=':
                ui::click(page_->BitBtn11);
                break;
            default:
                QFAIL("unknown step");
            }
        }
        if (!steps.isEmpty()) QVERIFY2(!(readTab(page_) == start), "the steps should leave the start state");
        QCOMPARE(ui::click(page_->BitBtn12), QStringList{});
        COMPARE_STATE(readTab(page_), start);
        // And the tab works as from the start.
        QCOMPARE(ui::click(page_->BitBtn11), QStringList{kEyeQuestion});
        choose(page_->RadioGroup1, 0);
        QVERIFY(page_->RadioGroup2->isEnabled());
    }

    // What a screen reader speaks for each control: its caption, or the caption of its group.
    void accessibleNames() {
        const QList<QPair<QWidget *, QString>> named = {
            {page_->RadioButton7, QStringLiteral("старше года")},
            {page_->RadioButton8, QStringLiteral("младше года")},
            {page_->RadioButton9, QStringLiteral("Старше 5 лет")},
            {page_->RadioButton10, QStringLiteral("2-5лет")},
            {page_->RadioButton11, QStringLiteral("0-2 года")},
            {page_->RadioGroup1, QStringLiteral("Открывание глаз")},
            {page_->RadioGroup2, QStringLiteral("Двигательная активность")},
            {page_->RadioGroup3, QStringLiteral("Словесный контакт")},
            {page_->BitBtn11, QStringLiteral("Расчет")},
            {page_->BitBtn12, QStringLiteral("Сброс")},
        };
        for (const auto &[widget, name] : named) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(face, qPrintable(widget->objectName()));
            QCOMPARE(face->text(QAccessible::Name), name);
        }
        // Items speak their own texts, also after an age button replaced them.
        ui::click(page_->RadioButton8);
        for (RadioGroup *group : {page_->RadioGroup1, page_->RadioGroup2, page_->RadioGroup3})
            for (QRadioButton *item : group->buttons())
                QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name), item->text());
        QCOMPARE(page_->RadioGroup3->buttons().at(0)->accessibleName(), QStringLiteral("Улыбки и крики"));
    }

    // The whole tab without a mouse: Tab moves between the switches, the groups and the buttons,
    // the arrow keys within a switch or a group, Space chooses and presses.
    void keyboardOnly_data() {
        QTest::addColumn<bool>("infant");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2-5: eye 1, motor 0, verbal 0") << false << result(3 + 5 + 5);
        QTest::newRow("infant: eye 1, motor 0, verbal 0") << true << result(3 + 4 + 5);
    }
    void keyboardOnly() {
        QFETCH(bool, infant);
        QFETCH(QString, expected);
        auto key = [](Qt::Key k) {
            return ui::answering([k] { QTest::keyClick(QApplication::focusWidget(), k); });
        };
        auto focused = [] { return QApplication::focusWidget(); };
        page_->RadioButton7->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), page_->RadioButton7);
        if (infant) {
            key(Qt::Key_Right);
            QCOMPARE(focused(), page_->RadioButton8);
            QVERIFY(page_->RadioButton8->isChecked());
        }
        key(Qt::Key_Tab);
        QCOMPARE(focused(), page_->RadioGroup1->buttons().at(0));
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        QCOMPARE(page_->RadioGroup1->itemIndex(), 1);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), page_->RadioGroup2->buttons().at(0));
        key(Qt::Key_Space);
        QCOMPARE(page_->RadioGroup2->itemIndex(), 0);
        key(Qt::Key_Tab);
        if (infant) {
            QCOMPARE(focused(), page_->RadioButton9); // the first button of the switch
            key(Qt::Key_Tab);
        } else {
            QCOMPARE(focused(), page_->RadioButton9);
            key(Qt::Key_Right); // "0-2 года" is disabled: the arrow stops at "2-5лет"
            QCOMPARE(focused(), page_->RadioButton10);
            QVERIFY(page_->RadioButton10->isChecked());
            key(Qt::Key_Tab);
        }
        QCOMPARE(focused(), page_->RadioGroup3->buttons().at(0));
        QCOMPARE(page_->RadioGroup3->items(), infant ? kUnderTwo : kTwoToFive);
        key(Qt::Key_Space);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), page_->BitBtn11);
        QCOMPARE(key(Qt::Key_Space), QStringList{});
        QCOMPARE(page_->Label4->text(), expected);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), page_->BitBtn12);
        key(Qt::Key_Space);
        QCOMPARE(page_->Label4->text(), kStart);
        QCOMPARE(page_->RadioGroup1->itemIndex(), -1);
        // The question message is answered from the keyboard too.
        key(Qt::Key_Backtab);
        QCOMPARE(focused(), page_->BitBtn11);
        QCOMPARE(key(Qt::Key_Space), QStringList{kEyeQuestion});
    }

    // Each radio text fits the room its button leaves beside the circle, in every list.
    void everyTextFits_data() {
        QTest::addColumn<int>("band");
        QTest::newRow("over 5") << 9;
        QTest::newRow("2-5") << 10;
        QTest::newRow("infant") << 8;
    }
    void everyTextFits() {
        QFETCH(int, band);
        ui::click(page_->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(band)));
        int checkedTexts = 0;
        for (QRadioButton *button : page_->findChildren<QRadioButton *>()) {
            if (!button->isVisible()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width(), qPrintable(button->text()));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(button->text()));
            ++checkedTexts;
        }
        QCOMPARE(checkedTexts, 5 + 4 + (band == 8 ? 4 : 5) + 5);
        for (RadioGroup *group : {page_->RadioGroup1, page_->RadioGroup2, page_->RadioGroup3})
            QVERIFY(group->fontMetrics().horizontalAdvance(group->title()) < group->width() - 16);
    }
};

QTEST_MAIN(ChildGlasgowPageTest)
#include "test_child_glasgow_page.moc"
