// Random user actions on the children's Glasgow tab, each compared with a small reference model
// of what the tab must show. SARVINT_MODEL_SEED replays a run, SARVINT_MODEL_ACTIONS lengthens it.
#include "scores/child_glasgow/child_glasgow_core.h"
#include "support/random_actions.h"
#include "support/user_actions.h"
#include "test_child_glasgow_state.h"

#include "app/main_window.h"

#include <QTabBar>
#include <QTest>

using namespace child_glasgow_test;

namespace {

// The tab as the user should see it, written from the rules of the tab, not from its code.
class Model {
public:
    enum class Year { Older, Infant };
    enum class Band { None, OverFive, TwoToFive, UnderTwo };
    enum class Verbal { OverFive, TwoToFive, UnderTwo };

    Year year = Year::Older;
    Band band = Band::OverFive;
    bool underTwoEnabled = false;
    bool infantMotor = false;
    Verbal verbal = Verbal::OverFive;
    int index[3] = {-1, -1, -1};
    bool open[3] = {true, false, false};
    QString label = QStringLiteral("Оценка по шкале Глазго у детей");

    int itemCount(int group) const {
        if (group == 0) return 4;
        if (group == 1) return infantMotor ? 4 : 5;
        return 5;
    }

    // A click on one of the five switch buttons, 7 to 11; what a user sees afterwards.
    void clickSwitch(int number) {
        if (number == 11 && !underTwoEnabled) return; // disabled: the click goes nowhere
        switch (number) {
        case 7:
            if (year == Year::Older) return;
            toOlder();
            break;
        case 8:
            if (year == Year::Infant) return;
            year = Year::Infant;
            band = Band::UnderTwo; // the band goes with the year, its handler with it
            loadVerbal(Verbal::UnderTwo);
            underTwoEnabled = true;
            loadMotor(true);
            break;
        case 9:
        case 10: {
            const Band chosen = number == 9 ? Band::OverFive : Band::TwoToFive;
            if (band == chosen) return;
            band = chosen;
            if (year == Year::Infant) toOlder();
            loadVerbal(number == 9 ? Verbal::OverFive : Verbal::TwoToFive);
            break;
        }
        case 11:
            if (band == Band::UnderTwo) return;
            band = Band::UnderTwo;
            loadVerbal(Verbal::UnderTwo);
            break;
        }
    }

    void clickItem(int group, int item) {
        if (!open[group] || index[group] == item) return;
        index[group] = item;
        if (group < 2) open[group + 1] = true;
    }

    // "Расчет": the message it asks, if any.
    QStringList calculate() {
        if (index[0] < 0) return {QStringLiteral("вначале оцените открытие глаз!")};
        if (index[1] < 0) return {QStringLiteral("оцените двигательную активность!")};
        if (index[2] < 0) return {QStringLiteral("оцените словесный контакт!")};
        const int eye = 4 - index[0];
        const int motor = 5 - index[1] - (year == Year::Infant ? 1 : 0);
        const int verbalPoints = 5 - index[2];
        label = QStringLiteral(
                    "Оценка ребенка по шкале Глазго в баллах составляет %1\rНорма при возрасте менее 6 "
                    "мес -12 баллов, 6-12 мес -12 баллов, 1-2года -13 баллов, старше 2 лет -14 баллов ")
                    .arg(eye + motor + verbalPoints);
        return {};
    }

    void reset() {
        index[0] = index[1] = index[2] = -1;
        open[1] = open[2] = false;
        if (year == Year::Infant) toOlder();
        if (band != Band::OverFive) {
            band = Band::OverFive;
            loadVerbal(Verbal::OverFive);
        }
        label = QStringLiteral("Оценка по шкале Глазго у детей");
    }

    TabState expected() const {
        TabState state;
        const bool infant = year == Year::Infant;
        state.switches = {
            ButtonState{QStringLiteral("старше года"), !infant, true, true},
            ButtonState{QStringLiteral("младше года"), infant, true, true},
            ButtonState{QStringLiteral("Старше 5 лет"), band == Band::OverFive, true, true},
            ButtonState{QStringLiteral("2-5лет"), band == Band::TwoToFive, true, true},
            ButtonState{QStringLiteral("0-2 года"), band == Band::UnderTwo, underTwoEnabled, true}};
        const child_glasgow::ResponseList *verbalLists[] = {&child_glasgow::kOverFiveVerbalList,
                                                            &child_glasgow::kTwoToFiveVerbalList,
                                                            &child_glasgow::kUnderTwoVerbalList};
        const child_glasgow::ResponseList *lists[] = {&child_glasgow::kEyeList,
                                                      infantMotor ? &child_glasgow::kInfantMotorList
                                                                  : &child_glasgow::kOlderMotorList,
                                                      verbalLists[static_cast<int>(verbal)]};
        const QString titles[] = {QStringLiteral("Открывание глаз"),
                                  QStringLiteral("Двигательная активность"),
                                  QStringLiteral("Словесный контакт")};
        for (int g = 0; g < 3; ++g) {
            GroupState &group = state.groups[static_cast<std::size_t>(g)];
            group.title = titles[g];
            group.index = index[g];
            group.enabled = open[g];
            for (std::string_view item : lists[g]->items)
                group.items << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
            for (qsizetype i = 0; i < group.items.size(); ++i)
                group.buttons << ButtonState{group.items[i], i == index[g], open[g], true};
        }
        state.label = label;
        return state;
    }

private:
    void toOlder() {
        year = Year::Older;
        if (band == Band::UnderTwo) band = Band::None; // the verbal list stays
        underTwoEnabled = false;
        loadMotor(false);
    }
    void loadMotor(bool infant) {
        infantMotor = infant;
        index[1] = -1;
    }
    void loadVerbal(Verbal list) {
        verbal = list;
        index[2] = -1;
    }
};

} // namespace

class ChildGlasgowModelTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsMatchTheModel() {
        ui::RandomSession session;
        qInfo("seed %u, %d actions", session.seed(), session.actions());

        auto form = ui::shownMainWindow();
        QVERIFY(form);
        ChildGlasgowPage *page = form->TabSheet4;
        QTabBar *tabs = form->PageControl1->tabBar();
        auto clickTab = [tabs](int tab) {
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
        };
        clickTab(3);
        QCOMPARE(form->PageControl1->currentWidget(), page);

        Model model;
        QRadioButton *switches[] = {page->RadioButton7, page->RadioButton8, page->RadioButton9,
                                    page->RadioButton10, page->RadioButton11};
        RadioGroup *groups[] = {page->RadioGroup1, page->RadioGroup2, page->RadioGroup3};
        auto failure = [&](const QString &what) { return what + QLatin1Char('\n') + session.replay(); };

        if (!(readTab(page) == model.expected()))
            QFAIL(qPrintable(failure(difference(readTab(page), model.expected()))));
        for (int step = 0; step < session.actions(); ++step) {
            QStringList messages, expectedMessages;
            const int kind = session.below(20);
            if (kind < 7) {
                const int number = 7 + session.below(5);
                session.log(QStringLiteral("RadioButton%1").arg(number));
                messages = ui::click(switches[number - 7]);
                model.clickSwitch(number);
            } else if (kind < 15) {
                const int group = session.below(3);
                // Now and then a click on a group that is still closed.
                const int item = session.below(model.itemCount(group));
                session.log(QStringLiteral("RadioGroup%1[%2]").arg(group + 1).arg(item));
                messages = ui::click(groups[group]->buttons().at(item));
                model.clickItem(group, item);
            } else if (kind < 17) {
                session.log(QStringLiteral("Расчет"));
                messages = ui::click(page->BitBtn11);
                expectedMessages = model.calculate();
            } else if (kind < 18) {
                session.log(QStringLiteral("Сброс"));
                messages = ui::click(page->BitBtn12);
                model.reset();
            } else if (kind < 19) {
                const int other = session.below(3);
                session.log(QStringLiteral("tab %1 and back").arg(other + 1));
                clickTab(other);
                if (form->PageControl1->currentIndex() != other)
                    QFAIL(qPrintable(failure(QStringLiteral("the tab bar did not switch"))));
                clickTab(3);
            } else {
                session.log(QStringLiteral("minimise and restore"));
                messages = ui::click(form->SpeedButton5);
                if (!(form->windowState() & Qt::WindowMinimized))
                    QFAIL(qPrintable(failure(QStringLiteral("not minimised"))));
                form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
            }

            if (messages != expectedMessages)
                QFAIL(qPrintable(failure(QStringLiteral("messages [%1], expected [%2]")
                                             .arg(messages.join(QStringLiteral("; ")),
                                                  expectedMessages.join(QStringLiteral("; "))))));
            if (form->PageControl1->currentWidget() != page)
                QFAIL(qPrintable(failure(QStringLiteral("the tab is not shown"))));
            const TabState actual = readTab(page), expected = model.expected();
            if (!(actual == expected)) QFAIL(qPrintable(failure(difference(actual, expected))));
        }
    }
};

QTEST_MAIN(ChildGlasgowModelTest)
#include "test_child_glasgow_model.moc"
