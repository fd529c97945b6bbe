// Random user actions on the APACHE-III tab, checked after each one against a small model of
// what the user must see. SARVINT_MODEL_SEED repeats a run; SARVINT_MODEL_ACTIONS lengthens it.
#include "apache3_questions.h"
#include "app/main_window.h"
#include "pages/apache3_page.h"
#include "support/random_actions.h"
#include "support/user_actions.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The model's own description of the score.
const std::vector<std::vector<int>> kPoints = {{0, 8, 5, 0, 1, 5, 7, 13, 17},
                                               {0, 23, 15, 7, 6, 0, 4, 7, 9, 10},
                                               {0, 20, 16, 13, 8, 2, 0, 4},
                                               {0, 8, 17, 8, 7, 0, 6, 9, 11, 18},
                                               {0, 15, 5, 2, 0},
                                               {0, 0, 7, 9, 11, 14},
                                               {0, 3, 0, 3},
                                               {0, 15, 8, 7, 5, 4, 0, 1},
                                               {0, 19, 5, 0, 1, 5},
                                               {0, 3, 0, 4, 7},
                                               {0, 0, 2, 7, 11, 12},
                                               {0, 3, 2, 0, 4},
                                               {0, 11, 6, 0, 4},
                                               {0, 0, 5, 6, 8, 16},
                                               {0, 8, 9, 0, 3, 5},
                                               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // pCO2: scored with the pH
                                               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // pH
                                               {0, 0, 3, 10, 15, 16},
                                               {0, 3, 8, 13, 15, 16},
                                               {0, 3, 13, 24, 24, 33},
                                               {0, 3, 13, 29, 29, 48},
                                               {0, 0, 5, 11, 13, 16, 17, 24},
                                               {0, 23, 16, 13, 11, 10, 10, 4, 0}};
const int kAcidBase[12][9] = {
    {12, 12, 12, 12, 12, 12, 4, 4, 4}, {12, 12, 12, 12, 12, 12, 4, 4, 4}, {9, 9, 6, 6, 3, 3, 2, 2, 2},
    {9, 9, 6, 6, 3, 3, 2, 2, 2},       {9, 9, 0, 0, 0, 1, 1, 1, 1},       {5, 5, 0, 0, 0, 1, 1, 1, 1},
    {5, 5, 0, 0, 0, 1, 1, 1, 1},       {5, 5, 0, 2, 2, 12, 12, 12, 12},   {3, 3, 3, 3, 12, 12, 12, 12, 12},
    {3, 3, 3, 3, 12, 12, 12, 12, 12},  {0, 3, 3, 3, 12, 12, 12, 12, 12},  {0, 3, 3, 3, 12, 12, 12, 12, 12}};
// 0 marks a header row.
const std::vector<double> kWeights[2] = {
    {0,    1.11, 1.31, 1.30, 1.30, 1.20, 1.33, 1.24, 1.38, 1.56, 0,    1.10, 1.18, 1.12,
     1.17, 1.21, 1.21, 1.28, 1.24, 1.30, 1.40, 1.22, 0,    1.12, 1.34, 1.21, 1.25, 1.28,
     1.44, 1.27, 0,    1.37, 1.39, 1.25, 1.14, 1.30, 1.32, 1.32, 1.32, 0,    1.18, 1.15,
     0,    1.30, 1.44, 0,    1.31, 1.23, 1.42, 1.34, 0,    1.37, 1.19, 1.18, 1.46},
    {0,    1.20, 1.28, 1.31, 1.27, 1.51, 1.78, 1.29, 0,    1.64, 1.40, 1.32, 1.47,
     0,    1.31, 1.28, 1.26, 1.32, 1.32, 1.30, 1.23, 1.64, 0,    1.17, 1.35, 1.34,
     1.56, 1.36, 1.52, 0,    1.26, 1.39, 0,    1.34, 1.45, 0,    1.28, 0,    1.19}};
const QString kMortality[13] = {u"0-2%"_s,   u"2-5%"_s,   u"5-7%"_s,   u"10%"_s,    u"20-25%"_s,
                                u"25-35%"_s, u"35-45%"_s, u"45-60%"_s, u"60-75%"_s, u"до 80%"_s,
                                u"75-80%"_s, u"80-90%"_s, u"до 100%"_s};
const QString kStay[13] = {u" до 4 дней."_s,
                           u" около 4х дней."_s,
                           u" около 4х дней."_s,
                           u" до 5 дней."_s,
                           u" 5-6 дней."_s,
                           u" 6-7 дней."_s,
                           u" 7-8 дней."_s,
                           u" 5-6 дней."_s,
                           u" до 9 дней."_s,
                           u"до 9 дней."_s,
                           u" 8-9 дней."_s,
                           u" 6-8 дней."_s,
                           u" пока электричество не кончится"_s};
const QString kCaption = u"Оценка объективного статуса по шкале APACHE-III"_s;

struct Model {
    std::vector<int> items = std::vector<int>(23, 0);
    bool operative = false;
    int selected[2] = {-1, -1};
    QString label = kCaption;
    QChar separator;

    // What "Расчет" must show: the message it asks, or nothing and a new label.
    QStringList calculate() {
        for (int i = 0; i < 23; ++i)
            if (items[std::size_t(i)] == 0) return {kApache3Questions[i]};
        const int list = operative ? 1 : 0;
        const int row = selected[list];
        if (row < 0 || kWeights[list][std::size_t(row)] == 0)
            return {(row <= 0 && !operative) ? u"вы не сделали выбор!"_s : u"сделайте выбор!"_s};
        int total = kAcidBase[items[16] - 1][items[15] - 1];
        for (int i = 0; i < 23; ++i)
            total += kPoints[std::size_t(i)][std::size_t(items[std::size_t(i)])];
        const double weighted = total * kWeights[list][std::size_t(row)];
        int band = 12;
        for (int b = 0; b < 12; ++b)
            if (weighted <= 10.0 * (b + 1)) {
                band = b;
                break;
            }
        label = kCaption + u"\r равна "_s + QString::number(weighted, 'g', 15).replace(u'.', separator) +
                u"\r вероятность внутрибольничной смерти: "_s + kMortality[band] +
                u"\r ожидаемое пребывание в ИТ: "_s + kStay[band];
        return {};
    }
    void reset() {
        label = kCaption;
        std::fill(items.begin(), items.end(), 0);
        selected[0] = selected[1] = -1;
    }
};

QList<int> selectedRows(const QListWidget *list) {
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

void clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

} // namespace

class Apache3ModelTest : public QObject {
    Q_OBJECT

    // Everything the user can see on the tab, against the model; empty when all agree.
    static QString mismatch(TForm1 *form, Apache3Page *page, const Model &model) {
        QStringList out;
        const auto expect = [&out](bool ok, const QString &what) {
            if (!ok) out << what;
        };
        for (std::size_t i = 0; i < 23; ++i) {
            QComboBox *list = page->pickLists()[i];
            const auto item = apache3::kLists[i].list.items[std::size_t(model.items[i])];
            expect(list->currentIndex() == model.items[i] &&
                       list->currentText() == QString::fromUtf8(item.data(), qsizetype(item.size())),
                   u"ComboBox%1 at %2 (%3), expected %4"_s.arg(i + 1)
                       .arg(list->currentIndex())
                       .arg(list->currentText())
                       .arg(model.items[i]));
        }
        expect(page->RadioButton1->isChecked() == !model.operative, u"RadioButton1 checked"_s);
        expect(page->RadioButton2->isChecked() == model.operative, u"RadioButton2 checked"_s);
        expect(page->ListBox1->isVisible() == !model.operative &&
                   page->ListBox1->isEnabled() == !model.operative,
               u"ListBox1 shown/enabled"_s);
        expect(page->ListBox2->isVisible() == model.operative &&
                   page->ListBox2->isEnabled() == model.operative,
               u"ListBox2 shown/enabled"_s);
        for (int list = 0; list < 2; ++list) {
            const QList<int> expected =
                model.selected[list] < 0 ? QList<int>{} : QList<int>{model.selected[list]};
            QListWidget *box = list == 0 ? page->ListBox1 : page->ListBox2;
            expect(selectedRows(box) == expected, u"ListBox%1 selection"_s.arg(list + 1));
        }
        expect(page->Label1->text() == model.label,
               u"Label1 \"%1\", expected \"%2\""_s.arg(page->Label1->text(), model.label));
        expect(page->BitBtn1->isVisible() && page->BitBtn1->isEnabled() && page->BitBtn2->isVisible() &&
                   page->BitBtn2->isEnabled(),
               u"buttons shown and enabled"_s);
        expect(form->PageControl1->currentIndex() == 0, u"first tab active"_s);
        return out.join(u"; "_s);
    }

private slots:
    void randomActions() {
        ui::RandomSession session;

        Model model;
        const bool russian = session.seed() % 2 == 0;
        QLocale::setDefault(russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                    : QLocale(QLocale::English, QLocale::UnitedKingdom));
        model.separator = russian ? u',' : u'.';
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        Apache3Page *page = form->TabSheet1;
        int results = 0, questions = 0;
        qInfo("seed %u, %d actions", session.seed(), session.actions());
        const auto fail = [&](const QString &why) { QFAIL(qPrintable(why + u'\n' + session.replay())); };

        for (int step = 0; step < session.actions(); ++step) {
            QStringList messages, expected;
            const int kind = session.below(100);
            QListWidget *shown = model.operative ? page->ListBox2 : page->ListBox1;
            int &selected = model.selected[model.operative ? 1 : 0];
            if (kind < 42) {
                // Half the time a list still at its title, so that whole calculations happen.
                std::vector<int> untouched;
                for (int i = 0; i < 23; ++i)
                    if (model.items[std::size_t(i)] == 0) untouched.push_back(i);
                const int list = !untouched.empty() && session.below(2)
                                     ? untouched[std::size_t(session.below(int(untouched.size())))]
                                     : session.below(23);
                const int count = page->pickLists()[std::size_t(list)]->count();
                const int item = session.below(30) == 0 ? 0 : 1 + session.below(count - 1);
                session.log(u"choose ComboBox%1 item %2"_s.arg(list + 1).arg(item));
                bool chosen = false;
                messages =
                    ui::answering([&] { chosen = ui::choose(page->pickLists()[std::size_t(list)], item); });
                if (!chosen) return fail(u"the popup did not choose the item"_s);
                model.items[std::size_t(list)] = item;
            } else if (kind < 60) {
                const int row = session.below(shown->count());
                session.log(u"click %1 row %2"_s.arg(shown->objectName()).arg(row));
                messages = ui::answering([&] { clickRow(shown, row); });
                selected = row;
            } else if (kind < 64) {
                const int row = selected >= 0 && session.below(2) ? selected : session.below(shown->count());
                session.log(u"Control-click %1 row %2"_s.arg(shown->objectName()).arg(row));
                messages = ui::answering([&] { clickRow(shown, row, Qt::ControlModifier); });
                selected = selected == row ? -1 : row;
            } else if (kind < 79) {
                session.log(u"click Расчет"_s);
                messages = ui::click(page->BitBtn1);
                expected = model.calculate();
                ++(expected.isEmpty() ? results : questions);
            } else if (kind < 80) {
                session.log(u"click Сброс"_s);
                messages = ui::click(page->BitBtn2);
                model.reset();
            } else if (kind < 89) {
                const bool second = session.below(2) == 1;
                session.log(u"click RadioButton%1"_s.arg(second ? 2 : 1));
                messages = ui::click(second ? page->RadioButton2 : page->RadioButton1);
                model.operative = second;
            } else if (kind < 93) {
                session.log(u"Tab from the checked category into its list and on"_s);
                bool tabbedIn = false;
                QRadioButton *checked = model.operative ? page->RadioButton2 : page->RadioButton1;
                // Offscreen, a closed popup leaves no active window behind; a user's window is active.
                QApplication::setActiveWindow(form.get());
                checked->setFocus();
                messages = ui::answering([&] {
                    QTest::keyClick(checked, Qt::Key_Tab);
                    tabbedIn = QApplication::focusWidget() == shown;
                    QTest::keyClick(shown, Qt::Key_Tab);
                });
                if (!tabbedIn) return fail(u"Tab did not reach the diagnosis list"_s);
            } else if (kind < 97) {
                const int other = 1 + session.below(3);
                session.log(u"switch to tab %1 and back"_s.arg(other + 1));
                form->PageControl1->setCurrentIndex(other);
                form->PageControl1->setCurrentIndex(0);
            } else {
                session.log(u"minimise and restore"_s);
                form->showMinimized();
                form->showNormal();
                QApplication::setActiveWindow(form.get());
            }
            if (messages != expected)
                return fail(
                    u"messages [%1], expected [%2]"_s.arg(messages.join(u" | "_s), expected.join(u" | "_s)));
            if (const QString why = mismatch(form.get(), page, model); !why.isEmpty()) return fail(why);
        }
        qInfo("%d results and %d questions seen", results, questions);
        QVERIFY(results > 0);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(Apache3ModelTest)
#include "test_apache3_model.moc"
