// Random user sessions on the SAPS II and Glasgow tab, checked after every action against a
// small reference model of what the user must see.
#include "app/startup.h"
#include "pages/saps2_glasgow_page.h"
#include "support/random_actions.h"
#include "support/user_actions.h"

#include <QTest>

#include <array>
#include <vector>

namespace {

// The model's own tables: points by position, titles, questions and texts, as the form gives them.
const std::vector<std::vector<int>> kPoints = {
    {11, 2, 0, 4, 7},
    {13, 5, 0, 2},
    {0, 3},
    {11, 9, 6},
    {12, 0, 3},
    {0, 6, 10},
    {3, 0, 3},
    {5, 0, 1},
    {6, 3, 0},
    {0, 4, 9},
    {11, 4, 0},
    {0, 0, 6, 8},
    {0, 0, 9, 10, 17},
    {0, 0, 7, 12, 15, 16, 18},
    {0, 4, 3, 2, 1},
    {0, 6, 5, 4, 3, 2, 1},
    {0, 5, 4, 3, 2, 1},
};
const char *const kQuestions[] = {"тип поступления?", "хроническая патология?", "выбирете возраст",
                                  "открывание глаз?", "Двигательная реакция?",  "Речь?"};
const QString kSapsStart = QStringLiteral("Оценка состояния больного по шкале SAPS -II составляет:");
const QString kGlasgowStart = QStringLiteral("Оценка по шкале Глазго:");

struct Model {
    bool glasgowOnly = false;
    std::array<int, 17> index{}; // ComboBox35..51
    QString label3 = kSapsStart;
    QString label5 = kGlasgowStart;
    bool focusOnEye = false; // set by the handlers that move the focus

    int points(int list) const { return kPoints[std::size_t(list)][std::size_t(index[std::size_t(list)])]; }

    // The question of the first Glasgow list at its title, or the Glasgow total.
    QString glasgowQuestion(int &total) const {
        total = 0;
        for (int list = 14; list <= 16; ++list) {
            if (index[std::size_t(list)] == 0) return QString::fromUtf8(kQuestions[list - 11]);
            total += points(list);
        }
        return {};
    }

    QStringList sapsCalculate() {
        for (int list = 11; list <= 13; ++list)
            if (index[std::size_t(list)] == 0) return {QString::fromUtf8(kQuestions[list - 11])};
        int coma = 0;
        const QString question = glasgowQuestion(coma);
        if (!question.isEmpty()) return {question};
        int total = coma >= 14 ? 0 : coma >= 11 ? 5 : coma >= 9 ? 7 : coma >= 6 ? 13 : 26;
        for (int list = 0; list <= 13; ++list)
            total += points(list);
        const char *prognosis = total >= 90   ? " максимальная летальность"
                                : total >= 50 ? " прогноз неблагоприятен"
                                              : "";
        label3 = QStringLiteral("Оценка в баллах по шкале SAPS-II равна %1%2")
                     .arg(total)
                     .arg(QString::fromUtf8(prognosis));
        label5 = QStringLiteral("Оценка по шкале Глазго %1").arg(coma);
        return {};
    }

    QStringList glasgowCalculate() {
        int coma = 0;
        const QString question = glasgowQuestion(coma);
        if (!question.isEmpty()) return {question};
        const char *state = coma == 15   ? ", сознание ясное"
                            : coma >= 13 ? ", оглушение"
                            : coma >= 9  ? ", сопор, летальность 2%"
                            : coma >= 4  ? ", кома, летальность 60%"
                                         : ", смерть мозга";
        label5 = QStringLiteral("Оценка по шкале Глазго: %1%2").arg(coma).arg(QString::fromUtf8(state));
        return {};
    }
};

} // namespace

class Saps2GlasgowModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;
    Saps2GlasgowPage *page_ = nullptr;

    QComboBox *list(int i) const {
        return page_->findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(35 + i));
    }

    // Everything the user can see of the tab, against the model; empty when they agree.
    QString differences(const Model &model) const {
        QStringList diff;
        auto expect = [&diff](bool same, const QString &what) {
            if (!same) diff << what;
        };
        for (int i = 0; i < 17; ++i) {
            expect(list(i)->currentIndex() == model.index[std::size_t(i)],
                   QStringLiteral("index of list %1").arg(35 + i));
            expect(list(i)->count() == int(kPoints[std::size_t(i)].size()),
                   QStringLiteral("items of list %1").arg(35 + i));
            const bool enabled = i >= 14 || !model.glasgowOnly;
            expect(list(i)->isEnabled() == enabled, QStringLiteral("enabled state of list %1").arg(35 + i));
        }
        expect(page_->RadioButton5->isChecked() == !model.glasgowOnly, QStringLiteral("RadioButton5"));
        expect(page_->RadioButton6->isChecked() == model.glasgowOnly, QStringLiteral("RadioButton6"));
        expect(page_->BitBtn7->isVisible() == !model.glasgowOnly &&
                   page_->BitBtn8->isVisible() == !model.glasgowOnly,
               QStringLiteral("SAPS buttons"));
        expect(page_->BitBtn9->isVisible() == model.glasgowOnly &&
                   page_->BitBtn10->isVisible() == model.glasgowOnly,
               QStringLiteral("Glasgow buttons"));
        expect(page_->Label3->isVisible() == !model.glasgowOnly, QStringLiteral("Label3 visibility"));
        expect(page_->Label3->text() == model.label3, QStringLiteral("Label3: ") + page_->Label3->text());
        expect(page_->Label5->text() == model.label5, QStringLiteral("Label5: ") + page_->Label5->text());
        if (model.focusOnEye) expect(form_->focusWidget() == list(14), QStringLiteral("focus"));
        return diff.join(QStringLiteral("; "));
    }

private slots:
    void randomSessions() {
        form_ = ui::shownMainWindow();
        QVERIFY(form_);
        form_->PageControl1->setCurrentWidget(form_->TabSheet3);
        page_ = form_->TabSheet3;
        Model model;
        ui::RandomSession session;

        for (int step = 0; step < session.actions(); ++step) {
            QStringList expectedMessages, shown;
            model.focusOnEye = false;
            const int kind = session.below(10);
            if (kind < 5) { // choose an item of an enabled list
                const int i = model.glasgowOnly ? 14 + session.below(3) : session.below(17);
                const int item = session.below(list(i)->count());
                session.log(QStringLiteral("choose ComboBox%1 item %2").arg(35 + i).arg(item));
                QVERIFY2(ui::choose(list(i), item), qPrintable(session.replay()));
                model.index[std::size_t(i)] = item;
            } else if (kind == 5) { // a mode button
                const bool toGlasgow = session.below(2) == 1;
                session.log(toGlasgow ? QStringLiteral("click RadioButton6")
                                      : QStringLiteral("click RadioButton5"));
                shown = ui::click(toGlasgow ? page_->RadioButton6 : page_->RadioButton5);
                if (toGlasgow && !model.glasgowOnly) {
                    model.glasgowOnly = true;
                    model.focusOnEye = true;
                } else if (!toGlasgow && model.glasgowOnly) {
                    model.glasgowOnly = false;
                    model.index[14] = model.index[15] = model.index[16] = 0;
                }
            } else if (kind <= 7) { // the visible "Расчет"
                session.log(QStringLiteral("click Расчет"));
                shown = ui::click(model.glasgowOnly ? page_->BitBtn9 : page_->BitBtn7);
                expectedMessages = model.glasgowOnly ? model.glasgowCalculate() : model.sapsCalculate();
            } else if (kind == 8) { // the visible "Сброс"
                session.log(QStringLiteral("click Сброс"));
                shown = ui::click(model.glasgowOnly ? page_->BitBtn10 : page_->BitBtn8);
                model.index[14] = model.index[15] = model.index[16] = 0;
                model.label5 = kGlasgowStart;
                if (model.glasgowOnly) {
                    model.focusOnEye = true;
                } else {
                    model.index.fill(0);
                    model.label3 = kSapsStart;
                }
            } else if (session.below(2) == 0) {
                session.log(QStringLiteral("switch to another tab and back"));
                form_->PageControl1->setCurrentIndex(session.below(2) == 0 ? 0 : 3);
                form_->PageControl1->setCurrentWidget(form_->TabSheet3);
            } else {
                session.log(QStringLiteral("minimise and restore"));
                shown = ui::click(form_->SpeedButton5);
                form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
            }
            QVERIFY2(shown == expectedMessages,
                     qPrintable(QStringLiteral("messages %1 instead of %2\n%3")
                                    .arg(shown.join('|'), expectedMessages.join('|'), session.replay())));
            const QString diff = differences(model);
            QVERIFY2(diff.isEmpty(), qPrintable(diff + QLatin1Char('\n') + session.replay()));
        }
    }
};

QTEST_MAIN(Saps2GlasgowModelTest)
#include "test_saps2_glasgow_model.moc"
