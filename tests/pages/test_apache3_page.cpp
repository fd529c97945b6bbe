// The APACHE-III tab, driven as a user drives it.
#include "expected/apache3_tables.h"
#include "pages/apache3_page.h"
#include "support/typed_values.h"
#include "pages/language.h"
#include "support/user_actions.h"
#include "widgets/announcer.h"
#include "widgets/captioned_list.h"
#include "widgets/result_label.h"
#include "widgets/spoken_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;
namespace ex = expected::apache3;

namespace {

QList<int> selectedRows(const QListWidget *list) {
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

// A click on a row, as the user picks a diagnosis; the messages it raised.
[[nodiscard]] QStringList clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {}) {
    return ui::answering([=] {
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    });
}

// The weighted score as the Russian interface writes it, a decimal comma whatever the locale.
QString shown(double weighted) {
    return ex::generalFormat(weighted, u","_s);
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

class Apache3PageTest : public QObject {
    Q_OBJECT
    QLocale startLocale_;
    std::unique_ptr<ui::HostedPage<Apache3Page>> host_;
    std::array<QComboBox *, 23> lists_{};
    QRadioButton *nonOperative_ = nullptr, *operative_ = nullptr;
    QListWidget *listBox1_ = nullptr, *listBox2_ = nullptr;
    QAbstractButton *calculate_ = nullptr, *reset_ = nullptr;
    ResultLabel *label_ = nullptr;

    // Every pick list to its item, through its popup.
    [[nodiscard]] bool chooseAll(const ex::Items &items) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!ui::choose(lists_[i], items[i])) return false;
        return true;
    }
    [[nodiscard]] bool chooseTotal(int total) {
        const ex::Items items = ex::itemsFor(total);
        return ex::totalOf(items) == total && chooseAll(items);
    }
    static double weightOf(bool operative, int row) {
        return (operative ? ex::kOperative : ex::kNonOperative)[row].weight;
    }
    QListWidget *shownList() const { return operative_->isChecked() ? listBox2_ : listBox1_; }

private Q_SLOTS:
    void initTestCase() {
        startLocale_ = QLocale();
        // Russian under CTest; the caption boxes are seen once more with the desktop in English.
        pages::useLanguage(pages::desktopLanguage());
    }
    void init() {
        QLocale::setDefault(kRussian);
        host_ = std::make_unique<ui::HostedPage<Apache3Page>>();
        ui::readInOwnUnits(host_->page()); // the lists' own units; the laboratories' in test_typed_values
        QVERIFY(host_->exposed());
        const QList<QWidget *> inputs = host_->page()->controls("APACHE-III").inputs;
        QCOMPARE(inputs.size(), qsizetype(lists_.size()));
        for (std::size_t i = 0; i < lists_.size(); ++i)
            QVERIFY(lists_[i] = qobject_cast<QComboBox *>(inputs[qsizetype(i)]));
        // The lists carry the form's names in the order of the inputs.
        QCOMPARE(lists_.front()->objectName(), u"ComboBox1"_s);
        QCOMPARE(lists_.back()->objectName(), u"ComboBox23"_s);
        QVERIFY(nonOperative_ = host_->control<QRadioButton>("RadioButton1"));
        QVERIFY(operative_ = host_->control<QRadioButton>("RadioButton2"));
        QVERIFY(listBox1_ = host_->control<QListWidget>("ListBox1"));
        QVERIFY(listBox2_ = host_->control<QListWidget>("ListBox2"));
        QVERIFY(calculate_ = host_->control<QAbstractButton>("BitBtn1"));
        QVERIFY(reset_ = host_->control<QAbstractButton>("BitBtn2"));
        QVERIFY(label_ = host_->control<ResultLabel>("Label1"));
    }
    void cleanup() {
        host_.reset();
        QLocale::setDefault(startLocale_);
    }

    void startingState() {
        QCOMPARE(host_->page()->objectName(), u"TabSheet1"_s);
        QCOMPARE(ui::misplaced(host_->page(),
                               {
                                   {"Panel2", {0, 0, 677, 406}},        {"GroupBox1", {8, 8, 177, 384}},
                                   {"ComboBox1", {16, 16, 145, 21}},    {"ComboBox2", {16, 38, 145, 21}},
                                   {"ComboBox3", {16, 60, 145, 21}},    {"ComboBox4", {16, 82, 145, 21}},
                                   {"ComboBox5", {16, 105, 145, 21}},   {"ComboBox6", {16, 127, 145, 21}},
                                   {"ComboBox7", {16, 149, 145, 21}},   {"ComboBox8", {16, 216, 145, 21}},
                                   {"ComboBox9", {16, 172, 145, 21}},   {"ComboBox10", {16, 194, 145, 21}},
                                   {"ComboBox11", {16, 238, 145, 21}},  {"ComboBox12", {16, 261, 145, 21}},
                                   {"ComboBox13", {16, 283, 145, 21}},  {"ComboBox14", {16, 305, 145, 21}},
                                   {"ComboBox15", {16, 328, 145, 21}},  {"GroupBox2", {192, 8, 185, 81}},
                                   {"ComboBox16", {9, 24, 145, 21}},    {"ComboBox17", {9, 48, 145, 21}},
                                   {"GroupBox3", {192, 88, 185, 121}},  {"ComboBox18", {8, 16, 170, 21}},
                                   {"ComboBox19", {8, 40, 170, 21}},    {"ComboBox20", {8, 64, 170, 21}},
                                   {"ComboBox21", {8, 88, 170, 21}},    {"GroupBox4", {192, 208, 185, 81}},
                                   {"ComboBox22", {8, 24, 145, 21}},    {"ComboBox23", {8, 48, 145, 21}},
                                   {"GroupBox5", {384, 8, 289, 281}},   {"RadioButton1", {11, 20, 164, 17}},
                                   {"RadioButton2", {11, 40, 166, 17}}, {"ListBox1", {8, 72, 273, 201}},
                                   {"ListBox2", {8, 72, 273, 201}},     {"Panel7", {192, 296, 399, 96}},
                                   {"Label1", {8, 9, 385, 81}},         {"BitBtn1", {597, 296, 76, 33}},
                                   {"BitBtn2", {597, 336, 77, 33}},
                               }),
                 QStringList{});
        // Each control in its own group: the rectangles above are within the parent.
        QStringList parents;
        for (const QComboBox *list : lists_)
            parents << list->parentWidget()->objectName();
        for (const char *name : {"RadioButton1", "RadioButton2", "ListBox1", "ListBox2", "Label1", "BitBtn1",
                                 "BitBtn2", "Panel7", "GroupBox1", "GroupBox5"})
            parents << host_->control<QWidget>(name)->parentWidget()->objectName();
        QStringList expectedParents;
        for (int n = 1; n <= 23; ++n)
            expectedParents << (n <= 15   ? u"GroupBox1"_s
                                : n <= 17 ? u"GroupBox2"_s
                                : n <= 21 ? u"GroupBox3"_s
                                          : u"GroupBox4"_s);
        expectedParents << u"GroupBox5"_s << u"GroupBox5"_s << u"GroupBox5"_s << u"GroupBox5"_s << u"Panel7"_s
                        << u"Panel2"_s << u"Panel2"_s << u"Panel2"_s << u"Panel2"_s << u"Panel2"_s;
        QCOMPARE(parents, expectedParents);

        const QStringList groupTitles = {u"Физиологическая шкала "_s, u"Кислотно основное состояние"_s,
                                         u"неврологический статус"_s, u"Возраст и хроническая патология"_s,
                                         u"Категория патологии"_s};
        for (int n = 1; n <= 5; ++n) {
            auto *group = host_->control<QGroupBox>(qPrintable(u"GroupBox%1"_s.arg(n)));
            QVERIFY(group);
            QCOMPARE(group->title(), groupTitles[n - 1]);
        }
        QCOMPARE(nonOperative_->text(), u"неоперированные больные"_s);
        QCOMPARE(operative_->text(), u"оперированные больные"_s);
        QCOMPARE(calculate_->text(), u"Расчет"_s);
        QCOMPARE(reset_->text(), u"Сброс"_s);
        QCOMPARE(label_->text(), ex::kCaption);

        QVERIFY(nonOperative_->isChecked());
        QVERIFY(!operative_->isChecked());
        QVERIFY(listBox1_->isVisible() && listBox1_->isEnabled());
        QVERIFY(!listBox2_->isVisible() && !listBox2_->isEnabled());
        QVERIFY(selectedRows(listBox1_).isEmpty() && selectedRows(listBox2_).isEmpty());
    }

    // A chosen list shows a short caption before its item, in its own face, as a plain list with
    // that text draws it: the caption gives way where both do not fit, never the item. At its
    // title it is drawn as before. Each list shows its caption with some of its items.
    void chosenListsKeepTheirCaption_data() {
        QTest::addColumn<int>("list");
        for (int i = 0; i < 23; ++i)
            QTest::addRow("ComboBox%d", i + 1) << i;
    }
    void chosenListsKeepTheirCaption() {
        QFETCH(int, list);
        QComboBox *box = lists_[std::size_t(list)];
        const QString title = box->itemText(0); // in the language the program speaks
        // The same box, plain, with one item: the text it is to show.
        QComboBox plain(box->parentWidget());
        plain.setGeometry(box->geometry());
        plain.setFont(box->font());
        plain.show();
        const auto drawnAs = [&](const QString &text) {
            plain.clear();
            plain.addItem(text);
            return box->grab().toImage() == plain.grab().toImage();
        };
        QCOMPARE(shownInBox(box), title);
        QVERIFY(drawnAs(title));
        int captioned = 0;
        for (int item = 1; item < box->count(); ++item) {
            QVERIFY(ui::choose(box, item));
            const QString text = box->itemText(item);
            QCOMPARE(box->currentText(), text);
            const QString shown = shownInBox(box);
            if (shown != text) {
                QVERIFY2(shown.endsWith(u": "_s + text), qPrintable(shown));
                const QString caption = shown.chopped(text.size() + 2);
                QVERIFY2(caption == title || (caption.endsWith(u'…') && title.startsWith(caption.chopped(1))),
                         qPrintable(caption));
                ++captioned;
            }
            QVERIFY2(drawnAs(shown), qPrintable(shown));
        }
        QVERIFY2(captioned > 0, qPrintable(title));
        QVERIFY(ui::choose(box, 0));
        QVERIFY(drawnAs(title));
    }

    // Every list at its title, with all its items and its tool tip.
    void pickListsAtStart_data() {
        QTest::addColumn<int>("list");
        for (int i = 0; i < 23; ++i)
            QTest::addRow("ComboBox%d", i + 1) << i;
    }
    void pickListsAtStart() {
        QFETCH(int, list);
        const ex::List &want = ex::kLists[list];
        QComboBox *box = lists_[std::size_t(list)];
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), want.title);
        QVERIFY(!box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, QStringList{want.title} + want.items);
        // The form's hint, or where it has none (ComboBox18 to ComboBox23) the list's title.
        QCOMPARE(box->toolTip(), want.hint.isEmpty() ? want.title : want.hint);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // Qt names a list by its current item here.
        QCOMPARE(ui::spokenName(box), want.title);
#else
        // The caption as it is said ("мм.рт.ст." as «мм рт. ст.»).
        QCOMPARE(ui::spokenName(box), spokenForm(want.title));
#endif
    }

    // Every row of both lists, each 13 pixels high, nothing selected, one row at a time.
    void diagnosisListsAtStart_data() {
        QTest::addColumn<bool>("operative");
        QTest::newRow("ListBox1") << false;
        QTest::newRow("ListBox2") << true;
    }
    void diagnosisListsAtStart() {
        QFETCH(bool, operative);
        const QList<ex::Row> &rows = operative ? ex::kOperative : ex::kNonOperative;
        if (operative) QCOMPARE(ui::click(operative_), QStringList{});
        QListWidget *list = operative ? listBox2_ : listBox1_;
        QStringList texts, expected;
        QList<int> heights;
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
            heights << list->visualItemRect(list->item(row)).height();
        }
        for (const ex::Row &row : rows)
            expected << row.text;
        QCOMPARE(texts, expected);
        QCOMPARE(heights, QList<int>(rows.size(), 13));
        QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(), 13);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(selectedRows(list).isEmpty());
        QCOMPARE(ui::spokenName(list), u"Категория патологии"_s);
    }

    // Focus follows the screen: the urine-output list after the creatinine list.
    void tabOrder() {
        QList<QWidget *> expected;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
            expected << host_->control<QComboBox>(qPrintable(u"ComboBox%1"_s.arg(n)));
        // Tab stops at the checked radio button of the pair (arrows move between them) and passes
        // the hidden diagnosis list.
        expected << nonOperative_ << listBox1_ << calculate_ << host_->control<QWidget>("Label1") << reset_;
        lists_[0]->setFocus();
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    void calculateAtStartAsksForThePulse() {
        QCOMPARE(ui::click(calculate_), QStringList{u"Пульс?"_s});
        QCOMPARE(label_->text(), ex::kCaption);
    }

    // Each list left at its title is asked for in turn, ComboBox1 to ComboBox23, then the diagnosis;
    // a one-of group once, at its first list, which answers it.
    void questionsInOrder() {
        QStringList asked, expected;
        for (int i = 0; i < 23; ++i) {
            if (const QList<int> group = ex::groupOf(i); !group.isEmpty() && group.front() != i) continue;
            asked << ui::click(calculate_);
            expected << ex::kLists[i].question;
            QVERIFY(ui::choose(lists_[std::size_t(i)], 1));
        }
        asked << ui::click(calculate_);
        expected << ex::kNonOperativeQuestion;
        QCOMPARE(asked, expected);
        QCOMPARE(label_->text(), ex::kCaption);
    }

    // The separator comes from the default locale, which follows the user's settings.
    void fullCalculation_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("number");
        QTest::newRow("Russian") << kRussian << u"180,93"_s;
        // The Russian interface writes its decimal comma under an English locale too.
        QTest::newRow("English locale") << kEnglish << u"180,93"_s;
    }
    void fullCalculation() {
        QFETCH(QLocale, locale);
        QFETCH(QString, number);
        QLocale::setDefault(locale);
        const QString result = ex::report(163, 1.11, number, 12);
        QVERIFY(chooseAll(ex::kAllFirst));
        QCOMPARE(ui::click(calculate_), QStringList{ex::kNonOperativeQuestion});
        QCOMPARE(label_->text(), ex::kCaption);
        QCOMPARE(clickRow(listBox1_, 1), QStringList{}); // "Аневризма аорты", 1.11
        QCOMPARE(selectedRows(listBox1_), QList<int>{1});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), result);
        // The label breaks the lines where the text has its carriage returns.
        QCOMPARE(label_->QLabel::text(), QString(result).replace(u'\r', u'\n'));
        QCOMPARE(label_->text().count(u'\r'), 3);
        // Again: the inputs stay as they were, the text is the same.
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), result);
        QCOMPARE(lists_[22]->currentIndex(), 1);

        // A stopped calculation leaves the previous result.
        QVERIFY(ui::choose(lists_[7], 0));
        QVERIFY(ui::choose(lists_[8], 0));
        QCOMPARE(ui::click(calculate_), QStringList{u"Диурез?"_s});
        QCOMPARE(label_->text(), result);
    }

    // Whole results into every band, under both locales. The bands compare the double
    // product itself; the number shows at most 15 significant digits.
    void results_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("operative");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown"); // in the Russian interface, whatever the locale
        QTest::addColumn<int>("band");
        // Weights: ListBox1 row 1 1.11, row 5 1.20, row 11 1.10, row 26 1.25; ListBox2 row 6 1.78.
        QTest::newRow("9 x 1.10") << 9 << false << 11 << u"9,9"_s << 0;
        QTest::newRow("9 x 1.11") << 9 << false << 1 << u"9,99"_s << 0;
        QTest::newRow("16 x 1.25 = 20") << 16 << false << 26 << u"20"_s << 1;
        QTest::newRow("17 x 1.20") << 17 << false << 5 << u"20,4"_s << 2;
        QTest::newRow("30 x 1.10") << 30 << false << 11 << u"33"_s << 3;
        QTest::newRow("40 x 1.20") << 40 << false << 5 << u"48"_s << 4;
        QTest::newRow("48 x 1.25 = 60") << 48 << false << 26 << u"60"_s << 5;
        QTest::newRow("60 x 1.11") << 60 << false << 1 << u"66,6"_s << 6;
        QTest::newRow("64 x 1.25 = 80") << 64 << false << 26 << u"80"_s << 7;
        QTest::newRow("81 x 1.11") << 81 << false << 1 << u"89,91"_s << 8;
        // The tenth band's stay alone has no blank of its own: one blank after the colon.
        QTest::newRow("75 x 1.25, one blank") << 75 << false << 26 << u"93,75"_s << 9;
        QTest::newRow("88 x 1.25 = 110") << 88 << false << 26 << u"110"_s << 10;
        QTest::newRow("100 x 1.10 shows 110, as 88 x 1.25") << 100 << false << 11 << u"110"_s << 10;
        QTest::newRow("96 x 1.25 = 120") << 96 << false << 26 << u"120"_s << 11;
        QTest::newRow("100 x 1.20 = 120") << 100 << false << 5 << u"120"_s << 11;
        QTest::newRow("97 x 1.25") << 97 << false << 26 << u"121,25"_s << 12;
        QTest::newRow("200 x 1.25") << 200 << false << 26 << u"250"_s << 12;
        QTest::newRow("180 x 1.11") << 180 << false << 1 << u"199,8"_s << 12;
        QTest::newRow("largest, 296 x 1.78") << 296 << true << 6 << u"526,88"_s << 12;
    }
    void results() {
        QFETCH(int, total);
        QFETCH(bool, operative);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(int, band);
        QVERIFY(chooseTotal(total));
        if (operative) QCOMPARE(ui::click(operative_), QStringList{});
        QCOMPARE(clickRow(shownList(), row), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(total, weightOf(operative, row), shown, band));
        QLocale::setDefault(kEnglish);
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(total, weightOf(operative, row), shown, band));
    }

    // The page's number agrees with an independent general format for a spread of totals and
    // weights, and its band with the bounds.
    void numberFormat_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("operative");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("12") << 12 << false << QList<int>{13, 34, 46, 51};
        QTest::newRow("37") << 37 << false << QList<int>{3, 17, 23, 41, 52};
        QTest::newRow("59") << 59 << true << QList<int>{2, 4, 20, 31};
        QTest::newRow("101") << 101 << false << QList<int>{9, 14, 28, 48};
        QTest::newRow("143") << 143 << true << QList<int>{5, 9, 12, 23, 33};
        QTest::newRow("259") << 259 << true << QList<int>{1, 24, 26, 38};
        QTest::newRow("287") << 287 << false << QList<int>{15, 32, 44, 54};
    }
    void numberFormat() {
        QFETCH(int, total);
        QFETCH(bool, operative);
        QFETCH(QList<int>, rows);
        const QList<ex::Row> &table = operative ? ex::kOperative : ex::kNonOperative;
        QVERIFY(chooseTotal(total));
        if (operative) QCOMPARE(ui::click(operative_), QStringList{});
        QStringList got, expected;
        for (const int row : rows) {
            QCOMPARE(clickRow(shownList(), row), QStringList{});
            for (const QLocale &locale : {kRussian, kEnglish}) {
                QLocale::setDefault(locale);
                QCOMPARE(ui::click(calculate_), QStringList{});
                const double weighted = total * table[row].weight;
                got << label_->text();
                expected << ex::report(total, table[row].weight, shown(weighted), ex::bandOf(weighted));
            }
        }
        QCOMPARE(got, expected);
    }

    // Every row of a list: a header asks its question and leaves the label, a diagnosis
    // calculates with its weight.
    void everyRow_data() {
        QTest::addColumn<bool>("operative");
        QTest::newRow("ListBox1") << false;
        QTest::newRow("ListBox2") << true;
    }
    void everyRow() {
        QFETCH(bool, operative);
        QVERIFY(chooseAll(ex::kAllFirst));
        if (operative) QCOMPARE(ui::click(operative_), QStringList{});
        QStringList got, expected;
        QString label = ex::kCaption;
        const QList<ex::Row> &rows = operative ? ex::kOperative : ex::kNonOperative;
        for (int row = 0; row < int(rows.size()); ++row) {
            QCOMPARE(clickRow(shownList(), row), QStringList{});
            const QStringList asked = ui::click(calculate_);
            got << u"row %1 asks [%2], shows %3"_s.arg(row).arg(asked.join(u'|'), label_->text());
            if (rows[row].question.isEmpty())
                label = ex::report(ex::totalOf(ex::kAllFirst), rows[row].weight,
                                   shown(ex::totalOf(ex::kAllFirst) * rows[row].weight), 12);
            expected << u"row %1 asks [%2], shows %3"_s.arg(row).arg(rows[row].question, label);
        }
        QCOMPARE(got, expected);
    }

    void noRowAsks_data() {
        QTest::addColumn<bool>("operative");
        QTest::addColumn<QString>("question");
        QTest::newRow("ListBox1") << false << ex::kNonOperativeQuestion;
        QTest::newRow("ListBox2") << true << ex::kOperativeQuestion;
    }
    void noRowAsks() {
        QFETCH(bool, operative);
        QFETCH(QString, question);
        QVERIFY(chooseAll(ex::kAllFirst));
        if (operative) QCOMPARE(ui::click(operative_), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{question});
        QCOMPARE(label_->text(), ex::kCaption);
    }

    // Oxygenation and neurology take one answer: an item chosen in one list of the group puts the
    // others back to their titles, only that list counts, and with none the group is asked for.
    void oneOfGroups() {
        const auto indexes = [this](const QList<int> &lists) {
            QList<int> at;
            for (int list : lists)
                at << lists_[std::size_t(list)]->currentIndex();
            return at;
        };
        QVERIFY(chooseAll(ex::kAllFirst));               // PaO2 <=49, obeys commands while conversing
        QCOMPARE(clickRow(listBox1_, 1), QStringList{}); // 1.11
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.11, u"180,93"_s, 12)); // 163

        QVERIFY(ui::choose(lists_[ex::kAado2], 5)); // >=500: 14 in place of PaO2's 15
        QCOMPARE(indexes({ex::kPao2, ex::kAado2}), (QList<int>{0, 5}));
        QCOMPARE(lists_[ex::kPao2]->currentText(), ex::kLists[ex::kPao2].title);
        // The emptied list says so, to everyone; a choice that empties nothing says nothing.
        QCOMPARE(shownAnnouncement(host_->page()->window()),
                 u"Сброшен список «%1»: учитывается «%2»"_s.arg(ex::kLists[ex::kPao2].title,
                                                                ex::kLists[ex::kAado2].title));
        host_->page()->window()->findChild<QWidget *>(u"Announcement"_s)->hide();
        QVERIFY(ui::choose(lists_[ex::kAado2], 4));
        QCOMPARE(shownAnnouncement(host_->page()->window()), QString());
        QVERIFY(ui::choose(lists_[ex::kAado2], 5));
        // Each list of a group says to a reader which lists it is one of.
        for (const QList<int> &group : ex::kOneOf) {
            QStringList titles;
            for (int member : group)
                titles << spokenForm(ex::kLists[member].title);
            for (int member : group)
                QCOMPARE(lists_[std::size_t(member)]->accessibleDescription(),
                         u"учитывается одно из: "_s + titles.join(u", "_s));
        }
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(162, 1.11, u"179,82"_s, 12)); // 162

        // Each neurological list in turn takes the answer from the one before.
        const QList<int> neurology = ex::kOneOf[1];
        for (int list : neurology) {
            QVERIFY(ui::choose(lists_[std::size_t(list)], 3));
            QList<int> want(neurology.size(), 0);
            want[neurology.indexOf(list)] = 3;
            QCOMPARE(indexes(neurology), want);
        }
        QVERIFY(ui::choose(lists_[ex::kFlexion], 3)); // "При бессмсл. звуках", 24
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(186, 1.11, u"206,46"_s, 12)); // 186

        // A list put back to its title takes nothing from the others; with none left the group
        // is asked for, and the label keeps the last result.
        QVERIFY(ui::choose(lists_[ex::kCommands], 0));
        QCOMPARE(indexes(neurology), (QList<int>{0, 0, 3, 0}));
        QVERIFY(ui::choose(lists_[ex::kFlexion], 0));
        QCOMPARE(ui::click(calculate_), QStringList{u"оцените неврологический статус!"_s});
        QVERIFY(ui::choose(lists_[ex::kAado2], 0));
        QCOMPARE(ui::click(calculate_), QStringList{u"Ра кислорода или АаРО2?"_s});
        QCOMPARE(label_->text(), ex::report(186, 1.11, u"206,46"_s, 12));

        // After "Сброс" each group is asked for again and takes one answer as before.
        QCOMPARE(ui::click(reset_), QStringList{});
        QVERIFY(chooseAll(ex::kAllFirst));
        QVERIFY(ui::choose(lists_[ex::kRigidity], 1));
        QCOMPARE(indexes(neurology), (QList<int>{0, 0, 0, 1}));
        QCOMPARE(clickRow(listBox1_, 1), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(166, 1.11, u"184,26"_s, 12)); // 163 - 0 + 3 = 166
    }

    // Each list keeps its own row; only the shown list counts.
    void categorySwitchKeepsEachRow() {
        QVERIFY(chooseAll(ex::kAllFirst));
        QCOMPARE(ui::click(operative_), QStringList{});
        QVERIFY(listBox2_->isVisible() && listBox2_->isEnabled());
        QVERIFY(!listBox1_->isVisible() && !listBox1_->isEnabled());
        QCOMPARE(clickRow(listBox2_, 6), QStringList{}); // 1.78
        QCOMPARE(ui::click(nonOperative_), QStringList{});
        QVERIFY(selectedRows(listBox1_).isEmpty());
        QCOMPARE(ui::click(calculate_), QStringList{ex::kNonOperativeQuestion});
        QCOMPARE(clickRow(listBox1_, 11), QStringList{}); // 1.10
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.10, u"179,3"_s, 12));

        QCOMPARE(ui::click(operative_), QStringList{});
        QCOMPARE(selectedRows(listBox2_), QList<int>{6});
        QCOMPARE(selectedRows(listBox1_), QList<int>{11});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.78, u"290,14"_s, 12));

        // A header row left in the hidden list stops nothing.
        QCOMPARE(ui::click(nonOperative_), QStringList{});
        QCOMPARE(clickRow(listBox1_, 10), QStringList{});
        QCOMPARE(ui::click(operative_), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.78, u"290,14"_s, 12));
    }

    // Tabbing into a list makes a row current, but no row is chosen; a chosen row survives the
    // focus coming and going.
    void focusAndSelection() {
        QVERIFY(chooseAll(ex::kAllFirst));
        lists_[22]->setFocus();
        for (int i = 0; i < 5 && QApplication::focusWidget() != listBox1_; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), listBox1_);
        QTest::keyClick(listBox1_, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != listBox1_);
        QVERIFY(selectedRows(listBox1_).isEmpty());
        QCOMPARE(ui::click(calculate_), QStringList{ex::kNonOperativeQuestion});

        QCOMPARE(clickRow(listBox1_, 5), QStringList{}); // 1.20
        // Offscreen, a closed message leaves no active window behind; a user's window is active.
        QVERIFY(ui::activate(host_->window()));
        nonOperative_->setFocus();
        QCOMPARE(QApplication::focusWidget(), nonOperative_);
        QCOMPARE(selectedRows(listBox1_), QList<int>{5});
        QTest::keyClick(nonOperative_, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), listBox1_);
        QTest::keyClick(listBox1_, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), calculate_);
        QCOMPARE(selectedRows(listBox1_), QList<int>{5});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.20, u"195,6"_s, 12));

        // A Control-click takes the chosen row back; the row stays current but counts for nothing.
        QCOMPARE(clickRow(listBox1_, 5, Qt::ControlModifier), QStringList{});
        QCOMPARE(listBox1_->currentRow(), 5);
        QVERIFY(selectedRows(listBox1_).isEmpty());
        QCOMPARE(ui::click(calculate_), QStringList{ex::kNonOperativeQuestion});
        QCOMPARE(label_->text(), ex::report(163, 1.20, u"195,6"_s, 12));
    }

    void resetKeepsTheCategory() {
        QVERIFY(chooseAll(ex::kAllFirst));
        QCOMPARE(clickRow(listBox1_, 1), QStringList{});
        QCOMPARE(ui::click(operative_), QStringList{});
        QCOMPARE(clickRow(listBox2_, 6), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), ex::report(163, 1.78, u"290,14"_s, 12));

        QCOMPARE(ui::click(reset_), QStringList{});
        QCOMPARE(label_->text(), ex::kCaption);
        QList<int> items;
        for (QComboBox *list : lists_)
            items << list->currentIndex();
        QCOMPARE(items, QList<int>(23, 0));
        QVERIFY(selectedRows(listBox1_).isEmpty());
        QVERIFY(selectedRows(listBox2_).isEmpty());
        QVERIFY(operative_->isChecked() && !nonOperative_->isChecked());
        QVERIFY(listBox2_->isVisible() && listBox2_->isEnabled());
        QVERIFY(!listBox1_->isVisible() && !listBox1_->isEnabled());

        QCOMPARE(ui::click(calculate_), QStringList{u"Пульс?"_s});
        QCOMPARE(label_->text(), ex::kCaption);
        QVERIFY(chooseAll(ex::kAllFirst));
        QCOMPARE(ui::click(calculate_), QStringList{ex::kOperativeQuestion});
        QCOMPARE(ui::click(nonOperative_), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{ex::kNonOperativeQuestion});
    }

    // What a screen reader speaks for the buttons (the lists are checked above).
    void spokenNames() {
        QCOMPARE(ui::spokenName(nonOperative_), u"неоперированные больные"_s);
        QCOMPARE(ui::spokenName(operative_), u"оперированные больные"_s);
        QCOMPARE(ui::spokenName(calculate_), u"Расчет"_s);
        QCOMPARE(ui::spokenName(reset_), u"Сброс"_s);
    }

    // The whole calculation without a mouse: Space opens a list, arrows and Return choose, Tab moves on.
    void keyboardOnlyCalculation() {
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        lists_[0]->setFocus();
        for (int i = 0; i < 23; ++i) {
            auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget());
            QVERIFY(list);
            press(Qt::Key_Space);
            QVERIFY(list->view()->isVisible());
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QCOMPARE(list->currentIndex(), 1);
            press(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), nonOperative_);
        // Each later answer of a one-of group took the earlier one back: A-aDO2 over PaO2, the
        // rigidity list over the other three.
        QCOMPARE(lists_[ex::kPao2]->currentIndex(), 0);
        for (int list : {ex::kCommands, ex::kLocalises, ex::kFlexion})
            QCOMPARE(lists_[std::size_t(list)]->currentIndex(), 0);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), listBox1_);
        press(Qt::Key_Down);
        QCOMPARE(selectedRows(listBox1_), QList<int>{1});
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), calculate_);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(label_->text(), ex::report(151, 1.11, u"167,61"_s, 12)); // 151 x 1.11

        // The arrows switch the category; the operative list takes its place in the order.
        nonOperative_->setFocus();
        press(Qt::Key_Down);
        QVERIFY(operative_->isChecked());
        QVERIFY(listBox2_->isVisible() && !listBox1_->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), listBox2_);
        press(Qt::Key_Down); // row 1, 1.20
        press(Qt::Key_Tab);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(label_->text(), ex::report(151, 1.20, u"181,2"_s, 12));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reset_);
        QCOMPARE(ui::answering([&] { press(Qt::Key_Space); }), QStringList{});
        QCOMPARE(label_->text(), ex::kCaption);
        QCOMPARE(lists_[22]->currentIndex(), 0);
    }

    // Another tab and back: the lists, the selection and the result stay.
    void switchingTabsKeepsEverything() {
        auto *tabs = ui::control<QTabWidget>(host_->window(), "PageControl1");
        QVERIFY(tabs);
        tabs->addTab(new QWidget, u"TabSheet2"_s);
        QVERIFY(chooseAll(ex::itemsFor(120)));
        QVERIFY(ui::choose(lists_[11], 2));
        QCOMPARE(clickRow(listBox1_, 53), QStringList{});
        QCOMPARE(ui::click(calculate_), QStringList{});
        const QString result = label_->text();
        QVERIFY(result != ex::kCaption);
        tabs->setCurrentIndex(1);
        QVERIFY(!host_->page()->isVisible());
        tabs->setCurrentIndex(0);
        QCOMPARE(label_->text(), result);
        QCOMPARE(selectedRows(listBox1_), QList<int>{53});
        QCOMPARE(lists_[11]->currentIndex(), 2);
        QCOMPARE(ui::click(calculate_), QStringList{});
        QCOMPARE(label_->text(), result);
    }
};

QTEST_MAIN(Apache3PageTest)
#include "test_apache3_page.moc"
