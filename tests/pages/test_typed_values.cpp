// Typing measured values into the range lists of the APACHE-III, newborn and SAPS II tabs, with
// the keyboard as a user types them: closed and open lists, the tip, Enter, Tab, Esc, a pause,
// the worst of two, the ratio, FiO2 both ways, the units from the context menu, impossible
// values, and the keys that must still work on the list as before.
#include "pages/apache3_page.h"
#include "pages/counted.h"
#include "pages/crib_apgar_page.h"
#include "pages/language.h"
#include "pages/saps2_glasgow_page.h"
#include "support/typed_values.h"
#include "support/user_actions.h"
#include "widgets/spoken_form.h"
#include "widgets/value_entry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QLabel *tipOf(const QComboBox *list) {
    const auto *tip = list->findChild<const QLabel *>(u"ValueTip"_s);
    return tip && tip->isVisible() ? tip : nullptr;
}
QString tipText(const QComboBox *list) {
    const QLabel *tip = tipOf(list);
    return tip ? tip->text() : QString();
}
// The description a screen reader reads from the list's accessible.
QString readerDescription(QComboBox *list) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    return iface ? iface->text(QAccessible::Description) : u"no accessible"_s;
}
QString typedValue(const QComboBox *list) {
    return ValueEntry::of(list)->typedValue();
}

// Types into the list with the focus on it, closed or with its items open.
void type(QComboBox *list, const QString &text, bool open = false) {
    list->setFocus();
    if (open) {
        QTest::keyClick(list, Qt::Key_F4);
        QVERIFY(list->view()->isVisible());
        QTest::keyClicks(list->view(), text);
    } else {
        QTest::keyClicks(list, text);
    }
}
void press(QComboBox *list, Qt::Key key) {
    QWidget *target = list->view()->isVisible() ? static_cast<QWidget *>(list->view()) : list;
    QTest::keyClick(target, key);
}

// The unit menu of a list, opened with the right mouse button or the menu key.
QMenu *openUnitMenu(QComboBox *list, bool mouse) {
    if (mouse) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, list->rect().center(),
                                list->mapToGlobal(list->rect().center()));
        QApplication::sendEvent(list, &event);
    } else {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Menu);
    }
    auto *menu = list->findChild<QMenu *>(u"UnitMenu"_s);
    return menu && menu->isVisible() ? menu : nullptr;
}
bool chooseUnit(QComboBox *list, const QString &unit, bool mouse) {
    QMenu *menu = openUnitMenu(list, mouse);
    if (!menu) return false;
    for (QAction *action : menu->actions())
        if (action->text().endsWith(unit)) {
            action->trigger();
            menu->close();
            return action->isChecked();
        }
    menu->close();
    return false;
}

// A page whose lists read their own units: most tests here type values in the units the items
// are labelled in; laboratoryUnits checks the units each country's laboratories report.
template <class Page> std::unique_ptr<ui::HostedPage<Page>> inOwnUnits() {
    auto host = std::make_unique<ui::HostedPage<Page>>();
    ui::readInOwnUnits(host->page());
    return host;
}

} // namespace

class TypedValuesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ui::HostedPage<Apache3Page>> apache_;
    std::unique_ptr<ui::HostedPage<CribApgarPage>> newborn_;
    std::unique_ptr<ui::HostedPage<Saps2GlasgowPage>> saps_;

    QComboBox *apacheList(int number) const {
        return apache_->control<QComboBox>(qPrintable(u"ComboBox%1"_s.arg(number)));
    }

private Q_SLOTS:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        apache_ = inOwnUnits<Apache3Page>();
        QVERIFY(apache_->exposed());
    }
    void cleanup() {
        apache_.reset();
        newborn_.reset();
        saps_.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The counted words take the plural forms of the language: Russian's three (1, 21, 101 балл;
    // 2, 22 балла; 5, 11, 12, 25, 111 баллов), English's two, from the program's catalogues.
    void countedWordsInBothLanguages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("russian"); // points, completed weeks, the year after a number
        QTest::addColumn<QStringList>("english");
        const auto row = [](int count, const QString &points, const QString &weeks, const QString &years,
                            const QString &englishPoints, const QString &englishWeeks,
                            const QString &englishYears) {
            QTest::addRow("%d", count) << count << QStringList{points, weeks, years}
                                       << QStringList{englishPoints, englishWeeks, englishYears};
        };
        row(0, u"0 баллов"_s, u"0 полных недель"_s, u"лет"_s, u"0 points"_s, u"0 completed weeks"_s,
            u"years"_s);
        row(1, u"1 балл"_s, u"1 полная неделя"_s, u"год"_s, u"1 point"_s, u"1 completed week"_s, u"year"_s);
        row(2, u"2 балла"_s, u"2 полных недели"_s, u"года"_s, u"2 points"_s, u"2 completed weeks"_s,
            u"years"_s);
        row(5, u"5 баллов"_s, u"5 полных недель"_s, u"лет"_s, u"5 points"_s, u"5 completed weeks"_s,
            u"years"_s);
        row(11, u"11 баллов"_s, u"11 полных недель"_s, u"лет"_s, u"11 points"_s, u"11 completed weeks"_s,
            u"years"_s);
        row(12, u"12 баллов"_s, u"12 полных недель"_s, u"лет"_s, u"12 points"_s, u"12 completed weeks"_s,
            u"years"_s);
        row(21, u"21 балл"_s, u"21 полная неделя"_s, u"год"_s, u"21 points"_s, u"21 completed weeks"_s,
            u"years"_s);
        row(22, u"22 балла"_s, u"22 полных недели"_s, u"года"_s, u"22 points"_s, u"22 completed weeks"_s,
            u"years"_s);
        row(25, u"25 баллов"_s, u"25 полных недель"_s, u"лет"_s, u"25 points"_s, u"25 completed weeks"_s,
            u"years"_s);
        row(101, u"101 балл"_s, u"101 полная неделя"_s, u"год"_s, u"101 points"_s, u"101 completed weeks"_s,
            u"years"_s);
        row(111, u"111 баллов"_s, u"111 полных недель"_s, u"лет"_s, u"111 points"_s, u"111 completed weeks"_s,
            u"years"_s);
    }
    void countedWordsInBothLanguages() {
        QFETCH(int, count);
        QFETCH(QStringList, russian);
        QFETCH(QStringList, english);
        const auto inLanguage = [count] {
            return QStringList{pages::pointsText(count), pages::completedWeeksText(count),
                               pages::yearsWord(count),
                               QString::number(count) + u' ' + pages::pointsWord(count)};
        };
        QCOMPARE(inLanguage(), russian + QStringList{russian.front()});
        pages::useLanguage(pages::Language::english);
        const QStringList shown = inLanguage();
        pages::useLanguage(pages::Language::russian);
        QCOMPARE(shown, english + QStringList{english.front()});
        // Back in Russian, the catalogue is in place again.
        QCOMPARE(pages::pointsText(count), russian.front());
    }

    // The same number chooses the same item whether the list is closed or open, as a user's
    // choice (the entry reports it chosen), and the tip says what was read; the choice
    // records the value for the protocol and the tip goes.
    void typeAndEnter_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("pulse") << 1 << u"123"_s << u"123 уд/мин → 120-139: 7 баллов"_s << 6
                               << u"123 уд/мин"_s;
        QTest::newRow("worst of two")
            << 1 << u"45 130"_s
            << u"45 и 130 уд/мин → 120-139: 7 баллов (худшее из двух; 45 → 40-49: 5 баллов)"_s << 6
            << u"45 и 130 уд/мин"_s;
        QTest::newRow("the first of two on a tie")
            << 7 << u"38 55"_s << u"38 и 55 % → <=40.9: 3 балла (худшее из двух; 55 → >=50: 3 балла)"_s << 1
            << u"38 и 55 %"_s;
        QTest::newRow("mean pressure 135")
            << 2 << u"135"_s << u"135 мм рт. ст. → 130-139: 9 баллов"_s << 8 << u"135 мм рт. ст."_s;
        QTest::newRow("temperature with a comma")
            << 3 << u"33,5"_s << u"33,5 °C → 33.5-33.9: 13 баллов"_s << 3 << u"33,5 °C"_s;
        QTest::newRow("temperature with a point")
            << 3 << u"36.6"_s << u"36.6 °C → 36-39.9: 0 баллов"_s << 6 << u"36.6 °C"_s;
        QTest::newRow("one point") << 4 << u"13"_s << u"13 в мин → 12-13: 7 баллов"_s << 4 << u"13 в мин"_s;
        QTest::newRow("pH scores with pCO2")
            << 17 << u"7,31"_s << u"7,31 → 7.30-7.34 (баллы — по паре pH и pCO2)"_s << 5 << u"7,31"_s;
        QTest::newRow("age 61") << 22 << u"61"_s << u"61 год → 60-64: 11 баллов"_s << 3 << u"61 год"_s;
        QTest::newRow("age 72") << 22 << u"72"_s << u"72 года → 70-74: 16 баллов"_s << 5 << u"72 года"_s;
        QTest::newRow("age 85") << 22 << u"85"_s << u"85 лет → >=85: 24 балла"_s << 7 << u"85 лет"_s;
    }
    void typeAndEnter() {
        QFETCH(int, list);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, item);
        QFETCH(QString, recorded);
        for (bool open : {false, true}) {
            QComboBox *combo = apacheList(list);
            combo->setCurrentIndex(0);
            QSignalSpy activated(ValueEntry::of(combo), &ValueEntry::chosen);
            type(combo, text, open);
            QCOMPARE(tipText(combo), tip);
            QCOMPARE(combo->currentIndex(), 0); // nothing chosen before Enter
            press(combo, Qt::Key_Return);
            QCOMPARE(combo->currentIndex(), item);
            QVERIFY2(activated.size() == 1, open ? "open" : "closed");
            QCOMPARE(activated.front().front().toInt(), item);
            QCOMPARE(typedValue(combo), recorded);
            QVERIFY(!tipOf(combo));
            QVERIFY(!combo->view()->isVisible());
        }
    }

    // Esc and a pause drop the number and leave the list as it was; so does any other key,
    // which then works as before.
    void escapePauseAndOtherKeys() {
        QComboBox *pulse = apacheList(1);
        QVERIFY(ui::choose(pulse, 3));
        for (bool open : {false, true}) {
            type(pulse, u"160"_s, open);
            QVERIFY(tipOf(pulse));
            press(pulse, Qt::Key_Escape);
            QVERIFY(!tipOf(pulse));
            QCOMPARE(pulse->currentIndex(), 3);
            QCOMPARE(pulse->view()->isVisible(), open); // the first Esc drops the number only
            press(pulse, Qt::Key_Return);               // with no number, Enter is the list's own
            QCOMPARE(pulse->currentIndex(), 3);
            QVERIFY(!pulse->view()->isVisible());
        }
        ValueEntry::of(pulse)->setPause(50);
        type(pulse, u"160"_s);
        QVERIFY(tipOf(pulse));
        QTRY_VERIFY(!tipOf(pulse));
        press(pulse, Qt::Key_Return);
        QCOMPARE(pulse->currentIndex(), 3);
        // Arrows move as always and drop the number.
        type(pulse, u"160"_s);
        press(pulse, Qt::Key_Down);
        QCOMPARE(pulse->currentIndex(), 4);
        QVERIFY(!tipOf(pulse));
        // Backspace takes back one character; the last one drops the number.
        type(pulse, u"1600"_s);
        QCOMPARE(tipText(pulse), u"1600 уд/мин: недопустимое значение"_s);
        press(pulse, Qt::Key_Backspace);
        QCOMPARE(tipText(pulse), u"160 уд/мин → >=155: 17 баллов"_s);
        for (int i = 0; i < 3; ++i)
            press(pulse, Qt::Key_Backspace);
        QVERIFY(!tipOf(pulse));
        QCOMPARE(pulse->currentIndex(), 4);
    }

    // A character typed with Shift is a character: Shift's own press leaves the number, and the
    // character joins it or, where it cannot, ends it ("^" below: Shift pressed and let go alone).
    void shiftedCharacters_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("item");
        QTest::newRow("weeks+days, + on Shift")
            << u"ComboBox25"_s << u"24+4"_s << u"24+4 нед. = 24 полных недели → <=24: 1 балл"_s << 1;
        QTest::newRow("Shift alone between digits")
            << u"ComboBox24"_s << u"85^0"_s << u"850 г → 850-701: 4 балла"_s << 2;
        QTest::newRow("worst of two, minus and blank on Shift")
            << u"ComboBox27"_s << u"-4 -16"_s
            << u"-4 и -16 ммоль/л → <=-15.0 ммоль/л: 3 балла (худшее из двух; -4 → >-7.0 ммоль/л: 0 баллов)"_s
            << 3;
        QTest::newRow("a capital letter ends it") << u"ComboBox25"_s << u"24X"_s << QString() << 0;
    }
    void shiftedCharacters() {
        QFETCH(QString, list);
        QFETCH(QString, keys);
        QFETCH(QString, tip);
        QFETCH(int, item);
        newborn_ = inOwnUnits<CribApgarPage>();
        QVERIFY(newborn_->exposed());
        auto *combo = newborn_->control<QComboBox>(qPrintable(list));
        QVERIFY(combo);
        for (const bool open : {false, true}) {
            QVERIFY(ui::choose(combo, 0));
            combo->setFocus();
            if (open) QTest::keyClick(combo, Qt::Key_F4);
            QWidget *target = open ? static_cast<QWidget *>(combo->view()) : combo;
            for (const QChar c : keys) {
                QTest::keyPress(target, Qt::Key_Shift);
                if (c != u'^') {
                    // What a US or UK keyboard sends for the character with Shift held.
                    QKeyEvent typed(QEvent::KeyPress, c.isLetter() ? Qt::Key(c.unicode()) : Qt::Key_unknown,
                                    Qt::ShiftModifier, QString(c));
                    QApplication::sendEvent(target, &typed);
                }
                QTest::keyRelease(target, Qt::Key_Shift);
            }
            QCOMPARE(tipText(combo), tip);
            if (tip.isEmpty()) {
                QCOMPARE(combo->currentIndex(), item);
                if (open) press(combo, Qt::Key_Escape);
                continue;
            }
            press(combo, Qt::Key_Return);
            QCOMPARE(combo->currentIndex(), item);
            QVERIFY(!typedValue(combo).isEmpty());
        }
    }

    // An item's own first character still finds it, in range lists and category lists alike.
    void itemTextSearchStillWorks() {
        QComboBox *pulse = apacheList(1);
        pulse->setFocus();
        QTest::keyClicks(pulse, u">"_s);
        QCOMPARE(pulse->currentIndex(), 8);
        QVERIFY(!tipOf(pulse));
        QComboBox *chronic = apacheList(23);
        chronic->setFocus();
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"Ц"_s);
        QApplication::sendEvent(chronic, &letter);
        QCOMPARE(chronic->currentText(), u"Цирроз"_s);
        // A category list takes no numbers at all.
        QTest::keyClicks(chronic, u"12"_s);
        QVERIFY(!tipOf(chronic));
        QCOMPARE(chronic->currentText(), u"Цирроз"_s);
    }

    // Impossible values choose nothing, say so and keep the item, whatever Enter does.
    void impossibleValues_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("negative pulse") << 1 << u"-5"_s << u"-5 уд/мин: недопустимое значение"_s;
        QTest::newRow("pH 9") << 17 << u"9"_s << u"9: недопустимое значение"_s;
        QTest::newRow("two pH values") << 17 << u"7,3 7,5"_s << u"7,3 7,5: введите одно значение"_s;
        QTest::newRow("three pulses")
            << 1 << u"40 50 60"_s
            << u"40 50 60 уд/мин: не число — введите число или два числа через пробел или тире"_s;
        // A key that cannot go on with the number is no longer swallowed: the text is refused.
        QTest::newRow("slashes on the pulse")
            << 1 << u"1/2/3"_s
            << u"1/2/3 уд/мин: не число — введите число или два числа через пробел или тире"_s;
        QTest::newRow("a second comma")
            << 3 << u"36,6,6"_s
            << u"36,6,6 °C: не число — введите число или два числа через пробел или тире"_s;
        QTest::newRow("a dash with nothing after") << 15 << u"12--"_s << u"12-- мг% …"_s;
        QTest::newRow("a number not finished") << 3 << u"36,"_s << u"36, °C …"_s;
    }
    void impossibleValues() {
        QFETCH(int, list);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QComboBox *combo = apacheList(list);
        QVERIFY(ui::choose(combo, 2));
        type(combo, text);
        QCOMPARE(tipText(combo), tip);
        press(combo, Qt::Key_Return);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(tipText(combo), tip);
        QVERIFY(typedValue(combo).isEmpty());
        press(combo, Qt::Key_Escape);
        QVERIFY(!tipOf(combo));
    }

    // Tab chooses the item and moves on as Tab does; on a refused value it keeps the focus and
    // the tip, as Enter does, and Esc drops them.
    void tabChoosesAndMovesOn() {
        for (bool open : {false, true}) {
            QComboBox *pulse = apacheList(1), *pressure = apacheList(2);
            pulse->setCurrentIndex(0);
            type(pulse, u"95"_s, open);
            press(pulse, Qt::Key_Tab);
            QCOMPARE(pulse->currentIndex(), 3);
            QCOMPARE(typedValue(pulse), u"95 уд/мин"_s);
            QVERIFY(!pulse->view()->isVisible());
            QVERIFY(!tipOf(pulse));
            QCOMPARE(QApplication::focusWidget(), pressure);
        }
        for (bool open : {false, true}) {
            for (const QString &text : {u"400"_s, u"1/2"_s, u"36,"_s}) {
                QComboBox *pressure = apacheList(2);
                type(pressure, text, open);
                press(pressure, Qt::Key_Tab);
                QCOMPARE(pressure->currentIndex(), 0);
                // Open, the items stay open with the focus in them.
                QCOMPARE(pressure->view()->isVisible(), open);
                QCOMPARE(QApplication::focusWidget(),
                         open ? static_cast<QWidget *>(pressure->view()) : static_cast<QWidget *>(pressure));
                QVERIFY(tipOf(pressure));
                press(pressure, Qt::Key_Escape);
                QVERIFY(!tipOf(pressure));
                if (pressure->view()->isVisible()) pressure->hidePopup();
            }
        }
    }

    // A typed choice goes through the one-of rules like any other; the list whose item was put
    // back, any other change and "Сброс" all forget the typed value.
    void typedValueFollowsTheChoice() {
        QComboBox *oxygen = apacheList(5), *gradient = apacheList(6);
        type(oxygen, u"65"_s);
        press(oxygen, Qt::Key_Return);
        QCOMPARE(oxygen->currentIndex(), 2);
        QCOMPARE(typedValue(oxygen), u"65 мм рт. ст."_s);
        type(gradient, u"300"_s);
        press(gradient, Qt::Key_Return);
        QCOMPARE(gradient->currentIndex(), 3);
        QCOMPARE(oxygen->currentIndex(), 0);
        QVERIFY(typedValue(oxygen).isEmpty());
        QCOMPARE(typedValue(gradient), u"300 мм рт. ст."_s);
        QVERIFY(ui::choose(gradient, 4));
        QVERIFY(typedValue(gradient).isEmpty());
        // The neurological lists hold categories: no numbers there.
        QComboBox *commands = apacheList(18);
        type(commands, u"3"_s);
        QVERIFY(!tipOf(commands));
        // "Сброс" forgets, also where it puts an untitled list back on the item it holds.
        newborn_ = inOwnUnits<CribApgarPage>();
        QVERIFY(newborn_->exposed());
        QComboBox *weight = newborn_->control<QComboBox>("ComboBox24");
        type(weight, u"1500"_s);
        QCOMPARE(tipText(weight), u"1500 г → >1350: 0 баллов"_s);
        press(weight, Qt::Key_Return);
        QCOMPARE(weight->currentIndex(), 0);
        QCOMPARE(typedValue(weight), u"1500 г"_s);
        QVERIFY(ui::click(newborn_->control<QAbstractButton>("BitBtn4")).isEmpty());
        QVERIFY(typedValue(weight).isEmpty());
    }

    // FiO2 as a fraction or a per cent, a leading minus for the base excess, weights in grams.
    void newbornLists_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("item");
        QTest::newRow("FiO2 per cent")
            << u"ComboBox28"_s << u"45"_s << u"FiO2 45 % = 0,45 → 0.41-0.60: 2 балла"_s << 1;
        QTest::newRow("FiO2 fraction")
            << u"ComboBox28"_s << u"0,45"_s << u"FiO2 0,45 → 0.41-0.60: 2 балла"_s << 1;
        QTest::newRow("FiO2 at the edge")
            << u"ComboBox29"_s << u"40"_s << u"FiO2 40 % = 0,4 → <=0.40: 0 баллов"_s << 0;
        QTest::newRow("FiO2 between")
            << u"ComboBox29"_s << u"5"_s << u"FiO2 5: недопустимое значение"_s << -1;
        QTest::newRow("FiO2 above 100 %")
            << u"ComboBox29"_s << u"120"_s << u"FiO2 120: недопустимое значение"_s << -1;
        QTest::newRow("base excess") << u"ComboBox27"_s << u"-12"_s
                                     << u"-12 ммоль/л → -10,0- -14,9 ммоль/л: 2 балла"_s << 2;
        QTest::newRow("worst base excess")
            << u"ComboBox27"_s << u"-4 -16"_s
            << u"-4 и -16 ммоль/л → <=-15.0 ммоль/л: 3 балла (худшее из двух; -4 → "
               u">-7.0 ммоль/л: 0 баллов)"_s
            << 3;
        QTest::newRow("weight at the edge")
            << u"ComboBox24"_s << u"850"_s << u"850 г → 850-701: 4 балла"_s << 2;
        QTest::newRow("gestation") << u"ComboBox25"_s << u"24"_s << u"24 нед. → <=24: 1 балл"_s << 1;
    }
    void newbornLists() {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, item);
        newborn_ = inOwnUnits<CribApgarPage>();
        QVERIFY(newborn_->exposed());
        auto *combo = newborn_->control<QComboBox>(qPrintable(list));
        QVERIFY(combo);
        type(combo, text, true);
        QCOMPARE(tipText(combo), tip);
        press(combo, Qt::Key_Return);
        QCOMPARE(combo->currentIndex(), item < 0 ? 0 : item);
        QCOMPARE(!typedValue(combo).isEmpty(), item >= 0);
        // The APGAR signs hold categories.
        QComboBox *heart = newborn_->control<QComboBox>("ComboBox30");
        QVERIFY(!ValueEntry::of(heart));
    }

    // The SAPS II ratio: PaO2 over FiO2 as a fraction or in per cent, or the ratio itself; the
    // list's own "без ИВЛ/CPAP" stays a choice by hand.
    void saps2Ratio_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("item");
        const QString ventilated =
            u" (считается только при ИВЛ или CPAP; без них — «без ИВЛ/CPAP»: 0 баллов)"_s;
        QTest::newRow("fraction") << u"80/0,5"_s
                                  << u"PaO2/FiO2 80/0,5 = 160 мм рт. ст. → 100-199: 9 баллов"_s + ventilated
                                  << 1;
        QTest::newRow("per cent") << u"80/50"_s
                                  << u"PaO2/FiO2 80/50 = 160 мм рт. ст. → 100-199: 9 баллов"_s + ventilated
                                  << 1;
        QTest::newRow("ratio") << u"250"_s << u"PaO2/FiO2 250 мм рт. ст. → >=200: 6 баллов"_s + ventilated
                               << 2;
        // 199.98 is not shown as 200, which lies in the item above.
        QTest::newRow("near an edge")
            << u"99,99/0,5"_s << u"PaO2/FiO2 99,99/0,5 = 199,98 мм рт. ст. → 100-199: 9 баллов"_s + ventilated
            << 1;
        // PaO2 as the APACHE-III PaO2 list reads it: 15-700 mm Hg in a living patient. 10 "mm Hg"
        // is 10 kPa, the common mix-up: asked, with the kPa reading on F2.
        QTest::newRow("10/0,5 asks")
            << u"10/0,5"_s
            << u"10/0,5 — необычно; в кПа: PaO2/FiO2 10/0,5 кПа = 150 мм рт. ст. → 100-199: 9 баллов"_s +
                   ventilated + u" (F2); как мм рт. ст.: <100: 11 баллов (Enter ещё раз)"_s
            << -1;
        QTest::newRow("PaO2 750 asks") << u"750/1"_s
                                       << u"PaO2/FiO2 750/1 = 750 мм рт. ст. → >=200: 6 баллов"_s +
                                              ventilated + u" — необычное значение: Enter ещё раз — принять"_s
                                       << -1;
        QTest::newRow("FiO2 impossible") << u"80/10"_s << u"80/10: недопустимое значение"_s << -1;
        QTest::newRow("unfinished") << u"80/"_s << u"80/ …"_s << -1;
        QTest::newRow("only one slash")
            << u"80/0/"_s << u"80/0/: не число — введите число, два числа или PaO2/FiO2"_s << -1;
    }
    void saps2Ratio() {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, item);
        saps_ = inOwnUnits<Saps2GlasgowPage>();
        QVERIFY(saps_->exposed());
        QComboBox *ratio = saps_->control<QComboBox>("ComboBox38");
        QVERIFY(ui::choose(ratio, 3));
        type(ratio, text);
        QCOMPARE(tipText(ratio), tip);
        press(ratio, Qt::Key_Return);
        QCOMPARE(ratio->currentIndex(), item < 0 ? 3 : item);
    }

    // The laboratory's unit from the context menu, by mouse or menu key: the tip shows the unit
    // it reads, a number typed meanwhile is read again, and the choice stays for the session.
    void unitsFromTheContextMenu() {
        QComboBox *creatinine = apacheList(10);
        QVERIFY(chooseUnit(creatinine, u"мкмоль/л"_s, true));
        type(creatinine, u"106"_s);
        QCOMPARE(tipText(creatinine), u"106 мкмоль/л = 1,199 мг% → 0.5-1.4: 0 баллов"_s);
        press(creatinine, Qt::Key_Return);
        QCOMPARE(creatinine->currentIndex(), 2);
        QCOMPARE(typedValue(creatinine), u"106 мкмоль/л = 1,199 мг%"_s);
        type(creatinine, u"133"_s);
        QCOMPARE(tipText(creatinine), u"133 мкмоль/л = 1,505 мг% → 1.5-1.94: 4 балла"_s);
        QVERIFY(chooseUnit(creatinine, u"мг%"_s, false));
        QCOMPARE(tipText(creatinine),
                 u"133 мг% — недопустимо; в мкмоль/л: 133 мкмоль/л = 1,505 мг% → 1.5-1.94: 4 балла (F2)"_s);
        press(creatinine, Qt::Key_Escape);
        // Each list keeps its own unit.
        QComboBox *glucose = apacheList(15);
        type(glucose, u"11,2"_s);
        QCOMPARE(tipText(glucose),
                 u"11,2 мг% — необычно; в ммоль/л: 11,2 ммоль/л = 201,6 мг% → 200-349: 3 балла (F2); "
                 u"как мг%: <=39: 8 баллов (Enter ещё раз)"_s);
        press(glucose, Qt::Key_Escape);
        QVERIFY(chooseUnit(glucose, u"ммоль/л"_s, false));
        type(glucose, u"11,2"_s);
        QCOMPARE(tipText(glucose), u"11,2 ммоль/л = 201,6 мг% → 200-349: 3 балла"_s);
        press(glucose, Qt::Key_Escape);
        type(creatinine, u"1,2"_s);
        QCOMPARE(tipText(creatinine), u"1,2 мг% → 0.5-1.4: 0 баллов"_s);
        press(creatinine, Qt::Key_Escape);
        // A list of one unit has no menu of its own.
        QVERIFY(!openUnitMenu(apacheList(1), true));
        // SAPS II urea and bilirubin.
        saps_ = inOwnUnits<Saps2GlasgowPage>();
        QVERIFY(saps_->exposed());
        QComboBox *urea = saps_->control<QComboBox>("ComboBox40");
        QVERIFY(chooseUnit(urea, u"мг/дл азота мочевины"_s, true));
        type(urea, u"28"_s);
        QCOMPARE(tipText(urea), u"28 мг/дл азота мочевины = 10 ммоль/л → 10-29.9: 6 баллов"_s);
        press(urea, Qt::Key_Return);
        QCOMPARE(urea->currentIndex(), 1);
        QComboBox *bilirubin = saps_->control<QComboBox>("ComboBox44");
        QVERIFY(chooseUnit(bilirubin, u"мг/дл"_s, false));
        type(bilirubin, u"6"_s);
        QCOMPARE(tipText(bilirubin), u"6 мг/дл = 102,6 мкмоль/л → >=102.6: 9 баллов"_s);
        press(bilirubin, Qt::Key_Return);
        QCOMPARE(bilirubin->currentIndex(), 2);
    }

    // Typed values are read by default in the units the laboratories of the locale's country report:
    // mass units in the United States, SI elsewhere; blood gases in kPa in the United Kingdom,
    // Ireland, Australia, New Zealand and the Nordic countries. The list's title, tool tip and
    // accessible name (a SAPS II group's title) name the unit; the items stay.
    void laboratoryUnits_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("saps");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        const QLocale russia(QLocale::Russian, QLocale::Russia), usa(QLocale::English, QLocale::UnitedStates),
            britain(QLocale::English, QLocale::UnitedKingdom), sweden(QLocale::Swedish, QLocale::Sweden),
            germany(QLocale::German, QLocale::Germany);
        // 11,1 mmol/l glucose is 199,8 mg/dl (x 18.0): not the 8 points of 11,1 mg%.
        QTest::newRow("Russia: glucose mmol/l")
            << russia << false << u"ComboBox15"_s << u"Глюкоза ммоль/л"_s << u"11,1"_s
            << u"11,1 ммоль/л = 199,8 мг% → 60-199: 0 баллов"_s;
        QTest::newRow("Russia: creatinine µmol/l")
            << russia << false << u"ComboBox10"_s << u"Креатинин мкмоль/л"_s << u"106"_s
            << u"106 мкмоль/л = 1,199 мг% → 0.5-1.4: 0 баллов"_s;
        QTest::newRow("Russia: urea mmol/l")
            << russia << false << u"ComboBox11"_s << u"Мочевина ммоль/л"_s << u"10"_s
            << u"10 ммоль/л мочевины = 28 мг% → 20-39: 7 баллов"_s;
        QTest::newRow("Russia: PaO2 mm Hg") << russia << false << u"ComboBox5"_s << u"Ра кислор. мм.рт.ст."_s
                                            << u"75"_s << u"75 мм рт. ст. → 70-79: 2 балла"_s;
        QTest::newRow("Russia: albumin g/l") << russia << false << u"ComboBox13"_s << u"Альбумин г/л"_s
                                             << u"30"_s << u"30 г/л → 25-44: 0 баллов"_s;
        QTest::newRow("Germany: glucose mmol/l")
            << germany << false << u"ComboBox15"_s << u"Глюкоза ммоль/л"_s << u"5,5"_s
            << u"5,5 ммоль/л = 99 мг% → 60-199: 0 баллов"_s;
        QTest::newRow("USA: glucose mg/dl") << usa << false << u"ComboBox15"_s << u"Глюкоза мг%"_s << u"200"_s
                                            << u"200 мг% → 200-349: 3 балла"_s;
        QTest::newRow("USA: creatinine mg/dl") << usa << false << u"ComboBox10"_s << u"Креатинин мг%"_s
                                               << u"1.2"_s << u"1.2 мг% → 0.5-1.4: 0 баллов"_s;
        QTest::newRow("USA: bilirubin mg/dl")
            << usa << false << u"ComboBox14"_s << u"Билирубин мг/дл"_s << u"2.5"_s
            << u"2.5 мг/дл = 42,75 мкмоль/л → 34.2-51.2: 5 баллов"_s;
        QTest::newRow("USA: albumin g/dl") << usa << false << u"ComboBox13"_s << u"Альбумин г/дл"_s << u"3"_s
                                           << u"3 г/дл = 30 г/л → 25-44: 0 баллов"_s;
        QTest::newRow("Britain: PaO2 kPa") << britain << false << u"ComboBox5"_s << u"Ра кислор. кПа"_s
                                           << u"10"_s << u"10 кПа = 75,01 мм рт. ст. → 70-79: 2 балла"_s;
        QTest::newRow("Sweden: pCO2 kPa")
            << sweden << false << u"ComboBox16"_s << u"pCO2 кПа"_s << u"5,3"_s
            << u"5,3 кПа = 39,75 мм рт. ст. → 35-39 (баллы — по паре pH и pCO2)"_s;
        QTest::newRow("Russia: SAPS II urea mmol/l")
            << russia << true << u"ComboBox40"_s << u"мочевина сыворотки ммоль/л"_s << u"12"_s
            << u"12 ммоль/л → 10-29.9: 6 баллов"_s;
        QTest::newRow("USA: SAPS II BUN mg/dl")
            << usa << true << u"ComboBox40"_s << u"азот мочевины мг/дл"_s << u"28"_s
            << u"28 мг/дл азота мочевины = 10 ммоль/л → 10-29.9: 6 баллов"_s;
        QTest::newRow("Britain: SAPS II PaO2/FiO2 kPa")
            << britain << true << u"ComboBox38"_s << u"РаО2/FiO2 кПа"_s << u"10/0,5"_s
            << u"PaO2/FiO2 10/0,5 кПа = 150 мм рт. ст. → 100-199: 9 баллов (считается только при ИВЛ или "
               u"CPAP; "
               u"без них — «без ИВЛ/CPAP»: 0 баллов)"_s;
        QTest::newRow("USA: SAPS II bilirubin mg/dl")
            << usa << true << u"ComboBox44"_s << u"Билирубин сыв. мг/дл"_s << u"6"_s
            << u"6 мг/дл = 102,6 мкмоль/л → >=102.6: 9 баллов"_s;
    }
    void laboratoryUnits() {
        QFETCH(QLocale, locale);
        QFETCH(bool, saps);
        QFETCH(QString, list);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QLocale::setDefault(locale);
        apache_.reset();
        if (saps) {
            saps_ = std::make_unique<ui::HostedPage<Saps2GlasgowPage>>();
            QVERIFY(saps_->exposed());
        } else {
            apache_ = std::make_unique<ui::HostedPage<Apache3Page>>();
            QVERIFY(apache_->exposed());
        }
        auto *combo = saps ? saps_->control<QComboBox>(qPrintable(list))
                           : apache_->control<QComboBox>(qPrintable(list));
        QVERIFY(combo);
        // A SAPS II list is captioned by its group, an APACHE-III list by its title item; a reader
        // hears the caption's spoken form as the list's name, and in its description (alone, or
        // among the lists of which one counts).
        const auto named = [combo, saps] {
            auto *group = qobject_cast<QGroupBox *>(combo->parentWidget());
            const QString shown = saps && group ? group->title().trimmed() : combo->itemText(0);
            const QString spoken = spokenForm(shown);
            const QString description = combo->accessibleDescription();
            return QStringList{spoken == combo->accessibleName() ? shown : u"name: "_s + combo->accessibleName(),
                               description.contains(spoken) ? shown : u"description: "_s + description, shown};
        };
        QCOMPARE(named(), QStringList(3, caption));
        type(combo, typed);
        QCOMPARE(tipText(combo), tip);
        press(combo, Qt::Key_Escape);
        // The other unit from the menu renames the list; back again, the first name.
        ValueEntry *entry = ValueEntry::of(combo);
        const int first = entry->unit();
        QVERIFY(chooseUnit(combo, entry->units().at(1 - first), false));
        QVERIFY(named().front() != caption);
        QCOMPARE(named(), QStringList(3, named().front()));
        QVERIFY(chooseUnit(combo, entry->units().at(first), true));
        QCOMPARE(named(), QStringList(3, caption));
    }

    // A value implausible in the unit shown, plausible in the list's other unit: Enter alone
    // chooses nothing; a second Enter takes it as shown, F2 in the other unit (which the list
    // then keeps). Beside each, the published points of what the laboratory measured.
    void implausibleValuesAsk_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("asShown");   // the item a second Enter takes, -1: none
        QTest::addColumn<int>("otherUnit"); // the item F2 takes (the published one)
        QTest::addColumn<QString>("recorded");
        // 5.5 mmol/l = 99 mg%: 0 points; as mg% it would be 8.
        QTest::newRow("glucose 5,5 as mg%")
            << 15 << u"5,5"_s
            << u"5,5 мг% — необычно; в ммоль/л: 5,5 ммоль/л = 99 мг% → 60-199: 0 баллов (F2); "
               u"как мг%: <=39: 8 баллов (Enter ещё раз)"_s
            << 1 << 3 << u"5,5 ммоль/л = 99 мг%"_s;
        // 35 µmol/l = 0.396 mg%: 3 points; as mg% it would be 7.
        QTest::newRow("creatinine 35 as mg%")
            << 10 << u"35"_s
            << u"35 мг% — необычно; в мкмоль/л: 35 мкмоль/л = 0,396 мг% → <0.5: 3 балла (F2); "
               u"как мг%: >=1.95: 7 баллов (Enter ещё раз)"_s
            << 4 << 1 << u"35 мкмоль/л = 0,396 мг%"_s;
        // 12 kPa = 90 mm Hg: 0 points; as mm Hg it would be 15.
        QTest::newRow("PaO2 12 as mm Hg")
            << 5 << u"12"_s
            << u"12 мм рт. ст. — необычно; в кПа: 12 кПа = 90,01 мм рт. ст. → >=80: 0 баллов (F2); "
               u"как мм рт. ст.: <=49: 15 баллов (Enter ещё раз)"_s
            << 1 << 4 << u"12 кПа = 90,01 мм рт. ст."_s;
        // Plausible in the unit shown but outside the usual range of ICU patients there, and usual
        // in the other unit: asked as the mix-up it most likely is.
        // 11,1 mmol/l = 199,8 mg%: 0 points; as mg% (a living, severely hypoglycaemic value) 8.
        QTest::newRow("glucose 11,1 as mg%, usual as mmol/l")
            << 15 << u"11,1"_s
            << u"11,1 мг% — необычно; в ммоль/л: 11,1 ммоль/л = 199,8 мг% → 60-199: 0 баллов (F2); "
               u"как мг%: <=39: 8 баллов (Enter ещё раз)"_s
            << 1 << 3 << u"11,1 ммоль/л = 199,8 мг%"_s;
        // 3,3 mg/dl = 56,43 µmol/l: 5 points; as µmol/l 0.
        QTest::newRow("bilirubin 3,3 as µmol/l, usual as mg/dl")
            << 14 << u"3,3"_s
            << u"3,3 мкмоль/л — необычно; в мг/дл: 3,3 мг/дл = 56,43 мкмоль/л → 51.3-85.4: 6 баллов (F2); "
               u"как мкмоль/л: <34.2: 0 баллов (Enter ещё раз)"_s
            << 1 << 3 << u"3,3 мг/дл = 56,43 мкмоль/л"_s;
        // 5,5 g/dl = 55 g/l: 4 points; as g/l (below any ICU patient's) 11.
        QTest::newRow("albumin 5,5 as g/l, usual as g/dl")
            << 13 << u"5,5"_s
            << u"5,5 г/л — необычно; в г/дл: 5,5 г/дл = 55 г/л → >=45: 4 балла (F2); "
               u"как г/л: <=19: 11 баллов (Enter ещё раз)"_s
            << 1 << 4 << u"5,5 г/дл = 55 г/л"_s;
        // No creatinine is 133 mg%: only the other unit can take it.
        QTest::newRow("creatinine 133 as mg%")
            << 10 << u"133"_s
            << u"133 мг% — недопустимо; в мкмоль/л: 133 мкмоль/л = 1,505 мг% → 1.5-1.94: 4 балла (F2)"_s << -1
            << 3 << u"133 мкмоль/л = 1,505 мг%"_s;
    }
    void implausibleValuesAsk() {
        QFETCH(int, list);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, asShown);
        QFETCH(int, otherUnit);
        QFETCH(QString, recorded);
        for (bool f2 : {false, true}) {
            apache_ = inOwnUnits<Apache3Page>();
            QVERIFY(apache_->exposed());
            QComboBox *combo = apacheList(list);
            type(combo, text);
            QCOMPARE(tipText(combo), tip);
            press(combo, Qt::Key_Return);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(tipText(combo), tip);
            // Tab does not take it either, nor move on.
            press(combo, Qt::Key_Tab);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), combo);
            if (f2) {
                press(combo, Qt::Key_F2);
                QCOMPARE(combo->currentIndex(), otherUnit);
                QCOMPARE(typedValue(combo), recorded);
                QCOMPARE(ValueEntry::of(combo)->unit(), 1);
                QVERIFY(!tipOf(combo));
            } else {
                press(combo, Qt::Key_Return);
                QCOMPARE(combo->currentIndex(), asShown < 0 ? 0 : asShown);
                QCOMPARE(ValueEntry::of(combo)->unit(), 0);
                QCOMPARE(!tipOf(combo), asShown >= 0);
            }
        }
    }

    // The numbers a tip computes lie in the item it names, with the user's decimal separator;
    // gestation reads in completed weeks; a dash between two numbers is two values; the
    // ventilated rate and the ratio say when ventilation matters.
    void tipsSayWhatWasRead_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("item");
        QTest::newRow("urea 6,07 is BUN 16,996")
            << u"apache"_s << u"ComboBox11"_s << 1 << u"6,07"_s
            << u"6,07 ммоль/л мочевины = 16,996 мг% → <=16.9: 0 баллов"_s << 1;
        QTest::newRow("urea 6,08 is BUN 17,02")
            << u"apache"_s << u"ComboBox11"_s << 1 << u"6,08"_s
            << u"6,08 ммоль/л мочевины = 17,02 мг% → 17-19: 2 балла"_s << 2;
        QTest::newRow("creatinine 132,56 µmol/l below 1,5")
            << u"apache"_s << u"ComboBox10"_s << 1 << u"132,56"_s
            << u"132,56 мкмоль/л = <1,5 мг% → 0.5-1.4: 0 баллов"_s << 2;
        QTest::newRow("glucose 11,11 mmol/l is 199,98")
            << u"apache"_s << u"ComboBox15"_s << 1 << u"11,11"_s
            << u"11,11 ммоль/л = 199,98 мг% → 60-199: 0 баллов"_s << 3;
        QTest::newRow("SAPS II bilirubin 3,999 mg/dl")
            << u"saps"_s << u"ComboBox44"_s << 1 << u"3,999"_s
            << u"3,999 мг/дл = 68,38 мкмоль/л → <68.4: 0 баллов"_s << 0;
        QTest::newRow("SAPS II BUN 22 mg/dl")
            << u"saps"_s << u"ComboBox40"_s << 1 << u"22"_s
            << u"22 мг/дл азота мочевины = 7,857 ммоль/л → <10: 0 баллов"_s << 0;
        QTest::newRow("gestation 24+4") << u"newborn"_s << u"ComboBox25"_s << 0 << u"24+4"_s
                                        << u"24+4 нед. = 24 полных недели → <=24: 1 балл"_s << 1;
        QTest::newRow("gestation 24,5") << u"newborn"_s << u"ComboBox25"_s << 0 << u"24,5"_s
                                        << u"24,5 нед. = 24 полных недели → <=24: 1 балл"_s << 1;
        QTest::newRow("gestation 21,5") << u"newborn"_s << u"ComboBox25"_s << 0 << u"21,5"_s
                                        << u"21,5 нед. = 21 полная неделя → <=24: 1 балл"_s << 1;
        QTest::newRow("gestation 25+0") << u"newborn"_s << u"ComboBox25"_s << 0 << u"25+0"_s
                                        << u"25+0 нед. = 25 полных недель → >24: 0 баллов"_s << 0;
        QTest::newRow("pulse 45-130")
            << u"apache"_s << u"ComboBox1"_s << 0 << u"45-130"_s
            << u"45 и 130 уд/мин → 120-139: 7 баллов (худшее из двух; 45 → 40-49: 5 баллов)"_s << 6;
        QTest::newRow("breathing 8") << u"apache"_s << u"ComboBox4"_s << 0 << u"8"_s
                                     << u"8 в мин → 6-11: 8 баллов (при ИВЛ — «ИВЛ, ЧДД 6-12»: 0 баллов)"_s
                                     << 3;
        QTest::newRow("breathing 12")
            << u"apache"_s << u"ComboBox4"_s << 0 << u"12"_s
            << u"12 в мин → 12-13: 7 баллов (при ИВЛ — «ИВЛ, ЧДД 6-12»: 0 баллов)"_s << 4;
        QTest::newRow("breathing 5") << u"apache"_s << u"ComboBox4"_s << 0 << u"5"_s
                                     << u"5 в мин → <=5: 17 баллов"_s << 2;
        QTest::newRow("extreme pH") << u"apache"_s << u"ComboBox17"_s << 0 << u"6,45"_s
                                    << u"6,45 → <7.15 (баллы — по паре pH и pCO2)"_s << 1;
        QTest::newRow("extreme potassium")
            << u"saps"_s << u"ComboBox41"_s << 0 << u"12,5"_s << u"12,5 ммоль/л → >=5: 3 балла"_s << 2;
        QTest::newRow("extreme base excess") << u"newborn"_s << u"ComboBox27"_s << 0 << u"-42"_s
                                             << u"-42 ммоль/л → <=-15.0 ммоль/л: 3 балла"_s << 3;
    }
    void tipsSayWhatWasRead() {
        QFETCH(QString, tab);
        QFETCH(QString, list);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, item);
        QComboBox *combo = nullptr;
        if (tab == u"apache") {
            combo = apache_->control<QComboBox>(qPrintable(list));
        } else if (tab == u"saps") {
            saps_ = inOwnUnits<Saps2GlasgowPage>();
            QVERIFY(saps_->exposed());
            combo = saps_->control<QComboBox>(qPrintable(list));
        } else {
            newborn_ = inOwnUnits<CribApgarPage>();
            QVERIFY(newborn_->exposed());
            combo = newborn_->control<QComboBox>(qPrintable(list));
        }
        QVERIFY(combo);
        ValueEntry::of(combo)->setUnit(unit);
        type(combo, text);
        QCOMPARE(tipText(combo), tip);
        press(combo, Qt::Key_Return);
        QCOMPARE(combo->currentIndex(), item);
        // The computed numbers follow the program's language, not the locale: a comma in Russian
        // under an English locale, a point in English under a Russian one.
        if (tip.contains(u" = "_s) && !tab.startsWith(u"new")) {
            const QString computed = tip.section(u" = "_s, 1).section(u' ', 0, 0);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            type(combo, text);
            QVERIFY2(tipText(combo).contains(u" = "_s + computed), qPrintable(tipText(combo)));
            press(combo, Qt::Key_Escape);
            QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
            pages::useLanguage(pages::Language::english);
            type(combo, text);
            const QString shown = tipText(combo);
            pages::useLanguage(pages::Language::russian);
            QVERIFY2(shown.contains(u" = "_s + QString(computed).replace(u',', u'.')), qPrintable(shown));
            press(combo, Qt::Key_Escape);
        }
    }

    // A screen reader finds the tip as the list's description while it shows, and the old
    // description after it; only once the typing pauses, never for a number half typed, which
    // the tip shows at once. (Whether a change is told needs a live accessibility bridge, which
    // the offscreen platform does not have: the Orca run hears the tip said once.)
    void tipIsTheDescription() {
        QComboBox *pulse = apacheList(1);
        pulse->setAccessibleDescription(u"частота сердечных сокращений"_s);
        type(pulse, u"12"_s);
        QCOMPARE(tipOf(pulse)->text(), u"12 уд/мин → <=39: 8 баллов"_s);
        QCOMPARE(readerDescription(pulse), u"частота сердечных сокращений"_s);
        QTRY_COMPARE(readerDescription(pulse), u"12 уд/мин → <=39: 8 баллов"_s);
        // The next key shows its tip; the last one said stays until the typing pauses again.
        type(pulse, u"3"_s);
        QCOMPARE(tipOf(pulse)->text(), u"123 уд/мин → 120-139: 7 баллов"_s);
        QCOMPARE(readerDescription(pulse), u"12 уд/мин → <=39: 8 баллов"_s);
        QTRY_COMPARE(readerDescription(pulse), u"123 уд/мин → 120-139: 7 баллов"_s);
        press(pulse, Qt::Key_Escape);
        QCOMPARE(readerDescription(pulse), u"частота сердечных сокращений"_s);
        type(pulse, u"95"_s, true);
        QTRY_COMPARE(readerDescription(pulse), u"95 уд/мин → 50-99: 0 баллов"_s);
        press(pulse, Qt::Key_Return);
        QCOMPARE(readerDescription(pulse), u"частота сердечных сокращений"_s);
        QCOMPARE(pulse->accessibleDescription(), u"частота сердечных сокращений"_s);
    }
    // The tip stands inside the screen's free area, also beside a list near the screen's right
    // edge (the SAPS II age list, whose tip is long), where it moves to the list's left.
    void tipStaysOnTheScreen() {
        saps_ = inOwnUnits<Saps2GlasgowPage>();
        QVERIFY(saps_->exposed());
        QComboBox *age = saps_->control<QComboBox>("ComboBox48");
        const QRect free = age->screen()->availableGeometry();
        const QRect list(age->mapToGlobal(QPoint(0, 0)), age->size());
        type(age, u"82"_s);
        const QLabel *tip = tipOf(age);
        QVERIFY(tip);
        QVERIFY2(list.right() + 2 + tip->width() > free.right(), "the list is not near the screen's edge");
        const QRect shown = tip->frameGeometry();
        QVERIFY2(free.contains(shown),
                 qPrintable(
                     u"%1,%2 %3x%4"_s.arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(!shown.intersects(list));
        press(age, Qt::Key_Escape);
        // A list with room on its right keeps its tip there.
        QComboBox *pulse = saps_->control<QComboBox>("ComboBox35");
        type(pulse, u"95"_s);
        QVERIFY(tipOf(pulse));
        QCOMPARE(tipOf(pulse)->x(), pulse->mapToGlobal(QPoint(pulse->width() + 2, 0)).x());
        press(pulse, Qt::Key_Escape);
    }

    // A typed text of 5000 characters: the tip stays inside the screen and still ends with its
    // verdict, as a screen reader hears it too; the echo of the text shows its ends only.
    void veryLongTextKeepsTheVerdict_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("one long number") << QString(5000, u'1') << u": недопустимое значение"_s;
        QTest::newRow("many numbers")
            << u"1 "_s.repeated(2500) << u": не число — введите число или два числа через пробел или тире"_s;
    }
    void veryLongTextKeepsTheVerdict() {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QComboBox *pulse = apacheList(1);
        const QRect free = pulse->screen()->availableGeometry();
        type(pulse, typed);
        const QLabel *tip = tipOf(pulse);
        QVERIFY(tip);
        QVERIFY2(tip->text().endsWith(verdict), qPrintable(tip->text().right(80)));
        QVERIFY2(tip->text().size() < 200, qPrintable(tip->text()));
        QVERIFY2(free.contains(tip->frameGeometry()),
                 qPrintable(u"%1 wide"_s.arg(tip->frameGeometry().width())));
        QVERIFY(tip->sizeHint().width() <= tip->width());
        QTRY_COMPARE(readerDescription(pulse), tip->text());
        press(pulse, Qt::Key_Escape);
        QCOMPARE(pulse->currentIndex(), 0);
    }

    // The unit menu opened from the keyboard starts at the current unit, so that Down and Enter
    // take the other one, and back again.
    void unitMenuFromTheKeyboardStartsAtTheCurrentUnit() {
        QComboBox *glucose = apacheList(15);
        for (const QString &next : {u"ммоль/л"_s, u"мг%"_s}) {
            QMenu *menu = openUnitMenu(glucose, false);
            QVERIFY(menu);
            QVERIFY(menu->activeAction());
            QVERIFY(menu->activeAction()->isChecked());
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            type(glucose, u"5"_s);
            QVERIFY2(tipText(glucose).startsWith(u"5 "_s + next), qPrintable(tipText(glucose)));
            press(glucose, Qt::Key_Escape);
        }
        // Shift+F10 as the menu key.
        glucose->setFocus();
        QTest::keyClick(glucose, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = glucose->findChild<QMenu *>(u"UnitMenu"_s);
        QVERIFY(menu && menu->isVisible());
        QVERIFY(menu->activeAction() && menu->activeAction()->text().endsWith(u"мг%"_s));
        menu->close();
    }

    // A reader hears the list under the unit chosen from the keyboard as the menu gives the focus
    // back: the list is renamed before the menu closes, and before the title shown as its item
    // changes, which a newer Qt tells a reader with the list's name.
    void unitMenuRenamesTheListBeforeTheFocusReturns() {
        QComboBox *glucose = apacheList(15);
        for (int round = 0; round < 2; ++round) {
            QStringList seen;
            QObject watch;
            connect(glucose->model(), &QAbstractItemModel::dataChanged, &watch, [&](const QModelIndex &from) {
                if (from.row() == 0) seen << u"title: "_s + glucose->accessibleName();
            });
            QMenu *menu = openUnitMenu(glucose, false);
            QVERIFY(menu);
            connect(menu, &QMenu::aboutToHide, &watch,
                    [&] { seen << u"menu closing: "_s + glucose->accessibleName(); });
            const QString before = glucose->accessibleName();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!menu->isVisible());
            const QString after = glucose->accessibleName();
            QVERIFY2(after != before, qPrintable(after));
            QCOMPARE(seen, (QStringList{u"title: "_s + after, u"menu closing: "_s + after}));
        }
    }
};

QTEST_MAIN(TypedValuesTest)
#include "test_typed_values.moc"
