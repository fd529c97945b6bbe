// The SOFA tab driven as a user drives it: typed values and chosen items, «Расчет», the results of
// both versions organ by organ, the protocol, the dose helper, and bad input refused.
#include "pages/language.h"
#include "pages/protocol_actions.h"
#include "pages/sofa_page.h"
#include "scores/registry.h"
#include "scores/sofa/sofa_core.h"
#include "support/pdf_text.h"
#include "support/typed_values.h"
#include "support/user_actions.h"
#include "widgets/protocol_sheet.h"
#include "widgets/result_label.h"
#include "widgets/value_entry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
namespace m = sofa::measured;
namespace c = sofa::choice;

namespace {

const QLabel *tipOf(const QComboBox *list) {
    const auto *tip = list->findChild<const QLabel *>(u"ValueTip"_s);
    return tip && tip->isVisible() ? tip : nullptr;
}

} // namespace

class SofaPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ui::HostedPage<SofaPage>> host_;
    ScorePage::Controls controls_;

    QComboBox *measured(std::size_t which) const {
        return qobject_cast<QComboBox *>(controls_.inputs[qsizetype(which)]);
    }
    QComboBox *choice(std::size_t which) const {
        return qobject_cast<QComboBox *>(controls_.inputs[qsizetype(sofa::measured::kCount + which)]);
    }
    QComboBox *glasgowList(int which) const { // 0 eye, 1 motor, 2 verbal
        return qobject_cast<QComboBox *>(
            controls_.inputs[qsizetype(sofa::measured::kCount + sofa::choice::kCount) + which]);
    }
    QCheckBox *check(const char *name) const { return host_->control<QCheckBox>(name); }
    void type(QComboBox *list, const QString &text) {
        host_->page()->findChild<QScrollArea *>()->ensureWidgetVisible(list);
        ui::typeValue(list, text, false, Qt::Key_Return);
    }
    void calculate() { QCOMPARE(ui::click(controls_.calculate), QStringList{}); }
    QStringList organLines() const { return controls_.results[0]->text().split(u'\r'); }
    QStringList verdictLines() const { return controls_.results[1]->text().split(u'\r'); }
    QString protocolText() const {
        const auto *protocol = host_->page()->findChild<ProtocolActions *>();
        return protocol && protocol->sheet() ? protocol::plainText(*protocol->sheet()) : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        pages::useLanguage(pages::Language::russian);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void init() {
        host_ = std::make_unique<ui::HostedPage<SofaPage>>();
        QVERIFY(host_->exposed());
        controls_ = host_->page()->controls(registry::names::sofa);
        QCOMPARE(controls_.inputs.size(), qsizetype(registry::score(registry::names::sofa)->lists.size()));
    }
    void cleanup() { host_.reset(); }

    // Every list keeps its caption in sight beside or above it whatever is chosen; the caption
    // labels the list for a screen reader.
    void everyListShowsItsCaption() {
        for (QWidget *input : std::as_const(controls_.inputs)) {
            auto *list = qobject_cast<QComboBox *>(input);
            QVERIFY(list);
            const QStringList labels = ui::labelledBy(list);
            QVERIFY2(!labels.isEmpty(), qPrintable(list->objectName()));
            const auto *caption = qobject_cast<QLabel *>([&]() -> QWidget * {
                for (auto *label : host_->page()->findChildren<QLabel *>())
                    if (label->buddy() == list) return label;
                return nullptr;
            }());
            QVERIFY2(caption, qPrintable(list->objectName()));
            list->setCurrentIndex(list->count() - 1);
            QCOMPARE(caption->text(), list->accessibleName());
            QVERIFY(!caption->text().isEmpty());
        }
    }

    // SOFA's own flips against SOFA-2, typed into the window: a ventilated P/F 160, platelets
    // 150, bilirubin 40 µmol/l, norepinephrine 0.15 alone, Glasgow 13, creatinine 300 µmol/l.
    // SOFA 3+0+2+4+1+3 = 13, SOFA-2 2+1+1+2+1+2 = 9. With infection, a vasopressor for a MAP of 65
    // and lactate 3: sepsis and septic shock; rate 24, systolic 95 and the Glasgow below 15: qSOFA 3.
    // The keyboard alone: Tab from the first input goes through every control of the tab in the
    // order they are read (the supports across the top, then the columns, each group whole, top
    // to bottom), each shown as it takes the focus, none hidden; Shift+Tab goes back the same way.
    void theKeyboardAloneReachesEveryInputInScreenOrder() {
        QWidget *page = host_->page();
        auto *area = page->findChild<QScrollArea *>();
        QVERIFY(area);
        QWidget *start = choice(c::support);
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), start);
        QList<QWidget *> forward;
        for (int step = 0; step < 200; ++step) {
            QWidget *now = QApplication::focusWidget();
            QVERIFY(now);
            if (!forward.isEmpty() && now == start) break;
            QVERIFY2(!forward.contains(now), qPrintable(now->objectName()));
            forward << now;
            QVERIFY2(now->isVisible() && now->isEnabled(), qPrintable(now->objectName()));
            if (area->widget()->isAncestorOf(now)) {
                const QRect shown(now->mapTo(area->viewport(), QPoint(0, 0)), now->size());
                QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(now->objectName()));
            }
            QTest::keyClick(now, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), start);
        // Every input, switch and dose helper of the tab, once.
        QList<QWidget *> expected = controls_.inputs;
        for (QWidget *widget : area->widget()->findChildren<QWidget *>())
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(page) &&
                !expected.contains(widget) && !qobject_cast<QComboBox *>(widget->parentWidget()) &&
                !widget->focusProxy())
                expected << widget;
        for (QWidget *widget : std::as_const(expected))
            QVERIFY2(forward.contains(widget), qPrintable(widget->objectName()));
        QVERIFY(forward.contains(controls_.calculate) && forward.contains(controls_.reset));
        // Screen order: each group in one run, the groups by column, top to bottom within a group.
        const auto groupOf = [&](QWidget *widget) -> QWidget * {
            for (QWidget *up = widget->parentWidget(); up && up != page; up = up->parentWidget())
                if (up->inherits("QGroupBox")) return up;
            return nullptr;
        };
        const auto at = [&](QWidget *widget) { return widget->mapTo(area->widget(), QPoint(0, 0)); };
        QList<QWidget *> groups;
        QWidget *last = nullptr;
        for (QWidget *widget : std::as_const(forward)) {
            QWidget *group = area->widget()->isAncestorOf(widget) ? groupOf(widget) : nullptr;
            if (!group) continue;
            if (group != groups.value(groups.size() - 1)) {
                QVERIFY2(!groups.contains(group), qPrintable(widget->objectName()));
                groups << group;
            } else if (last) {
                const QPoint before = at(last), after = at(widget);
                const bool sameRow = std::abs(after.y() - before.y()) < last->height() / 2;
                QVERIFY2(sameRow ? after.x() > before.x() : after.y() > before.y(),
                         qPrintable(last->objectName() + u" → "_s + widget->objectName() + u" "_s +
                                    QString::number(at(last).y()) + u" "_s + QString::number(at(widget).y()) +
                                    u" "_s + QString::number(at(widget).x())));
            }
            last = widget;
        }
        QList<QWidget *> byColumn = groups;
        std::stable_sort(byColumn.begin(), byColumn.end(), [&](QWidget *a, QWidget *b) {
            const QPoint pa = at(a), pb = at(b);
            return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        QCOMPARE(groups, byColumn);
        // Back the same way.
        QList<QWidget *> backward;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.prepend(QApplication::focusWidget());
        }
        QCOMPARE(backward, forward);
    }

    void aPatientScoredByBothVersions() {
        type(measured(m::paO2FiO2), u"80/0,5"_s);
        QVERIFY(ui::choose(choice(c::support), int(sofa::invasive)));
        type(measured(m::platelets), u"150"_s);
        type(measured(m::bilirubin), u"40"_s);
        type(measured(m::meanPressure), u"65"_s);
        type(measured(m::norepinephrine), u"0,15"_s);
        QVERIFY(ui::choose(glasgowList(0), 2)); // to speech: 3
        QVERIFY(ui::choose(glasgowList(1), 1)); // obeys: 6
        QVERIFY(ui::choose(glasgowList(2), 2)); // confused: 4
        type(measured(m::creatinine), u"300"_s);
        QVERIFY(ui::choose(choice(c::infection), int(sofa::suspectedInfection)));
        QVERIFY(ui::choose(choice(c::shockVasopressor), int(sofa::answeredYes)));
        type(measured(m::lactate), u"3"_s);
        type(measured(m::respiratoryRate), u"24"_s);
        type(measured(m::systolicPressure), u"95"_s);
        calculate();
        QCOMPARE(organLines().mid(1),
                 (QStringList{u"Дыхание: 3 | 2"_s, u"Коагуляция: 0 | 1"_s, u"Печень: 2 | 1"_s,
                              u"Сердечно-сосудистая система: 4 | 2"_s, u"ЦНС: 1 | 1"_s, u"Почки: 3 | 2"_s}));
        const QStringList verdict = verdictLines();
        QCOMPARE(verdict.value(0), u"SOFA 13, SOFA-2 9 (из 24)"_s);
        QCOMPARE(verdict.value(1), u"ΔSOFA 13 (исходный не известен — принят за 0)"_s);
        QCOMPARE(verdict.value(2), u"сепсис по критериям Sepsis-3"_s);
        QCOMPARE(verdict.value(3), u"септический шок"_s);
        QCOMPARE(verdict.value(4), u"qSOFA положительный (3 из 3)"_s);
        QCOMPARE(verdict.size(), 5); // every organ assessed
        QVERIFY(QApplication::focusWidget() == controls_.results[0]);

        // The protocol names what was typed and holds the points of both versions.
        const QString protocol = protocolText();
        QVERIFY2(protocol.contains(u"80/0,5"_s), qPrintable(protocol));
        QVERIFY2(protocol.contains(u"0,15"_s), qPrintable(protocol));
        // Each input with what it scores by itself in each version: the flips of the two.
        for (const QString &line :
             {u"\nPaO2/FiO2\t151-199 (введено PaO2/FiO2 80/0,5 = 160 мм рт. ст.)\tSOFA 3 | SOFA-2 2\n"_s,
              u"\nТромбоциты, ×10³/мкл\t150 (введено 150 ×10³/мкл)\tSOFA 0 | SOFA-2 1\n"_s,
              u"\nНорэпинефрин, мкг/кг/мин\t0.11-0.2 (введено 0,15 мкг/кг/мин)\tSOFA 4 | SOFA-2 2\n"_s,
              u"\nСумма по шкале Глазго\t13 баллов\tSOFA 1 | SOFA-2 1\n"_s,
              u"\nРеспираторная поддержка\tинвазивная ИВЛ\t\n"_s,
              u"\nЛактат, ммоль/л\t>2 (введено 3 ммоль/л)\t\n"_s})
            QVERIFY2(protocol.contains(line), qPrintable(line + u"\n--\n"_s + protocol));
        for (const QString &line : organLines() + verdict)
            QVERIFY2(protocol.contains(line), qPrintable(line + u"\n--\n"_s + protocol));
    }

    // What SOFA-2 adds: respiratory ECMO, delirium treatment, renal replacement, mechanical
    // circulatory support; the liver not assessed is named and taken as 0.
    // SOFA 2+2+0+0+0+1 = 5, SOFA-2 4+3+0+4+1+4 = 16.
    void aPatientOnSupportScoredByBothVersions() {
        type(measured(m::paO2FiO2), u"250"_s);
        QVERIFY(ui::choose(choice(c::support), int(sofa::respiratoryEcmo)));
        type(measured(m::platelets), u"80"_s);
        type(measured(m::meanPressure), u"75"_s);
        QVERIFY(ui::choose(choice(c::circulatorySupport), int(sofa::vaEcmo)));
        QVERIFY(ui::choose(glasgowList(0), 1));
        QVERIFY(ui::choose(glasgowList(1), 1));
        QVERIFY(ui::choose(glasgowList(2), 1));
        check("CheckBox3")->click(); // delirium treated
        type(measured(m::creatinine), u"150"_s);
        QVERIFY(ui::choose(choice(c::replacement), int(sofa::replacement)));
        host_->page()->findChild<QSpinBox *>()->setValue(2);
        calculate();
        QCOMPARE(organLines().mid(1),
                 (QStringList{u"Дыхание: 2 | 4"_s, u"Коагуляция: 2 | 3"_s, u"Печень: 0 | 0, не оценено"_s,
                              u"Сердечно-сосудистая система: 0 | 4"_s, u"ЦНС: 0 | 1"_s, u"Почки: 1 | 4"_s}));
        const QStringList verdict = verdictLines();
        QCOMPARE(verdict.value(0), u"SOFA 5, SOFA-2 16 (из 24)"_s);
        QCOMPARE(verdict.value(1), u"ΔSOFA 3 от исходного 2"_s);
        QVERIFY2(verdict.contains(u"не оценены: печень — приняты за 0"_s), qPrintable(verdict.join(u'|')));
        // Every list is in the protocol, the ones left alone too, as they were left.
        const QString protocol = protocolText();
        QVERIFY2(protocol.contains(u"Билирубин, мкмоль/л\tне оценено"_s), qPrintable(protocol));
        QVERIFY2(protocol.contains(u"Норэпинефрин, мкг/кг/мин\tне вводится"_s), qPrintable(protocol));
        QVERIFY2(protocol.contains(u"Другой вазопрессор или инотроп\tнет"_s), qPrintable(protocol));
        // What only SOFA-2 scores has no SOFA points; the ratio under ECMO is scored as ventilated.
        for (const QString &line :
             {u"\nPaO2/FiO2\t226-299 (введено PaO2/FiO2 250 мм рт. ст.)\tSOFA 2 | SOFA-2 1\n"_s,
              u"\nРеспираторная поддержка\tЭКМО при дыхательной недостаточности\tSOFA — | SOFA-2 4\n"_s,
              u"\nМеханическая поддержка кровообращения\tвено-артериальная ЭКМО\tSOFA — | SOFA-2 4\n"_s,
              u"\nлекарственное лечение делирия (SOFA-2)\tда\tSOFA — | SOFA-2 1\n"_s,
              u"\nСумма по шкале Глазго\t15 баллов\tSOFA 0 | SOFA-2 0\n"_s})
            QVERIFY2(protocol.contains(line), qPrintable(line + u"\n--\n"_s + protocol));
        // The table for a word processor, the printer and the PDF holds them in the points column.
        const auto *actions = host_->page()->findChild<ProtocolActions *>();
        const QString html = protocol::html(*actions->sheet());
        QVERIFY2(html.contains(u">SOFA — | SOFA-2 4</td>"_s), qPrintable(html));

        // The longest protocol of the tab, every input and both versions, is one A4 sheet that
        // holds every cell and every line of the result.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"sofa.pdf"_s);
        QCOMPARE(protocol::writePdf(*actions->sheet(), path), QString());
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const PdfText read = readPdf(pdf.readAll());
        QCOMPARE(read.pages, 1);
        // A cell may wrap inside a word: the characters in their order, without the blanks.
        const auto bare = [](QString all) { return all.remove(QRegularExpression(u"[\\s\\x{a0}]"_s)); };
        const QString page = bare(read.text);
        for (const QString &line : protocol.split(u'\n', Qt::SkipEmptyParts))
            for (const QString &cell : line.split(u'\t', Qt::SkipEmptyParts))
                QVERIFY2(page.contains(bare(cell)), qPrintable(cell));

        // «Сброс» puts every input back and the labels to their captions.
        const QString organsCaption = u"Баллы органов, SOFA | SOFA-2:"_s;
        QCOMPARE(ui::click(controls_.reset), QStringList{});
        QCOMPARE(controls_.results[0]->text(), organsCaption);
        for (QWidget *input : std::as_const(controls_.inputs))
            QCOMPARE(qobject_cast<QComboBox *>(input)->currentIndex(), 0);
        QVERIFY(!check("CheckBox3")->isChecked());
        QCOMPARE(host_->page()->findChild<QSpinBox *>()->value(), -1);
        QVERIFY(protocolText().isEmpty());
    }

    // Infection with one organ assessed: ΔSOFA 1 is no sepsis, but the organs not assessed could
    // make it one, and the result says so; the unassessed organs are named once.
    void unassessedOrgansCouldChangeTheVerdict() {
        type(measured(m::platelets), u"120"_s);
        QVERIFY(ui::choose(choice(c::infection), int(sofa::provenInfection)));
        calculate();
        const QStringList verdict = verdictLines();
        QCOMPARE(verdict.value(0), u"SOFA 1, SOFA-2 1 (из 24)"_s);
        QCOMPARE(verdict.value(2),
                 u"критериев сепсиса Sepsis-3 нет (неоцененные органы могут это изменить)"_s);
        QCOMPARE(verdict.value(5),
                 u"не оценены: дыхание, печень, сердечно-сосудистая система, ЦНС, почки — приняты за 0"_s);
        QCOMPARE(verdict.size(), 6);
    }

    // Text that is no value, or a value no patient has, gets a tip and chooses nothing.
    void badInputChoosesNothing_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("three numbers") << int(m::platelets) << u"1 2 3"_s << u"не число"_s;
        QTest::newRow("slashes") << int(m::creatinine) << u"1/2/3"_s << u"не число"_s;
        QTest::newRow("no such count") << int(m::platelets) << u"5000"_s << u"недопустимое значение"_s;
        QTest::newRow("FiO2 between fraction and per cent")
            << int(m::paO2FiO2) << u"80/5"_s << u"недопустимое значение"_s;
        // A Glasgow total counts points: there is no 3.5.
        QTest::newRow("Glasgow total with a fraction") << int(m::glasgowTotal) << u"3,5"_s << u"недопустимое значение"_s;
        QTest::newRow("Glasgow total below 3") << int(m::glasgowTotal) << u"2"_s << u"недопустимое значение"_s;
    }
    void badInputChoosesNothing() {
        QFETCH(int, list);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QComboBox *combo = measured(std::size_t(list));
        host_->page()->findChild<QScrollArea *>()->ensureWidgetVisible(combo);
        combo->setFocus();
        QTest::keyClicks(combo, text);
        QTest::keyClick(combo, Qt::Key_Return);
        const QLabel *shown = tipOf(combo);
        QVERIFY(shown);
        QVERIFY2(shown->text().contains(tip), qPrintable(shown->text()));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), combo);
    }

    // The Glasgow total typed or its three responses chosen: whichever comes last counts, the
    // other is cleared, so that the score never rests on two Glasgow scores.
    void theGlasgowTotalOrItsResponses() {
        QComboBox *total = measured(m::glasgowTotal);
        QVERIFY(ui::choose(glasgowList(0), 1));
        type(total, u"9"_s);
        QVERIFY(total->currentIndex() > 0);
        QCOMPARE(glasgowList(0)->currentIndex(), 0);
        QVERIFY(ui::choose(glasgowList(1), 1));
        QCOMPARE(total->currentIndex(), 0);
    }

    // The total of the three responses is counted in Russian as it is said: 3 and 4 "балла".
    void theProtocolCountsGlasgowPoints_data() {
        QTest::addColumn<int>("motorAboveWorst");
        QTest::addColumn<QString>("row");
        QTest::newRow("3") << 0 << u"\nСумма по шкале Глазго\t3 балла\t"_s;
        QTest::newRow("4") << 1 << u"\nСумма по шкале Глазго\t4 балла\t"_s;
        QTest::newRow("5") << 2 << u"\nСумма по шкале Глазго\t5 баллов\t"_s;
    }
    void theProtocolCountsGlasgowPoints() {
        QFETCH(int, motorAboveWorst);
        QFETCH(QString, row);
        for (int response = 0; response < 3; ++response) {
            QComboBox *list = glasgowList(response);
            QVERIFY(ui::choose(list, list->count() - 1 - (response == 1 ? motorAboveWorst : 0)));
        }
        calculate();
        const QString protocol = protocolText();
        QVERIFY2(protocol.contains(row), qPrintable(protocol));
    }

    // A creatinine of 3.5 cannot be µmol/l: the tip offers mg/dl, F2 takes it, and the kidney is
    // scored on the mg/dl cut-points (SOFA 3.5-4.9: 3, SOFA-2 <= 3.50: 2).
    void F2TakesTheLaboratorysUnit() {
        QComboBox *creatinine = measured(m::creatinine);
        host_->page()->findChild<QScrollArea *>()->ensureWidgetVisible(creatinine);
        creatinine->setFocus();
        QTest::keyClicks(creatinine, u"3,5"_s);
        QTest::keyClick(creatinine, Qt::Key_Return);
        QCOMPARE(creatinine->currentIndex(), 0);
        QVERIFY(tipOf(creatinine) && tipOf(creatinine)->text().contains(u"(F2)"_s));
        QTest::keyClick(creatinine, Qt::Key_F2);
        QVERIFY(creatinine->currentIndex() > 0);
        QCOMPARE(ValueEntry::of(creatinine)->unit(), 1);
        calculate();
        QCOMPARE(organLines().value(6), u"Почки: 3 | 2"_s);
    }

    // The helper beside norepinephrine: 4 mg of the tartrate (2 mg base) in 50 ml at 7 ml/h for
    // 70 kg is 0.0667 µg/kg/min of base; the list takes it and the protocol says how it was found.
    void theDoseHelperFillsTheList() {
        QComboBox *norepinephrine = measured(m::norepinephrine);
        auto *button = host_->control<pages::DoseButton>("DoseButton1");
        QVERIFY(button);
        // A dose typed as the tartrate before: the helper's dose is base, and says so.
        QVERIFY(ui::choose(choice(c::norepinephrineForm), int(sofa::tartrate)));
        QString shown;
        QTimer::singleShot(0, this, [&shown] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            dialog->findChild<QDoubleSpinBox *>(u"DoseMg"_s)->setValue(4);
            dialog->findChild<QRadioButton *>(u"DoseTartrate"_s)->click();
            dialog->findChild<QDoubleSpinBox *>(u"DoseMl"_s)->setValue(50);
            dialog->findChild<QDoubleSpinBox *>(u"DoseRate"_s)->setValue(7);
            dialog->findChild<QDoubleSpinBox *>(u"DoseKg"_s)->setValue(70);
            shown = dialog->findChild<QLabel *>(u"DoseResult"_s)->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QVERIFY(button->ask());
        QCOMPARE(shown, u"= 0,0667 мкг/кг/мин (в пересчете на основание)"_s);
        QCOMPARE(norepinephrine->currentIndex(), 1); // <=0.1
        QCOMPARE(choice(c::norepinephrineForm)->currentIndex(), int(sofa::base));
        const QString recorded = ValueEntry::of(norepinephrine)->typedValue();
        QVERIFY2(recorded.contains(u"4 мг тартрата (= 2 мг основания) в 50 мл, 7 мл/ч, 70 кг"_s),
                 qPrintable(recorded));
        calculate();
        QVERIFY2(protocolText().contains(u"тартрата"_s), qPrintable(protocolText()));
        QCOMPARE(organLines().value(4), u"Сердечно-сосудистая система: 3 | 2"_s);
    }

    // The dose helper's arithmetic: base counts, the tartrate is half base.
    void doseArithmetic() {
        QCOMPARE(pages::dosePerKgMin({4, 50, 7, 70, pages::DrugForm::base}), 4000.0 / 50 * 7 / 60 / 70);
        QCOMPARE(pages::dosePerKgMin({4, 50, 7, 70, pages::DrugForm::tartrate}), 2000.0 / 50 * 7 / 60 / 70);
        QCOMPARE(pages::dosePerKgMin({4, 0, 7, 70, pages::DrugForm::base}), 0.0);
    }
};

QTEST_MAIN(SofaPageTest)
#include "test_sofa_page.moc"
