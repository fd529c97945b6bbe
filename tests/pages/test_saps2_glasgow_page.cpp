// The SAPS II and Glasgow tab driven as a user would.
#include "app/startup.h"
#include "pages/saps2_glasgow_page.h"
#include "support/user_actions.h"

#include <QTest>

namespace {
const QString kSapsStart = QStringLiteral("Оценка состояния больного по шкале SAPS -II составляет:");
const QString kGlasgowStart = QStringLiteral("Оценка по шкале Глазго:");
} // namespace

class Saps2GlasgowPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;
    Saps2GlasgowPage *page_ = nullptr;

    QComboBox *list(int number) const {
        return page_->findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(number));
    }
    bool chooseAll(std::initializer_list<std::pair<int, int>> choices) {
        for (auto [number, index] : choices)
            if (!ui::choose(list(number), index)) return false;
        return true;
    }

private slots:
    void init() {
        form_ = ui::shownMainWindow();
        QVERIFY(form_);
        form_->PageControl1->setCurrentWidget(form_->TabSheet3);
        page_ = form_->TabSheet3;
    }
    void cleanup() { form_.reset(); }

    void layoutAtStart() {
        const struct {
            const char *name;
            const char *parent;
            QRect rect;
        } controls[] = {
            {"Panel8", "TabSheet3", {0, 0, 677, 406}},      {"Panel12", "Panel8", {1, 1, 675, 296}},
            {"GroupBox12", "Panel12", {16, 36, 185, 49}},   {"ComboBox35", "GroupBox12", {16, 16, 145, 21}},
            {"GroupBox13", "Panel12", {16, 88, 185, 49}},   {"ComboBox36", "GroupBox13", {16, 16, 145, 21}},
            {"GroupBox14", "Panel12", {16, 138, 185, 49}},  {"ComboBox37", "GroupBox14", {16, 16, 145, 21}},
            {"GroupBox15", "Panel12", {16, 189, 185, 49}},  {"ComboBox38", "GroupBox15", {16, 16, 145, 21}},
            {"GroupBox16", "Panel12", {16, 242, 185, 49}},  {"ComboBox39", "GroupBox16", {16, 19, 145, 21}},
            {"GroupBox17", "Panel12", {224, 35, 185, 44}},  {"ComboBox40", "GroupBox17", {16, 16, 145, 21}},
            {"GroupBox18", "Panel12", {224, 78, 185, 44}},  {"ComboBox41", "GroupBox18", {16, 16, 145, 21}},
            {"GroupBox19", "Panel12", {224, 121, 185, 44}}, {"ComboBox42", "GroupBox19", {16, 16, 145, 21}},
            {"GroupBox20", "Panel12", {223, 164, 185, 43}}, {"ComboBox43", "GroupBox20", {16, 16, 145, 21}},
            {"GroupBox21", "Panel12", {223, 206, 185, 43}}, {"ComboBox44", "GroupBox21", {16, 16, 145, 21}},
            {"GroupBox22", "Panel12", {223, 248, 185, 43}}, {"ComboBox45", "GroupBox22", {16, 16, 145, 21}},
            {"Panel14", "Panel12", {424, 40, 241, 251}},    {"ComboBox46", "Panel14", {18, 16, 215, 21}},
            {"ComboBox47", "Panel14", {18, 52, 215, 21}},   {"ComboBox48", "Panel14", {18, 89, 215, 21}},
            {"ComboBox49", "Panel14", {18, 126, 215, 21}},  {"ComboBox50", "Panel14", {18, 163, 215, 21}},
            {"ComboBox51", "Panel14", {18, 206, 215, 21}},  {"RadioButton5", "Panel12", {21, 8, 156, 17}},
            {"RadioButton6", "Panel12", {194, 8, 113, 17}}, {"Panel13", "Panel8", {1, 297, 675, 108}},
            {"Panel15", "Panel13", {8, 8, 548, 93}},        {"Label3", "Panel15", {8, 8, 521, 41}},
            {"Label5", "Panel15", {10, 52, 521, 35}},       {"BitBtn7", "Panel13", {576, 15, 75, 34}},
            {"BitBtn8", "Panel13", {576, 56, 75, 34}},      {"BitBtn9", "Panel13", {576, 15, 75, 34}},
            {"BitBtn10", "Panel13", {576, 56, 75, 34}},
        };
        for (const auto &control : controls) {
            auto *widget = page_->findChild<QWidget *>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
            QCOMPARE(widget->geometry(), control.rect);
        }
        for (int number = 35; number <= 51; ++number) {
            QVERIFY(!list(number)->isEditable());
            QCOMPARE(list(number)->currentIndex(), 0);
            QVERIFY(list(number)->isEnabled());
        }
        QCOMPARE(page_->GroupBox20->title(), QStringLiteral("HCO3 ммоль/л"));
        QCOMPARE(list(46)->itemText(3), QStringLiteral("Экстренное хирургическое "));
        QCOMPARE(list(45)->itemText(1), QStringLiteral("500-999"));
        QVERIFY(page_->RadioButton5->isChecked());
        QVERIFY(!page_->RadioButton6->isChecked());
        QVERIFY(page_->BitBtn7->isVisible() && page_->BitBtn8->isVisible());
        QVERIFY(!page_->BitBtn9->isVisible() && !page_->BitBtn10->isVisible());
        QCOMPARE(page_->Label3->text(), kSapsStart);
        QCOMPARE(page_->Label5->text(), kGlasgowStart);
        QCOMPARE(page_->BitBtn7->text(), QStringLiteral("Расчет"));
        QCOMPARE(page_->BitBtn8->text(), QStringLiteral("Сброс"));
    }

    void sapsAsksInOrderAndKeepsLabels() {
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"тип поступления?"});
        QVERIFY(chooseAll({{46, 1}}));
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"хроническая патология?"});
        QVERIFY(chooseAll({{47, 1}, {49, 1}, {50, 1}, {51, 1}}));
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"выбирете возраст"});
        QVERIFY(chooseAll({{48, 1}, {49, 0}}));
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"открывание глаз?"});
        QVERIFY(chooseAll({{49, 1}, {50, 0}}));
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"Двигательная реакция?"});
        QVERIFY(chooseAll({{50, 1}, {51, 0}}));
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{"Речь?"});
        QCOMPARE(page_->Label3->text(), kSapsStart);
        QCOMPARE(page_->Label5->text(), kGlasgowStart);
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
        QCOMPARE(ui::click(page_->BitBtn7), QStringList{});
        QCOMPARE(page_->Label3->text(),
                 QStringLiteral("Оценка в баллах по шкале SAPS-II равна 50 прогноз неблагоприятен"));
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго 10"));
        // Pressing again shows the same text; the lists keep their choices.
        ui::click(page_->BitBtn7);
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго 10"));
        QCOMPARE(list(46)->currentIndex(), 3);

        // The reset leaves the focus where the user had it.
        list(40)->setFocus();
        page_->BitBtn8->click();
        QCOMPARE(page_->Label3->text(), kSapsStart);
        QCOMPARE(page_->Label5->text(), kGlasgowStart);
        for (int number = 35; number <= 51; ++number)
            QCOMPARE(list(number)->currentIndex(), 0);
        QCOMPARE(form_->focusWidget(), list(40));
        QVERIFY(page_->RadioButton5->isChecked());

        // The physiology lists are back at their first ranges and still score them (72).
        QVERIFY(chooseAll({{46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        ui::click(page_->BitBtn7);
        QCOMPARE(page_->Label3->text(),
                 QStringLiteral("Оценка в баллах по шкале SAPS-II равна 72 прогноз неблагоприятен"));
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго 15"));
    }

    void glasgowOnlyMode() {
        QVERIFY(chooseAll({{35, 3}, {48, 2}}));
        ui::click(page_->RadioButton6);
        QVERIFY(page_->RadioButton6->isChecked());
        QVERIFY(!page_->RadioButton5->isChecked());
        QVERIFY(!page_->BitBtn7->isVisible() && !page_->BitBtn8->isVisible());
        QVERIFY(page_->BitBtn9->isVisible() && page_->BitBtn10->isVisible());
        QVERIFY(!page_->Label3->isVisible());
        QCOMPARE(form_->focusWidget(), list(49));
        for (int number = 35; number <= 48; ++number)
            QVERIFY2(!list(number)->isEnabled(), qPrintable(QString::number(number)));
        for (int number = 49; number <= 51; ++number)
            QVERIFY(list(number)->isEnabled());
        QCOMPARE(list(35)->currentIndex(), 3);

        QCOMPARE(ui::click(page_->BitBtn9), QStringList{"открывание глаз?"});
        QVERIFY(chooseAll({{49, 1}, {51, 1}}));
        QCOMPARE(ui::click(page_->BitBtn9), QStringList{"Двигательная реакция?"});
        QVERIFY(chooseAll({{50, 2}, {51, 0}}));
        QCOMPARE(ui::click(page_->BitBtn9), QStringList{"Речь?"});
        QCOMPARE(page_->Label5->text(), kGlasgowStart);
        QVERIFY(chooseAll({{49, 3}, {50, 4}, {51, 2}})); // 2 + 3 + 4 = 9
        QCOMPARE(ui::click(page_->BitBtn9), QStringList{});
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго: 9, сопор, летальность 2%"));

        // Reset in this mode: the Glasgow lists only, focus to eye opening, SAPS lists untouched.
        page_->BitBtn9->setFocus();
        ui::click(page_->BitBtn10);
        for (int number = 49; number <= 51; ++number)
            QCOMPARE(list(number)->currentIndex(), 0);
        QCOMPARE(page_->Label5->text(), kGlasgowStart);
        QCOMPARE(form_->focusWidget(), list(49));
        QCOMPARE(list(35)->currentIndex(), 3);
        QVERIFY(!list(35)->isEnabled());
    }

    void modeSwitchesKeepAndReset() {
        // A SAPS result stays on Label3 through a round trip; a Glasgow-only result stays on Label5.
        QVERIFY(chooseAll({{35, 4}, {46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        ui::click(page_->BitBtn7);
        const QString sapsResult = page_->Label3->text();
        QVERIFY(sapsResult != kSapsStart);
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго 15"));

        ui::click(page_->RadioButton6);
        // The SAPS mode's Glasgow line stays until the next calculation or reset.
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго 15"));
        QCOMPARE(list(49)->currentIndex(), 1);
        QVERIFY(chooseAll({{49, 4}, {50, 6}, {51, 5}}));
        ui::click(page_->BitBtn9);
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго: 3, смерть мозга"));

        // Switching back does not move the focus (click() leaves it where it is, as the keyboard would).
        list(51)->setFocus();
        page_->RadioButton5->click();
        QVERIFY(page_->BitBtn7->isVisible() && page_->BitBtn8->isVisible());
        QVERIFY(!page_->BitBtn9->isVisible() && !page_->BitBtn10->isVisible());
        QVERIFY(page_->Label3->isVisible());
        QCOMPARE(page_->Label3->text(), sapsResult);
        QCOMPARE(page_->Label5->text(), QStringLiteral("Оценка по шкале Глазго: 3, смерть мозга"));
        for (int number = 35; number <= 48; ++number)
            QVERIFY(list(number)->isEnabled());
        QCOMPARE(list(35)->currentIndex(), 4);
        QCOMPARE(list(46)->currentIndex(), 1);
        for (int number = 49; number <= 51; ++number)
            QCOMPARE(list(number)->currentIndex(), 0);
        QCOMPARE(form_->focusWidget(), list(51));

        // Clicking the radio button that is already checked runs nothing.
        QVERIFY(chooseAll({{49, 2}}));
        ui::click(page_->RadioButton5);
        QCOMPARE(list(49)->currentIndex(), 2);
    }

    void tabSwitchKeepsEverything() {
        QVERIFY(chooseAll({{46, 2}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {51, 1}}));
        ui::click(page_->BitBtn7);
        const QString result = page_->Label3->text();
        form_->PageControl1->setCurrentIndex(0);
        form_->PageControl1->setCurrentIndex(2);
        QCOMPARE(page_->Label3->text(), result);
        QCOMPARE(list(46)->currentIndex(), 2);
    }

    void keyboardOnlyCalculation() {
        // Tab order of the form: the SAPS lists, the Glasgow lists, then the mode and buttons.
        list(46)->setFocus();
        for (int number = 46; number <= 51; ++number) {
            QCOMPARE(form_->focusWidget(), list(number));
            QTest::keyClick(list(number), Qt::Key_Down);
            QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(form_->focusWidget(), page_->RadioButton5);
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), page_->BitBtn8);
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), page_->BitBtn7);
        const QStringList messages =
            ui::answering([this] { QTest::keyClick(page_->BitBtn7, Qt::Key_Space); });
        QCOMPARE(messages, QStringList{});
        QCOMPARE(page_->Label3->text(),
                 QStringLiteral("Оценка в баллах по шкале SAPS-II равна 72 прогноз неблагоприятен"));
    }
};

QTEST_MAIN(Saps2GlasgowPageTest)
#include "test_saps2_glasgow_page.moc"
