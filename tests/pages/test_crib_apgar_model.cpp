// Random user actions on the newborn tab, each checked against a small model of what the user
// should see. SARVINT_MODEL_SEED repeats a run; SARVINT_MODEL_ACTIONS makes it longer.
#include "app/main_window.h"
#include "widgets/form_looks.h"
#include "scores/apgar/apgar_core.h"
#include "pages/crib_apgar_page.h"
#include "scores/crib/crib_core.h"
#include "support/random_actions.h"
#include "support/user_actions.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

// What the tab should show, and how each action changes it, written from the description of the
// tab alone: own points, texts and mode rules. Only item texts come from the score tables.
struct Model {
    enum class Mode { Crib, Apgar };

    Mode mode = Mode::Crib;
    std::array<int, 6> crib{};
    std::array<int, 5> apgar{};
    QString caption = cribHeading();
    bool alarm = false;

    static QString cribHeading() {
        return QStringLiteral(
            "Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index for Baby )");
    }
    static QString apgarHeading() { return QStringLiteral("оценка по шкале АПГАР"); }

    QStringList cribCalculate() {
        static const int points[6][4] = {{0, 1, 4, 7}, {0, 1},       {0, 1, 3},
                                         {0, 1, 2, 3}, {0, 2, 3, 4}, {0, 1, 3, 5}};
        int index = 0;
        for (int list = 0; list < 6; ++list)
            index += points[list][crib[list]];
        const char *band = index <= 5    ? " летальность до 8%"
                           : index <= 10 ? " летальность до 40%"
                           : index <= 15 ? " летальность до 70%"
                                         : " летальность до 90%";
        caption = QStringLiteral("индекс оценки по шкале CRIB равен %1").arg(index) + QString::fromUtf8(band);
        alarm = index >= 16;
        return {};
    }
    QStringList cribReset() {
        alarm = false;
        crib.fill(0);
        caption = cribHeading();
        return {};
    }
    QStringList apgarCalculate() {
        // Screen order heart rate, breathing, muscle tone, reflexes, skin colour; asked in another.
        static const struct {
            int list;
            const char *question;
        } order[] = {{0, "Оцените ЧСС!"},
                     {2, "Оцените показатели мышечного тонуса!"},
                     {1, "Оцените дыхание!"},
                     {3, "оцените рефлексы!"},
                     {4, "оцените цвет кожи!"}};
        int score = 0;
        for (const auto &step : order) {
            if (apgar[step.list] == 0) return {QString::fromUtf8(step.question)};
            score += apgar[step.list] - 1;
        }
        const char *band = score <= 3   ? " тяжелая гипоксия"
                           : score <= 6 ? " средняя степень гипоксии"
                                        : " нормальный показатель";
        caption =
            QStringLiteral("оценка по шкале АПГАР в баллах равна %1").arg(score) + QString::fromUtf8(band);
        alarm = score == 0;
        return {};
    }
    QStringList apgarReset() {
        apgar.fill(0);
        caption = apgarHeading();
        alarm = false;
        return {};
    }
    QStringList switchTo(Mode next) {
        if (mode != next) {
            mode = next;
            caption = next == Mode::Crib ? cribHeading() : apgarHeading();
        }
        return {};
    }

    bool cribPairShown() const { return mode == Mode::Crib; }
    bool cribPairEnabled() const { return mode == Mode::Crib; }
    bool apgarPairShown() const { return mode == Mode::Apgar; }
    bool apgarPanelShown() const { return mode == Mode::Apgar; }
};

QString yesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The first difference between the tab and the model, or nothing.
QString difference(CribApgarPage *p, const Model &m) {
    QStringList out;
    const auto expect = [&out](const QString &what, const QString &seen, const QString &wanted) {
        if (out.isEmpty() && seen != wanted)
            out << QStringLiteral("%1: shown \"%2\", expected \"%3\"").arg(what, seen, wanted);
    };
    expect("Label2", p->Label2->text(), m.caption);
    const QComboBox *crib[] = {p->ComboBox24, p->ComboBox25, p->ComboBox26,
                               p->ComboBox27, p->ComboBox28, p->ComboBox29};
    for (int i = 0; i < 6; ++i) {
        expect(crib[i]->objectName(), QString::number(crib[i]->currentIndex()), QString::number(m.crib[i]));
        expect(crib[i]->objectName() + " face", crib[i]->currentText(),
               looks::text(
                   crib::kLists[static_cast<std::size_t>(i)].items[static_cast<std::size_t>(m.crib[i])]));
    }
    const QComboBox *apgar[] = {p->ComboBox30, p->ComboBox31, p->ComboBox32, p->ComboBox33, p->ComboBox34};
    for (int i = 0; i < 5; ++i) {
        expect(apgar[i]->objectName(), QString::number(apgar[i]->currentIndex()),
               QString::number(m.apgar[i]));
        expect(apgar[i]->objectName() + " face", apgar[i]->currentText(),
               looks::text(
                   apgar::kLists[static_cast<std::size_t>(i)].items[static_cast<std::size_t>(m.apgar[i])]));
    }
    const bool cribMode = m.mode == Model::Mode::Crib;
    expect("RadioButton3 checked", yesNo(p->RadioButton3->isChecked()), yesNo(cribMode));
    expect("RadioButton4 checked", yesNo(p->RadioButton4->isChecked()), yesNo(!cribMode));
    expect("Panel11 shown", yesNo(p->Panel11->isVisibleTo(p)), yesNo(m.apgarPanelShown()));
    expect("Panel11 enabled", yesNo(p->Panel11->isEnabled()), yesNo(m.apgarPanelShown()));
    expect("BitBtn3 shown", yesNo(p->BitBtn3->isVisibleTo(p)), yesNo(m.cribPairShown()));
    expect("BitBtn3 enabled", yesNo(p->BitBtn3->isEnabled()), yesNo(m.cribPairEnabled()));
    expect("BitBtn4 shown", yesNo(p->BitBtn4->isVisibleTo(p)), yesNo(m.cribPairShown()));
    expect("BitBtn4 enabled", yesNo(p->BitBtn4->isEnabled()), yesNo(m.cribPairEnabled()));
    expect("BitBtn5 shown", yesNo(p->BitBtn5->isVisibleTo(p)), yesNo(m.apgarPairShown()));
    expect("BitBtn5 enabled", yesNo(p->BitBtn5->isEnabled()), yesNo(true));
    expect("BitBtn6 shown", yesNo(p->BitBtn6->isVisibleTo(p)), yesNo(m.apgarPairShown()));
    expect("BitBtn6 enabled", yesNo(p->BitBtn6->isEnabled()), yesNo(true));
    for (QGroupBox *box :
         {p->GroupBox6, p->GroupBox7, p->GroupBox8, p->GroupBox9, p->GroupBox10, p->GroupBox11})
        expect(box->objectName() + " shown and enabled", yesNo(box->isVisibleTo(p) && box->isEnabled()),
               yesNo(true));
    const QColor face = looks::buttonFace();
    expect("Panel5 colour", p->Panel5->color().name(), (m.alarm ? QColor(0, 0, 0) : face).name());
    expect("Panel6 colour", p->Panel6->color().name(), (m.alarm ? QColor(255, 0, 0) : face).name());
    return out.value(0);
}

} // namespace

class CribApgarModelTest : public QObject {
    Q_OBJECT
private slots:
    void randomUserActionsMatchTheModel() {
        ui::RandomSession session;
        qInfo("seed %u, %d actions", session.seed(), session.actions());

        auto form = ui::shownMainWindow();
        QVERIFY(form);
        QTabBar *bar = form->PageControl1->tabBar();
        const auto showTab = [bar](int index) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        };
        showTab(1);
        CribApgarPage *p = form->TabSheet2;
        QCOMPARE(form->PageControl1->currentWidget(), p);
        QComboBox *cribLists[] = {p->ComboBox24, p->ComboBox25, p->ComboBox26,
                                  p->ComboBox27, p->ComboBox28, p->ComboBox29};
        QComboBox *apgarLists[] = {p->ComboBox30, p->ComboBox31, p->ComboBox32, p->ComboBox33, p->ComboBox34};

        Model model;
        const auto fail = [&](const QString &what) { return what + QLatin1Char('\n') + session.replay(); };
        {
            const QString diff = difference(p, model);
            QVERIFY2(diff.isEmpty(), qPrintable(fail(diff)));
        }

        for (int step = 0; step < session.actions(); ++step) {
            QStringList seen;
            QStringList expected;
            const bool crib = model.mode == Model::Mode::Crib;
            const int kind = session.below(100);
            // Items lean to the ends of their lists, so that the alarm bands come up often.
            const auto pickItem = [&](QComboBox *combo) {
                const int lowest = crib ? 0 : 1;
                const int choice = session.below(3);
                return choice == 0   ? lowest
                       : choice == 1 ? combo->count() - 1
                                     : session.below(combo->count());
            };
            const auto chooseItem = [&](int list, int item) {
                QComboBox *combo = crib ? cribLists[list] : apgarLists[list];
                session.log(QStringLiteral("choose %1 item %2").arg(combo->objectName()).arg(item));
                seen += ui::answering([&] {
                    if (!ui::choose(combo, item)) seen << QStringLiteral("<choice failed>");
                });
                (crib ? model.crib[static_cast<std::size_t>(list)]
                      : model.apgar[static_cast<std::size_t>(list)]) = item;
            };
            if (kind < 35) { // a list of the calculator on view
                const int list = crib ? session.below(6) : session.below(5);
                chooseItem(list, pickItem(crib ? cribLists[list] : apgarLists[list]));
            } else if (kind < 45) { // every list on view, each at its lowest, its last or any item
                const int profile = session.below(3);
                for (int list = 0; list < (crib ? 6 : 5); ++list) {
                    QComboBox *combo = crib ? cribLists[list] : apgarLists[list];
                    chooseItem(list, profile == 0   ? (crib ? 0 : 1)
                                     : profile == 1 ? combo->count() - 1
                                                    : session.below(combo->count()));
                }
            } else if (kind < 60) {
                const bool toCrib = session.below(2) == 0;
                QRadioButton *radio = toCrib ? p->RadioButton3 : p->RadioButton4;
                session.log(QStringLiteral("click %1").arg(radio->objectName()));
                seen = ui::click(radio);
                expected = model.switchTo(toCrib ? Model::Mode::Crib : Model::Mode::Apgar);
            } else if (kind < 90) { // one of the buttons on view
                const bool calculate = session.below(3) != 0;
                QWidget *button =
                    crib ? (calculate ? p->BitBtn3 : p->BitBtn4) : (calculate ? p->BitBtn5 : p->BitBtn6);
                session.log(QStringLiteral("click %1").arg(button->objectName()));
                seen = ui::click(button);
                expected = crib ? (calculate ? model.cribCalculate() : model.cribReset())
                                : (calculate ? model.apgarCalculate() : model.apgarReset());
            } else if (kind < 95) {
                const int other = std::array{0, 2, 3}[static_cast<std::size_t>(session.below(3))];
                session.log(QStringLiteral("show tab %1 and come back").arg(other + 1));
                showTab(other);
                if (form->PageControl1->currentIndex() != other) seen << QStringLiteral("<tab not shown>");
                showTab(1);
            } else {
                session.log(QStringLiteral("minimise and restore"));
                seen = ui::click(form->SpeedButton5);
                if (!(form->windowState() & Qt::WindowMinimized)) seen << QStringLiteral("<not minimised>");
                form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
                form->show();
                QApplication::setActiveWindow(form.get());
            }
            if (seen != expected)
                QFAIL(qPrintable(
                    fail(QStringLiteral("messages [%1], expected [%2]")
                             .arg(seen.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | "))))));
            const QString diff = difference(p, model);
            if (!diff.isEmpty()) QFAIL(qPrintable(fail(diff)));
            if (form->PageControl1->currentWidget() != p)
                QFAIL(qPrintable(fail(QStringLiteral("the newborn tab is not on view"))));
        }
    }
};

QTEST_MAIN(CribApgarModelTest)
#include "test_crib_apgar_model.moc"
