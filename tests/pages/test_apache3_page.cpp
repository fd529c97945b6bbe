// The APACHE-III tab, driven as a user drives it.
#include "app/main_window.h"
#include "pages/apache3_page.h"
#include "support/user_actions.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kCaption = u"Оценка объективного статуса по шкале APACHE-III"_s;

QString report(const QString &number, const QString &mortality, const QString &stay) {
    return kCaption + u"\r равна "_s + number + u"\r вероятность внутрибольничной смерти: "_s + mortality +
           u"\r ожидаемое пребывание в ИТ: "_s + stay;
}
const QString kLastBand = u"до 100%"_s;
const QString kLastStay = u" пока электричество не кончится"_s;

QList<int> selectedRows(const QListWidget *list) {
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

// A left click on a row, as the user picks a diagnosis.
void clickRow(QListWidget *list, int row) {
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

} // namespace

class Apache3PageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;
    Apache3Page *page_ = nullptr;

    // Every pick list to the same item, through its popup.
    bool chooseAll(int item) {
        for (QComboBox *list : page_->pickLists())
            if (!ui::choose(list, item)) return false;
        return true;
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        form_ = ui::shownMainWindow();
        QVERIFY(form_);
        form_->PageControl1->setCurrentIndex(0);
        page_ = form_->TabSheet1;
    }
    void cleanup() {
        form_.reset();
        QLocale::setDefault(QLocale::c());
    }

    void startingState() {
        QCOMPARE(form_->PageControl1->currentWidget(), page_);
        const struct {
            const char *name;
            QRect rect;
        } controls[] = {
            {"Panel2", {0, 0, 677, 406}},        {"GroupBox1", {8, 8, 177, 384}},
            {"ComboBox1", {16, 16, 145, 21}},    {"ComboBox6", {16, 127, 155, 21}},
            {"ComboBox7", {16, 149, 145, 21}},   {"ComboBox8", {16, 216, 145, 21}},
            {"ComboBox9", {16, 172, 145, 21}},   {"ComboBox15", {16, 328, 145, 21}},
            {"GroupBox2", {192, 8, 185, 81}},    {"ComboBox16", {9, 24, 145, 21}},
            {"ComboBox17", {9, 48, 145, 21}},    {"GroupBox3", {192, 88, 185, 121}},
            {"ComboBox21", {8, 88, 170, 21}},    {"GroupBox4", {192, 208, 185, 81}},
            {"ComboBox23", {8, 48, 150, 21}},    {"GroupBox5", {384, 8, 289, 281}},
            {"RadioButton1", {11, 20, 164, 17}}, {"RadioButton2", {11, 40, 166, 17}},
            {"ListBox1", {8, 72, 273, 201}},     {"ListBox2", {8, 72, 273, 201}},
            {"Panel7", {192, 296, 399, 96}},     {"Label1", {8, 9, 385, 81}},
            {"BitBtn1", {597, 296, 76, 33}},     {"BitBtn2", {597, 336, 77, 33}},
        };
        for (const auto &control : controls) {
            auto *widget = page_->findChild<QWidget *>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.rect);
        }
        QCOMPARE(page_->GroupBox1->title(), u"Физиологическая шкала "_s);
        QCOMPARE(page_->GroupBox5->title(), u"Категория патологии"_s);
        QCOMPARE(page_->RadioButton1->text(), u"неоперированные больные"_s);
        QCOMPARE(page_->RadioButton2->text(), u"оперированные больные"_s);
        QCOMPARE(page_->BitBtn1->text(), u"Расчет"_s);
        QCOMPARE(page_->BitBtn2->text(), u"Сброс"_s);
        QCOMPARE(page_->Label1->text(), kCaption);

        QCOMPARE(page_->ComboBox1->toolTip(), u"Пульс"_s);
        QCOMPARE(page_->ComboBox3->currentText(), u"Температура в цельс."_s);
        QCOMPARE(page_->ComboBox3->toolTip(), u"Температура в Цельсиях"_s);
        QCOMPARE(page_->ComboBox17->toolTip(), u"рН"_s);
        for (std::size_t i = 0; i < apache3::kListCount; ++i) {
            QComboBox *list = page_->pickLists()[i];
            QCOMPARE(list->objectName(), u"ComboBox%1"_s.arg(i + 1));
            QCOMPARE(list->currentIndex(), 0);
            QVERIFY(!list->isEditable());
            QCOMPARE(std::size_t(list->count()), apache3::kLists[i].list.size());
            QCOMPARE(list->toolTip().isEmpty(), i >= 17);
        }

        QVERIFY(page_->RadioButton1->isChecked());
        QVERIFY(!page_->RadioButton2->isChecked());
        QVERIFY(page_->ListBox1->isVisible() && page_->ListBox1->isEnabled());
        QVERIFY(!page_->ListBox2->isVisible() && !page_->ListBox2->isEnabled());
        QCOMPARE(page_->ListBox1->count(), 55);
        QCOMPARE(page_->ListBox2->count(), 39);
        QCOMPARE(page_->ListBox1->item(54)->text(), u"ПРОЧАЯ ПАТОЛОГИЯ"_s);
        QCOMPARE(page_->ListBox2->item(6)->text(), u"Каротидная эндартерэктомия"_s);
        QCOMPARE(page_->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(selectedRows(page_->ListBox1).isEmpty() && selectedRows(page_->ListBox2).isEmpty());
        QCOMPARE(page_->ListBox1->sizeHintForRow(0), 13);
    }

    // Focus follows the screen: the urine-output list after the creatinine list.
    void tabOrder() {
        QList<QWidget *> expected;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
            expected << page_->pickLists()[std::size_t(n - 1)];
        // Tab stops at the checked radio button of the pair (arrows move between them) and passes
        // the hidden diagnosis list.
        expected << page_->RadioButton1 << page_->ListBox1 << page_->BitBtn1 << page_->BitBtn2;
        page_->ComboBox1->setFocus();
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    void calculateAtStartAsksForThePulse() {
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"чсс?"_s});
        QCOMPARE(page_->Label1->text(), kCaption);
    }

    // The separator comes from the default locale, which follows the user's settings.
    void fullCalculation_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("number");
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << u"199,8"_s;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"199.8"_s;
    }
    void fullCalculation() {
        QFETCH(QLocale, locale);
        QFETCH(QString, number);
        QLocale::setDefault(locale);
        QVERIFY(chooseAll(1));
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"вы не сделали выбор!"_s});
        QCOMPARE(page_->Label1->text(), kCaption);
        clickRow(page_->ListBox1, 1); // "Аневризма аорты", 1.11
        QCOMPARE(selectedRows(page_->ListBox1), QList<int>{1});
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QCOMPARE(page_->Label1->text(), report(number, kLastBand, kLastStay));
        // Again: the inputs stay as they were, the text is the same.
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QCOMPARE(page_->Label1->text(), report(number, kLastBand, kLastStay));
        QCOMPARE(page_->ComboBox23->currentIndex(), 1);

        // A stopped calculation leaves the previous result.
        QVERIFY(ui::choose(page_->ComboBox8, 0));
        QVERIFY(ui::choose(page_->ComboBox9, 0));
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"количество мочи?"_s});
        QCOMPARE(page_->Label1->text(), report(number, kLastBand, kLastStay));
    }

    void headerRowsAsk_data() {
        QTest::addColumn<bool>("operative");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        QTest::newRow("ListBox1 row 0") << false << 0 << u"вы не сделали выбор!"_s;
        QTest::newRow("ListBox1 row 10") << false << 10 << u"сделайте выбор!"_s;
        QTest::newRow("ListBox1 row 53 is a diagnosis") << false << 53 << QString();
        QTest::newRow("ListBox2 row 0") << true << 0 << u"сделайте выбор!"_s;
        QTest::newRow("ListBox2 row 37") << true << 37 << u"сделайте выбор!"_s;
        QTest::newRow("ListBox2 no row") << true << -1 << u"сделайте выбор!"_s;
    }
    void headerRowsAsk() {
        QFETCH(bool, operative);
        QFETCH(int, row);
        QFETCH(QString, question);
        QVERIFY(chooseAll(1));
        if (operative) QCOMPARE(ui::click(page_->RadioButton2), QStringList{});
        QListWidget *list = operative ? page_->ListBox2 : page_->ListBox1;
        if (row >= 0) clickRow(list, row);
        QCOMPARE(ui::click(page_->BitBtn1), question.isEmpty() ? QStringList{} : QStringList{question});
        QCOMPARE(page_->Label1->text() == kCaption, !question.isEmpty());
    }

    // Each list keeps its own row; only the shown list counts.
    void categorySwitchKeepsEachRow() {
        QVERIFY(chooseAll(1));
        QCOMPARE(ui::click(page_->RadioButton2), QStringList{});
        QVERIFY(page_->ListBox2->isVisible() && page_->ListBox2->isEnabled());
        QVERIFY(!page_->ListBox1->isVisible() && !page_->ListBox1->isEnabled());
        clickRow(page_->ListBox2, 6); // 1.78
        QCOMPARE(ui::click(page_->RadioButton1), QStringList{});
        QVERIFY(selectedRows(page_->ListBox1).isEmpty());
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"вы не сделали выбор!"_s});
        clickRow(page_->ListBox1, 11); // 1.10
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QCOMPARE(page_->Label1->text(), report(u"198"_s, kLastBand, kLastStay));

        QCOMPARE(ui::click(page_->RadioButton2), QStringList{});
        QCOMPARE(selectedRows(page_->ListBox2), QList<int>{6});
        QCOMPARE(selectedRows(page_->ListBox1), QList<int>{11});
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QCOMPARE(page_->Label1->text(), report(u"320,4"_s, kLastBand, kLastStay));

        // A header row left in the hidden list stops nothing.
        QCOMPARE(ui::click(page_->RadioButton1), QStringList{});
        clickRow(page_->ListBox1, 10);
        QCOMPARE(ui::click(page_->RadioButton2), QStringList{});
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QCOMPARE(page_->Label1->text(), report(u"320,4"_s, kLastBand, kLastStay));
    }

    // Tabbing into a list makes a row current, but no row is chosen.
    void tabbingThroughTheListChoosesNoRow() {
        QVERIFY(chooseAll(1));
        page_->ComboBox23->setFocus();
        for (int i = 0; i < 5 && QApplication::focusWidget() != page_->ListBox1; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page_->ListBox1);
        QTest::keyClick(page_->ListBox1, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != page_->ListBox1);
        QVERIFY(selectedRows(page_->ListBox1).isEmpty());
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"вы не сделали выбор!"_s});

        // A Control-click takes the chosen row back; the row stays current but counts for nothing.
        clickRow(page_->ListBox1, 5);
        QListWidgetItem *row = page_->ListBox1->item(5);
        QTest::mouseClick(page_->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          page_->ListBox1->visualItemRect(row).center());
        QCOMPARE(page_->ListBox1->currentRow(), 5);
        QVERIFY(selectedRows(page_->ListBox1).isEmpty());
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"вы не сделали выбор!"_s});
        QCOMPARE(page_->Label1->text(), kCaption);
    }

    void resetKeepsTheCategory() {
        QVERIFY(chooseAll(1));
        clickRow(page_->ListBox1, 1);
        QCOMPARE(ui::click(page_->RadioButton2), QStringList{});
        clickRow(page_->ListBox2, 6);
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        QVERIFY(page_->Label1->text() != kCaption);

        QCOMPARE(ui::click(page_->BitBtn2), QStringList{});
        QCOMPARE(page_->Label1->text(), kCaption);
        for (QComboBox *list : page_->pickLists())
            QCOMPARE(list->currentIndex(), 0);
        QVERIFY(selectedRows(page_->ListBox1).isEmpty());
        QVERIFY(selectedRows(page_->ListBox2).isEmpty());
        QVERIFY(page_->RadioButton2->isChecked() && !page_->RadioButton1->isChecked());
        QVERIFY(page_->ListBox2->isVisible() && page_->ListBox2->isEnabled());
        QVERIFY(!page_->ListBox1->isVisible() && !page_->ListBox1->isEnabled());

        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"чсс?"_s});
        QCOMPARE(page_->Label1->text(), kCaption);
        QVERIFY(chooseAll(1));
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{u"сделайте выбор!"_s});
    }

    // What a screen reader speaks for each control.
    void accessibleNames() {
        for (std::size_t i = 0; i < apache3::kListCount; ++i)
            QCOMPARE(page_->pickLists()[i]->accessibleName(), page_->pickLists()[i]->itemText(0));
        QCOMPARE(page_->ComboBox1->accessibleName(), u"Пульс"_s);
        QCOMPARE(page_->ComboBox21->accessibleName(), u"Децеребр-я риг-ть/нет реакции"_s);
        QCOMPARE(page_->ListBox1->accessibleName(), u"Категория патологии"_s);
        QCOMPARE(page_->ListBox2->accessibleName(), u"Категория патологии"_s);
        QCOMPARE(page_->RadioButton1->accessibleName(), u"неоперированные больные"_s);
        QCOMPARE(page_->RadioButton2->accessibleName(), u"оперированные больные"_s);
        QCOMPARE(page_->BitBtn1->accessibleName(), u"Расчет"_s);
        QCOMPARE(page_->BitBtn2->accessibleName(), u"Сброс"_s);
    }

    // The whole calculation without a mouse: Space opens a list, arrows and Return choose, Tab moves on.
    void keyboardOnlyCalculation() {
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        page_->ComboBox1->setFocus();
        for (int i = 0; i < int(apache3::kListCount); ++i) {
            auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget());
            QVERIFY(list);
            press(Qt::Key_Space);
            QVERIFY(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QCOMPARE(list->currentIndex(), 1);
            press(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), page_->RadioButton1);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page_->ListBox1);
        press(Qt::Key_Down);
        QCOMPARE(selectedRows(page_->ListBox1), QList<int>{1});
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page_->BitBtn1);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(page_->Label1->text(), report(u"199,8"_s, kLastBand, kLastStay));

        // The arrows switch the category; the operative list takes its place in the order.
        page_->RadioButton1->setFocus();
        press(Qt::Key_Down);
        QVERIFY(page_->RadioButton2->isChecked());
        QVERIFY(page_->ListBox2->isVisible() && !page_->ListBox1->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page_->ListBox2);
        press(Qt::Key_Down); // row 1, 1.20
        press(Qt::Key_Tab);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(page_->Label1->text(), report(u"216"_s, kLastBand, kLastStay));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page_->BitBtn2);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(page_->Label1->text(), kCaption);
        QCOMPARE(page_->ComboBox23->currentIndex(), 0);
    }

    void switchingTabsKeepsEverything() {
        QVERIFY(chooseAll(2));
        clickRow(page_->ListBox1, 53);
        QCOMPARE(ui::click(page_->BitBtn1), QStringList{});
        const QString result = page_->Label1->text();
        form_->PageControl1->setCurrentIndex(2);
        form_->PageControl1->setCurrentIndex(0);
        QCOMPARE(page_->Label1->text(), result);
        QCOMPARE(selectedRows(page_->ListBox1), QList<int>{53});
        QCOMPARE(page_->ComboBox12->currentIndex(), 2);
    }
};

QTEST_MAIN(Apache3PageTest)
#include "test_apache3_page.moc"
