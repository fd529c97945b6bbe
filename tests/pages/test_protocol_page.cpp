// The protocol of a calculation on every tab, driven as a user drives it: what it holds, the
// clipboard's two formats, the PDF read back, the menu entries following calculate and reset,
// and a folder that cannot be written.
#include "pages/apache3_page.h"
#include "pages/child_glasgow_page.h"
#include "pages/crib_apgar_page.h"
#include "pages/page_kit.h"
#include "pages/protocol_actions.h"
#include "pages/saps2_glasgow_page.h"
#include "pages/score_page.h"
#include "pages/tabs.h"
#include "scores/registry.h"
#include "support/pixels.h"
#include "support/pdf_text.h"
#include "support/user_actions.h"
#include "widgets/announcer.h"
#include "widgets/protocol_sheet.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {
enum class Tab { Apache3, Crib, Apgar, Saps2, GlasgowOnly, ChildGlasgow };

// One tab page inside a tab control of the main window's size, shown and active.
struct Host : ui::PageHost {
    using ui::PageHost::PageHost;
    template <class Page> static std::unique_ptr<Host> of() {
        return std::make_unique<Host>([](QTabWidget *tabs) { return new Page(tabs); });
    }
    static std::unique_ptr<Host> of(Tab tab) {
        switch (tab) {
        case Tab::Apache3:
            return of<Apache3Page>();
        case Tab::Crib:
        case Tab::Apgar:
            return of<CribApgarPage>();
        case Tab::Saps2:
        case Tab::GlasgowOnly:
            return of<Saps2GlasgowPage>();
        case Tab::ChildGlasgow:
            return of<ChildGlasgowPage>();
        }
        return nullptr;
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    // The list of the score's input, in the order of its registry entry.
    QComboBox *list(std::string_view score, qsizetype input) const {
        return qobject_cast<QComboBox *>(
            qobject_cast<ScorePage *>(page())->controls(score).inputs.value(input));
    }
};

// The items of the score's lists in the order of its inputs, from input first.
[[nodiscard]] bool chooseFrom(const Host &host, std::string_view score, std::initializer_list<int> items,
                              qsizetype first = 0) {
    qsizetype input = first;
    for (int item : items) {
        QComboBox *list = host.list(score, input++);
        if (!list || !ui::choose(list, item)) return false;
    }
    return true;
}

[[nodiscard]] bool clickButton(const Host &host, const char *name) {
    auto *button = host.control<QAbstractButton>(name);
    return button && ui::click(button).isEmpty();
}

[[nodiscard]] bool clickItem(const Host &host, const char *group, int item) {
    auto *radioGroup = host.control<RadioGroup>(group);
    return radioGroup && ui::click(radioGroup->buttons().at(item)).isEmpty();
}

// A full calculation on the tab as a user makes it, the same inputs as the score's own tables
// test, and the name of the calculate button.
[[nodiscard]] bool calculate(const Host &host, Tab tab) {
    switch (tab) {
    case Tab::Apache3: {
        if (!chooseFrom(host, "APACHE-III",
                        {3, 5, 6, 1, 0, 2, 2, 6, 3, 2, 1, 3, 3, 1, 3, 7, 2, 0, 2, 0, 0, 3, 8}))
            return false;
        auto *diagnoses = host.control<QListWidget>("ListBox1");
        QListWidgetItem *row = diagnoses->item(8);
        diagnoses->scrollToItem(row);
        QTest::mouseClick(diagnoses->viewport(), Qt::LeftButton, {}, diagnoses->visualItemRect(row).center());
        return clickButton(host, "BitBtn1");
    }
    case Tab::Crib:
        return chooseFrom(host, "CRIB", {1, 0, 2, 0, 3, 1}) && clickButton(host, "BitBtn3");
    case Tab::Apgar:
        return clickButton(host, "RadioButton4") && chooseFrom(host, "АПГАР", {3, 2, 1, 3, 2}) &&
               clickButton(host, "BitBtn5");
    case Tab::Saps2:
        return chooseFrom(host, "SAPS II", {2, 2, 0, 3, 1, 0, 1, 1, 2, 0, 2, 3, 1, 3, 2, 2, 2}) &&
               clickButton(host, "BitBtn7");
    case Tab::GlasgowOnly:
        return clickButton(host, "RadioButton6") && chooseFrom(host, "шкала Глазго", {2, 4, 3}) &&
               clickButton(host, "BitBtn9");
    case Tab::ChildGlasgow:
        return clickButton(host, "RadioButton8") && clickItem(host, "RadioGroup1", 0) &&
               clickItem(host, "RadioGroup2", 0) && clickItem(host, "RadioGroup3", 1) &&
               clickButton(host, "BitBtn11");
    }
    return false;
}

const char *resetButton(Tab tab) {
    switch (tab) {
    case Tab::Apache3:
        return "BitBtn2";
    case Tab::Crib:
        return "BitBtn4";
    case Tab::Apgar:
        return "BitBtn6";
    case Tab::Saps2:
        return "BitBtn8";
    case Tab::GlasgowOnly:
        return "BitBtn10";
    case Tab::ChildGlasgow:
        return "BitBtn12";
    }
    return "";
}

const char *resultLabel(Tab tab) {
    switch (tab) {
    case Tab::Apache3:
        return "Label1";
    case Tab::Crib:
    case Tab::Apgar:
        return "Label2";
    case Tab::Saps2:
        return "Label3";
    case Tab::GlasgowOnly:
        return "Label5";
    case Tab::ChildGlasgow:
        return "Label4";
    }
    return "";
}

// The label's context menu, as the menu key opens it: each entry's text without its accelerator
// mark, with "+" when enabled and "-" when not. The menu is closed again.
QStringList menuOf(ResultLabel *label) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, label->rect().center(),
                            label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return {u"<no menu>"_s};
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << (action->isEnabled() ? u"+"_s : u"-"_s) +
                           action->text().remove(u'&').section(u'\t', 0, 0);
    menu->close();
    return entries;
}

QString protocolEntries(const QStringList &menu) {
    return menu.filter(u"протокол"_s).join(u" | "_s);
}

// The table of a copied protocol: the lines after the header row, up to the blank line.
QStringList tableLines(const QString &text) {
    const QStringList lines = text.split(u'\n');
    const qsizetype header = lines.indexOf(u"Параметр\tЗначение\tБаллы"_s);
    if (header < 0) return {u"<no table>"_s};
    const qsizetype end = lines.indexOf(QString(), header);
    return lines.mid(header + 1, end - header - 1);
}

QString copiedText(const Host &host) {
    QGuiApplication::clipboard()->clear();
    QAction *copy = host.action("ActionCopyProtocol");
    if (!copy) return u"<no copy action>"_s;
    copy->trigger();
    return QGuiApplication::clipboard()->text();
}

// Runs action, answering every modal dialog of type Dialog that it opens with answer, tried
// again while the dialog stays open (a file dialog may take a name only once its folder is
// read); after five seconds a dialog is rejected, so that a test fails rather than hangs.
template <class Dialog>
void answering(const std::function<void(Dialog *)> &answer, const std::function<void()> &action) {
    QTimer timer;
    timer.setInterval(20);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        if (++ticks > 250)
            dialog->reject();
        else
            answer(dialog);
    });
    timer.start();
    action();
}

// As a user types a name into the file dialog: selectFile() leaves the name field alone while it
// has the focus.
void typeFileName(QFileDialog *dialog, const QString &path) {
    dialog->setDirectory(QFileInfo(path).absolutePath());
    if (auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s))
        name->setText(QFileInfo(path).fileName());
}

// Runs an action, answering every message box it opens with OK, and returns each box as "icon |
// title | text".
QStringList answeringBoxes(const std::function<void()> &action) {
    QStringList boxes;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&boxes] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const QString icon = box->icon() == QMessageBox::Warning  ? u"warning"_s
                             : box->icon() == QMessageBox::NoIcon ? u"no icon"_s
                                                                  : u"other icon"_s;
        boxes << icon + u" | "_s + box->windowTitle() + u" | "_s + box->text();
        box->done(QMessageBox::Ok);
    });
    timer.start();
    action();
    return boxes;
}

// The pixels of a result label as its panel draws them.
pixels::Ink inkOf(const ResultLabel *label) {
    return pixels::inkOf(label->parentWidget()->grab().toImage(), label->geometry());
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QStringList kGenitiveMonths = {u"января"_s,   u"февраля"_s, u"марта"_s,  u"апреля"_s,
                                     u"мая"_s,      u"июня"_s,    u"июля"_s,   u"августа"_s,
                                     u"сентября"_s, u"октября"_s, u"ноября"_s, u"декабря"_s};

} // namespace

Q_DECLARE_METATYPE(Tab)

class ProtocolPageTest : public QObject {
    Q_OBJECT
    QLocale startLocale_;
    // The file dialog opens in the documents folder: an empty one of the test's own.
    QTemporaryDir home_;

private Q_SLOTS:
    // Every score of the registry, calculated on its tab with each list at its first answer and
    // each radio group at its first item: its protocol bears the registry's name and a line for
    // every input the calculation read, under the input's caption.
    void everyScoreRecordsItsInputs_data() {
        QTest::addColumn<int>("position");
        for (std::size_t i = 0; i < std::size(registry::kScores); ++i)
            QTest::newRow(std::string(registry::kScores[i].name).c_str()) << int(i);
    }
    void everyScoreRecordsItsInputs() {
        QFETCH(int, position);
        const registry::Score &score = registry::kScores[std::size_t(position)];
        ui::PageHost host([&score](QTabWidget *tabs) { return pages::tabs()[score.tab].make(tabs); });
        QVERIFY(host.exposed());
        auto *page = qobject_cast<ScorePage *>(host.page());
        QVERIFY(page);
        const ScorePage::Controls controls = page->controls(score.name);
        QCOMPARE(controls.inputs.size(), qsizetype(score.lists.size()));
        if (controls.mode) QCOMPARE(ui::click(controls.mode), QStringList{});
        for (std::size_t i = 0; i < score.lists.size(); ++i) {
            QWidget *input = controls.inputs[qsizetype(i)];
            if (auto *list = qobject_cast<QComboBox *>(input))
                QVERIFY(ui::choose(list, int(score.lists[i].list->firstAnswer())));
            else if (auto *group = qobject_cast<RadioGroup *>(input); group && group->itemIndex() < 0)
                QCOMPARE(ui::click(group->buttons().front()), QStringList{});
        }
        for (auto *diagnoses : page->findChildren<QListWidget *>())
            if (diagnoses->isVisible()) {
                const QRect row = diagnoses->visualItemRect(diagnoses->item(1));
                QTest::mouseClick(diagnoses->viewport(), Qt::LeftButton, {}, row.center());
            }
        QCOMPARE(ui::click(controls.calculate), QStringList{});
        const auto *actions = page->findChild<ProtocolActions *>();
        QVERIFY(actions && actions->sheet());
        const ProtocolSheet &sheet = *actions->sheet();
        QCOMPARE(sheet.score, looks::text(score.name));
        QCOMPARE(sheet.results.value(0), controls.results.front()->text());
        QStringList captions;
        for (const ProtocolSheet::Line &line : sheet.lines)
            captions << line.caption;
        int read = 0;
        for (std::size_t i = 0; i < score.lists.size(); ++i) {
            const PickList &list = *score.lists[i].list;
            QWidget *input = controls.inputs[qsizetype(i)];
            // An input the calculation read: a list at its first answer (a one-of list that another
            // answer put back is not), a radio group showing this list.
            bool chosen = false;
            if (auto *combo = qobject_cast<QComboBox *>(input))
                chosen = combo->currentIndex() == int(list.firstAnswer());
            else if (auto *group = qobject_cast<RadioGroup *>(input))
                chosen = group->items() == pages::itemTexts(list);
            if (!chosen) continue;
            ++read;
            const QString caption = looks::text(list.caption).trimmed();
            QVERIFY2(std::any_of(captions.begin(), captions.end(),
                                 [&caption](const QString &line) { return line.endsWith(caption); }),
                     qPrintable(caption + u" in "_s + captions.join(u" | ")));
        }
        QVERIFY(read >= 3);
    }

    void initTestCase() {
        startLocale_ = QLocale();
        QVERIFY(home_.isValid() && QDir(home_.path()).mkdir(u"Documents"_s));
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home_.filePath(u"Documents"_s)));
        QCoreApplication::setApplicationName(u"Sarvint"_s);
        QCoreApplication::setApplicationVersion(u"1.0.0.0"_s);
        // Qt's own menu entries in Russian, as the program has them.
        auto *translator = new QTranslator(this);
        QVERIFY(translator->load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(translator);
    }
    void init() { QLocale::setDefault(kRussian); }
    void cleanup() { QLocale::setDefault(startLocale_); }

    // Every input of the calculation with its item and points, the subtotals, numbers with the
    // user's decimal comma, what was typed into a list, and the result as the labels show it.
    void protocolOfEachTab_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("APACHE-III")
            << Tab::Apache3
            << QStringList{u"Пульс\t50-99\t0"_s,
                           u"Среднее АД\t80-99\t0"_s,
                           u"Температура в цельс.\t36-39.9\t0"_s,
                           u"ЧДД в мин\tИВЛ, ЧДД 6-12\t0"_s,
                           u"АаРО2 при FiO2>=0,5рт.ст\t100-249\t7"_s,
                           u"Гематокрит\t41-49.9\t0"_s,
                           u"Диурез мл/сут\t2000-3999\t0"_s,
                           u"Лейкоциты тыс мм3\t3.0-19.9\t0"_s,
                           u"Креатинин мг%\t0.5-1.4\t0"_s,
                           u"Азот мочевины мг%\t<=16.9\t0"_s,
                           u"Na ммоль/л\t135-154\t0"_s,
                           u"Альбумин г/л\t25-44\t0"_s,
                           u"Билирубин мкмоль/л\t<34.2\t0"_s,
                           u"Глюкоза мг%\t60-199\t0"_s,
                           u"pCO2\t50-54\t"_s,
                           u"pH\t7.15-7.19\t"_s,
                           u"Кислотно основное состояние (pH и pCO2)\t\t4"_s,
                           u"Неврологический статус: Локализация боли\tПри спутанном разговоре\t8"_s,
                           u"Возраст (лет)\t60-64\t11"_s,
                           u"Хроническая патология\tОтсутствует\t0"_s,
                           u"Категория патологии\tнеоперированные больные\t"_s,
                           u"Сумма баллов APACHE-III\t\t30"_s,
                           u"Диагноз\tОстрый инфаркт миокарда, вес диагноза 1,38\t"_s,
                           u"Взвешенная оценка\t41,4\t"_s}
            << QStringList{u"Оценка объективного статуса по шкале APACHE-III"_s,
                           u" равна 30; взвешенная оценка 41,4 (вес диагноза ×1,38)"_s,
                           u" вероятность внутрибольничной смерти: 20-25%"_s,
                           u" ожидаемое пребывание в ИТ:  5-6 дней."_s};
        QTest::newRow("CRIB") << Tab::Crib
                              << QStringList{u"вес при рождении (г)\t1350-851\t1"_s,
                                             u"продолжительность беременности\t>24\t0"_s,
                                             u"врожденные пороки\tостро опасные \t3"_s,
                                             u"мах избыток оснований первые 12ч\t>-7.0 ммоль/л\t0"_s,
                                             u"миним FiO2 первые 12ч\t0.91-1.00\t4"_s,
                                             u"мах FiO2 в первые 12ч\t0.41-0.80\t1"_s,
                                             u"Индекс CRIB\t\t9"_s}
                              << QStringList{u"индекс оценки по шкале CRIB равен 9 летальность до 40%"_s};
        QTest::newRow("APGAR")
            << Tab::Apgar
            << QStringList{u"Минута жизни\t1\t"_s,
                           u"ЧСС\t100/мин и более\t2"_s,
                           u"Дыхание\tМедленное, нерегул.\t1"_s,
                           u"Мышечный тонус\tСлабый\t0"_s,
                           u"Рефлексы /р-я на носовой катетер/\tЧихает, кашляет, отталкивает\t2"_s,
                           u"Цвет кожи\tАкроцианоз\t1"_s,
                           u"Сумма баллов АПГАР\t\t6"_s}
            << QStringList{
                   u"на 1-й минуте оценка по шкале АПГАР в баллах равна 6 средняя степень гипоксии"_s};
        QTest::newRow("SAPS II, a typed heart rate")
            << Tab::Saps2
            << QStringList{u"ЧСС/мин\t70-119 (введено 95 уд/мин)\t0"_s,
                           u"систолическое АД\t100-199\t0"_s,
                           u"температура тела\t<39\t0"_s,
                           u"РаО2/FiO2\tбез ИВЛ/CPAP\t0"_s,
                           u"количество лейкоцитов\t1-19.9\t0"_s,
                           u"мочевина сыворотки ммоль/л\t<10\t0"_s,
                           u"К сыворотки ммоль/л\t3-4.9\t0"_s,
                           u"Na сыворотки ммоль/л\t125-144\t0"_s,
                           u"HCO3 ммоль/л\t>=20\t0"_s,
                           u"Билирубин сыв. мкмоль/л\t<68.4\t0"_s,
                           u"Суточный диурез мл/сут\t>=1000\t0"_s,
                           u"Тип поступления\tЭкстренное хирургическое \t8"_s,
                           u"Хроническая патология\tНет\t0"_s,
                           u"Возраст\t60-69\t12"_s,
                           u"Глазго: Открывание глаз\tНа обращенную речь\t3"_s,
                           u"Глазго: Двигательная реакция\tЦеленаправленная на боль\t5"_s,
                           u"Глазго: Речь\tСпутанная\t4"_s,
                           u"Сумма по шкале Глазго (баллы SAPS II)\t12\t5"_s,
                           u"Сумма баллов SAPS II\t\t25"_s,
                           u"Госпитальная летальность, оценка по уравнению Le Gall 1993\t6,5 %\t"_s}
            << QStringList{u"Оценка в баллах по шкале SAPS-II равна 25"_s, u"Оценка по шкале Глазго 12"_s};
        QTest::newRow("Glasgow only")
            << Tab::GlasgowOnly
            << QStringList{u"Открывание глаз\tНа обращенную речь\t3"_s,
                           u"Двигательная реакция\tТоническое сгибание на боль\t3"_s,
                           u"Речь\tНепонятные слова\t3"_s, u"Сумма по шкале Глазго\t\t9"_s}
            << QStringList{u"Оценка по шкале Глазго: 9, сопор, летальность 2%"_s};
        QTest::newRow("children's Glasgow, infant")
            << Tab::ChildGlasgow
            << QStringList{u"Возраст\tмладше года\t"_s, u"Открывание глаз\tСамостоятельное\t4"_s,
                           u"Двигательная активность\tЛокализует боль\t4"_s, u"Словесный контакт\tКрики\t4"_s,
                           u"Сумма баллов\t\t12"_s}
            << QStringList{
                   u"Оценка ребенка по шкале Глазго в баллах составляет 12"_s,
                   u"Норма по возрасту (Simpson, Reilly 1982): до 6 мес - 9, 6-12 мес - 11, 1-2 года - 12, "
                   u"2-5 лет - 13, старше 5 лет - 14 баллов."_s,
                   u"Для возраста младше года норма 9 (до 6 мес) или 11 (6-12 мес): сумма не ниже нормы."_s};
    }
    void protocolOfEachTab() {
        QFETCH(Tab, tab);
        QFETCH(QStringList, table);
        QFETCH(QStringList, results);
        const auto host = Host::of(tab);
        QVERIFY(host->exposed());
        // The heart rate typed into its list, as the user types it: the protocol shows the value.
        if (tab == Tab::Saps2) {
            QComboBox *heartRate = host->list("SAPS II", 0);
            heartRate->setFocus();
            QTest::keyClicks(heartRate, u"95"_s);
            QTest::keyClick(heartRate, Qt::Key_Return);
            QCOMPARE(heartRate->currentIndex(), 2);
            QVERIFY(chooseFrom(*host, "SAPS II", {2, 0, 3, 1, 0, 1, 1, 2, 0, 2, 3, 1, 3, 2, 2, 2}, 1));
            QVERIFY(clickButton(*host, "BitBtn7"));
        } else {
            QVERIFY(calculate(*host, tab));
        }
        const QString text = copiedText(*host);
        QCOMPARE(tableLines(text), table);

        const QStringList lines = text.split(u'\n');
        const qsizetype result = lines.indexOf(u"Результат:"_s);
        QVERIFY(result > 0);
        QCOMPARE(lines.mid(result + 1, results.size()), results);
        QCOMPARE(lines.mid(result + 1 + results.size()),
                 (QStringList{QString(), u"Протокол составлен программой Sarvint 1.0.0.0"_s, QString()}));
        // The table for a word processor keeps the result's blanks, a leading one too.
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QStringList escaped;
        for (const QString &line : results)
            escaped << line.toHtmlEscaped();
        QVERIFY(html.contains(u"<p style=\"white-space:pre-wrap\">"_s + escaped.join(u"<br>"_s) + u"</p>"_s));
        // The labels' captions, exactly, line by line.
        QStringList captions;
        for (const char *name : tab == Tab::Saps2 ? QList<const char *>{"Label3", "Label5"}
                                                  : QList<const char *>{resultLabel(tab)})
            captions << host->control<ResultLabel>(name)->text().split(u'\r');
        QCOMPARE(captions, results);

        // The heading names the score, the date is today's in Russian, the time has its minutes.
        QVERIFY(lines.front().startsWith(u"Протокол расчета: "_s));
        const QDate today = QDate::currentDate();
        const QRegularExpression when(
            u"^Дата и время расчета: (\\d{1,2}) (\\S+) (\\d{4}) г\\., \\d\\d:\\d\\d$"_s);
        const auto match = when.match(lines.at(1));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(1)));
        // Around midnight the calculation may belong to yesterday.
        const QDate shown(match.captured(3).toInt(), kGenitiveMonths.indexOf(match.captured(2)) + 1,
                          match.captured(1).toInt());
        QVERIFY2(shown == today || shown == today.addDays(-1), qPrintable(lines.at(1)));
    }

    // The clipboard holds lines for a plain editor and a table for a word processor.
    // A SAPS II physiology list the user never chose counts as normal, and the record says so;
    // one chosen, even at its normal item, or typed into, is an entry. "Сброс" starts afresh.
    void untouchedSaps2ListsAreMarked() {
        const auto host = Host::of(Tab::Saps2);
        QVERIFY(host->exposed());
        QComboBox *heartRate = host->list("SAPS II", 0);
        heartRate->setFocus();
        QTest::keyClicks(heartRate, u"95"_s);
        QTest::keyClick(heartRate, Qt::Key_Return);
        QVERIFY(ui::choose(host->list("SAPS II", 1), 2)); // "100-199", its normal item, chosen
        const auto physiologyRows = [&host] {
            QVERIFY2(chooseFrom(*host, "SAPS II", {2, 1, 2, 1, 1, 1}, 11), "admission to verbal");
            QVERIFY(clickButton(*host, "BitBtn7"));
        };
        physiologyRows();
        const QString assumed = u" (не указано, принято за норму)"_s;
        QStringList lines = tableLines(copiedText(*host)).mid(0, 11);
        QCOMPARE(lines.at(0), u"ЧСС/мин	70-119 (введено 95 уд/мин)	0"_s);
        QCOMPARE(lines.at(1), u"систолическое АД	100-199	0"_s);
        QCOMPARE(lines.at(2), u"температура тела	<39"_s + assumed + u"	0"_s);
        QCOMPARE(lines.at(3), u"РаО2/FiO2	без ИВЛ/CPAP"_s + assumed + u"	0"_s);
        QCOMPARE(lines.at(10), u"Суточный диурез мл/сут	>=1000"_s + assumed + u"	0"_s);
        QCOMPARE(lines.filter(assumed).size(), 9);
        // Medical, 40-59, Glasgow 15: 6 + 7 (Le Gall 1993: 13).
        QCOMPARE(host->control<ResultLabel>("Label3")->text(),
                 u"Оценка в баллах по шкале SAPS-II равна 13"_s);
        QVERIFY(clickButton(*host, "BitBtn8"));
        physiologyRows();
        QCOMPARE(tableLines(copiedText(*host)).mid(0, 11).filter(assumed).size(), 11);
    }

    void clipboardHoldsTextAndTable() {
        const auto host = Host::of(Tab::Crib);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Crib));
        QGuiApplication::clipboard()->clear();
        host->action("ActionCopyProtocol")->trigger();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasText() && data->hasHtml());
        QVERIFY(data->text().contains(u"миним FiO2 первые 12ч\t0.91-1.00\t4\n"_s));
        const QString html = data->html();
        QVERIFY(html.contains(u"<table"_s));
        // An item's own markup characters are text, not tags.
        QVERIFY(html.contains(u"<td align=\"left\">&gt;24</td>"_s));
        QVERIFY(html.contains(u"<td align=\"right\"><b>9</b></td>"_s));
    }

    // The protocol commands are the tab's: disabled until a calculation gives a result, then
    // enabled until a reset, a question, or a changed input leaves the label behind the inputs.
    // The label's own copy stays in its menu.
    void menuFollowsCalculateAndReset_data() {
        QTest::addColumn<Tab>("tab");
        for (Tab tab : {Tab::Apache3, Tab::Crib, Tab::Apgar, Tab::Saps2, Tab::GlasgowOnly, Tab::ChildGlasgow})
            QTest::newRow(resultLabel(tab) + QByteArray(" ") + resetButton(tab)) << tab;
    }
    void menuFollowsCalculateAndReset() {
        QFETCH(Tab, tab);
        const QString disabled = u"-Копировать протокол | -Печать протокола… | -Сохранить протокол в PDF…"_s;
        const QString enabled = u"+Копировать протокол | +Печать протокола… | +Сохранить протокол в PDF…"_s;
        const auto host = Host::of(tab);
        QVERIFY(host->exposed());
        auto *label = host->control<ResultLabel>(resultLabel(tab));
        QVERIFY(label);
        // Made on first need: nothing of it at start-up.
        QVERIFY(host->page()->actions().isEmpty());
        const QStringList atStart = menuOf(label);
        QCOMPARE(protocolEntries(atStart), disabled);
        QCOMPARE(atStart.mid(0, 2), (QStringList{u"+Копировать"_s, u"+Выделить всё"_s}));

        QVERIFY(calculate(*host, tab));
        QCOMPARE(protocolEntries(menuOf(label)), enabled);
        QCOMPARE(host->page()->actions().size(), 3);
        for (QAction *action : host->page()->actions())
            QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        QVERIFY(clickButton(*host, resetButton(tab)));
        QCOMPARE(protocolEntries(menuOf(label)), disabled);
        QVERIFY(!host->action("ActionCopyProtocol")->isEnabled());
        QVERIFY(calculate(*host, tab));
        QCOMPARE(protocolEntries(menuOf(label)), enabled);
    }

    // Any change of an input after the calculation: the label's result no longer belongs to
    // what the tab shows, so neither does a protocol.
    void changedInputTurnsTheProtocolOff() {
        const auto host = Host::of(Tab::Apache3);
        QVERIFY(host->exposed());
        auto *label = host->control<ResultLabel>("Label1");
        QVERIFY(calculate(*host, Tab::Apache3));
        QVERIFY(host->action("ActionPrintProtocol")->isEnabled());
        QVERIFY(ui::choose(host->list("APACHE-III", 0), 4));
        QVERIFY(!host->action("ActionPrintProtocol")->isEnabled());
        QVERIFY(clickButton(*host, "BitBtn1"));
        QVERIFY(host->action("ActionPrintProtocol")->isEnabled());
        QVERIFY(copiedText(*host).contains(u"Пульс\t100-109\t1\n"_s));
        // A diagnosis of the other list.
        QVERIFY(clickButton(*host, "RadioButton2"));
        QCOMPARE(protocolEntries(menuOf(label)).count(u'+'), 0);
    }

    // The shortcut works wherever the focus is on the tab.
    void shortcutCopiesFromAnyControlOfTheTab() {
        const auto host = Host::of(Tab::Crib);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Crib));
        QComboBox *list = host->list("CRIB", 3);
        list->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"Протокол расчета: CRIB\n"_s));
        QCOMPARE(list->currentIndex(), 0);
    }

    // Printing goes through the system's dialog; cancelling it prints nothing and keeps the tab.
    // On Windows with no printer, the program says so and offers the PDF instead; declined,
    // nothing happens.
    void printAsksTheSystemDialog() {
#ifdef Q_OS_WIN
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("Windows asks its own print dialog, not a Qt widget that the test could answer");
        const auto host = Host::of(Tab::Apgar);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Apgar));
        QString text;
        QStringList buttons;
        answering<QMessageBox>(
            [&text, &buttons](QMessageBox *box) {
                text = box->text();
                for (QAbstractButton *button : box->buttons())
                    buttons << button->text();
                box->reject();
            },
            [&host] { host->action("ActionPrintProtocol")->trigger(); });
        QCOMPARE(text, u"Принтер не установлен: протокол нельзя напечатать.\nСохранить его в PDF?"_s);
        QVERIFY2(buttons.contains(u"Сохранить в PDF…"_s) && buttons.size() == 2, qPrintable(buttons.join(u'|')));
        QVERIFY(host->action("ActionPrintProtocol")->isEnabled());
#else
        const auto host = Host::of(Tab::Apgar);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Apgar));
        QVERIFY(host->window()->findChildren<QPrintDialog *>().isEmpty());
        bool asked = false;
        answering<QPrintDialog>(
            [&asked](QPrintDialog *dialog) {
                asked = true;
                dialog->reject();
            },
            [&host] { host->action("ActionPrintProtocol")->trigger(); });
        QVERIFY(asked);
        QVERIFY(host->action("ActionPrintProtocol")->isEnabled());
#endif
    }

    // The longest protocol on one A4 page, every row read back from the PDF.
    void pdfHoldsEveryRowOnOneA4Page() {
        const auto host = Host::of(Tab::Apache3);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Apache3));
        const QString text = copiedText(*host);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"протокол.pdf"_s);
        answering<QFileDialog>(
            [path](QFileDialog *dialog) {
                typeFileName(dialog, path);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
            },
            [&host] { host->action("ActionSaveProtocolPdf")->trigger(); });
        QVERIFY(QFile::exists(path));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"протокол.pdf"_s});

        // Words as the page sets them: a long cell may wrap.
        const auto words = [](QString all) { return all.simplified(); };
        const auto holdsEveryCell = [&text](const QString &page, const auto &as) {
            for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
                for (const QString &cell : line.split(u'\t', Qt::SkipEmptyParts))
                    QVERIFY2(page.contains(as(cell)), qPrintable(cell));
        };
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const PdfText read = readPdf(written.readAll());
        QCOMPARE(read.pages, 1);
        QCOMPARE(read.pageSizes.size(), 1);
        // A4, 210 x 297 mm, in points.
        QVERIFY2(qAbs(read.pageSizes[0].width() - 595.28) < 0.5 &&
                     qAbs(read.pageSizes[0].height() - 841.89) < 0.5,
                 qPrintable(u"%1 x %2"_s.arg(read.pageSizes[0].width()).arg(read.pageSizes[0].height())));
        // Each text item is one line of a cell, and a cell may wrap inside a word: the characters
        // in their order, without the blanks.
        // (Newer Qt writes the printed page's no-break spaces as such.)
        const auto bare = [](QString all) { return all.remove(QRegularExpression(u"[\\s\\x{a0}]"_s)); };
        holdsEveryCell(bare(read.text), bare);
        if (QTest::currentTestFailed()) return;

        // Where poppler-utils are installed, as they read it.
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
#ifdef Q_OS_UNIX
        QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(), "poppler-utils is not installed");
#else
        // Windows has no poppler-utils (under Wine a Unix one would start without a usable
        // process handle): the test's own reading above is the check there.
        return;
#endif
        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished());
        const QString facts = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(facts.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(facts));
        QVERIFY2(facts.contains(u"(A4)"_s), qPrintable(facts));

        QProcess reader;
        reader.start(pdftotext, {u"-raw"_s, path, u"-"_s});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.exitCode(), 0);
        holdsEveryCell(words(QString::fromUtf8(reader.readAllStandardOutput())), words);
    }

    // A folder that cannot be written: a clear message, and no file, whole or half.
    void unwritableFolderGivesTheMessage() {
        const auto host = Host::of(Tab::GlasgowOnly);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::GlasgowOnly));
        host->window()->setWindowTitle(u"объективизация состояния больного."_s);

        // A regular file stands where the folder should be: no one can write under it.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString notAFolder = folder.filePath(u"файл"_s);
        {
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto *actions = host->page()->findChild<ProtocolActions *>();
        QVERIFY(actions && actions->sheet());
        const QString failure = protocol::writePdf(*actions->sheet(), notAFolder + u"/протокол.pdf"_s);
        QCOMPARE(failure, u"Протокол не сохранен.\nНа месте папки\n"_s +
                              QDir::toNativeSeparators(notAFolder) + u"\nстоит файл."_s);
        QVERIFY(!QFile::exists(notAFolder + u"/протокол.pdf"_s));

        // Through the file dialog: the folder typed there is gone when the file is written, and a
        // regular file stands in its place (permissions would not stop a test run as root). The
        // path is typed whole, so that the dialog, which lives on, never watches that folder
        // (Windows keeps a watched folder from being removed).
        const QString chosen = folder.filePath(u"папка"_s);
        QVERIFY(QDir(folder.path()).mkdir(u"папка"_s));
        const QString target = chosen + u"/протокол.pdf"_s;
        QStringList messages;
        QStringList offeredAgain;
        int dialogs = 0;
        answering<QFileDialog>(
            [target, chosen, &offeredAgain, &dialogs](QFileDialog *dialog) {
                if (++dialogs > 1) { // the dialog again after the warning
                    offeredAgain << dialog->directory().absolutePath() + u'/' +
                                        dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text();
                    dialog->reject();
                    return;
                }
                dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(target);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog checks the name first
                if (!dialog->isVisible() && QDir(chosen).removeRecursively()) {
                    QFile file(chosen);
                    if (!file.open(QIODevice::WriteOnly)) qWarning("cannot stand a file for the folder");
                }
            },
            [&host, &messages] {
                messages = answeringBoxes([&host] { host->action("ActionSaveProtocolPdf")->trigger(); });
            });
        QCOMPARE(messages.size(), 1);
        // A warning under the program's window title, then the file dialog again, at the name
        // that failed, for another folder.
        const QString cause =
            QFileInfo(chosen).isFile()
                ? u"На месте папки\n"_s + QDir::toNativeSeparators(chosen) + u"\nстоит файл."_s
                : u"Папка\n"_s + QDir::toNativeSeparators(chosen) + u"\nне найдена."_s;
        QCOMPARE(messages.front(),
                 u"warning | "_s + host->window()->windowTitle() + u" | Протокол не сохранен.\n"_s + cause);
        // (The folder is gone: the dialog opens where it stood.)
        QCOMPARE(offeredAgain.size(), 1);
        QCOMPARE(QFileInfo(offeredAgain.front()).fileName(), u"протокол.pdf"_s);
        const QStringList left =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
#ifdef Q_OS_WIN
        // Windows removes a folder that the file dialog still watches only when the dialog lets it
        // go, and no file takes its name before: there the folder is simply gone.
        QVERIFY(!QFileInfo::exists(chosen) || QFileInfo(chosen).isFile());
        QCOMPARE(left,
                 QFileInfo::exists(chosen) ? (QStringList{u"папка"_s, u"файл"_s}) : QStringList{u"файл"_s});
#else
        QVERIFY(QFileInfo(chosen).isFile());
        QCOMPARE(left, (QStringList{u"папка"_s, u"файл"_s}));
#endif
    }

    // "Сохранить протокол в PDF…" has Ctrl+S, and the label's menu names every command's keys;
    // the keys work from any control of the tab.
    void menuNamesTheKeysAndCtrlSSaves() {
        const auto host = Host::of(Tab::Saps2);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Saps2));
        auto *label = host->control<ResultLabel>("Label3");
        QContextMenuEvent event(QContextMenuEvent::Keyboard, label->rect().center(),
                                label->mapToGlobal(label->rect().center()));
        // Opened from the keyboard, the menu is named to a screen reader as it opens.
        QAccessible::setActive(true);
        QApplication::sendEvent(label, &event);
        const QString told = shownAnnouncement(host->window());
        QAccessible::setActive(false);
        QCOMPARE(told, u"Меню результата"_s);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->accessibleName(), told);
        QStringList keys;
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(shown);
        for (int i = 0; i < shown->childCount(); ++i) {
            QAccessibleInterface *entry = shown->child(i);
            const QAction *action = menu->actions().value(i);
            QVERIFY(action);
            if (action->text().contains(u"протокол"_s) && action->isShortcutVisibleInContextMenu())
                keys << entry->text(QAccessible::Name) + u" = "_s + entry->text(QAccessible::Accelerator);
        }
        menu->close();
        QCOMPARE(keys, (QStringList{u"Копировать протокол = Ctrl+Shift+C"_s, u"Печать протокола… = Ctrl+P"_s,
                                    u"Сохранить протокол в PDF… = Ctrl+S"_s}));

        QComboBox *list = host->list("SAPS II", 5);
        list->setFocus();
        bool asked = false;
        answering<QFileDialog>(
            [&asked](QFileDialog *dialog) {
                asked = true;
                dialog->reject();
            },
            [list] { QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier); });
        QVERIFY(asked);
        QCOMPARE(list->currentIndex(), 0);
    }

    // The file dialog offers the dated name without a colon, first in the documents folder and
    // then in the folder the last protocol went to in this run.
    void saveDialogOpensInTheFolderLastUsed() {
        const auto host = Host::of(Tab::Crib);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Crib));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"первый.pdf"_s);
        QStringList offered;
        const auto save = [&host, &offered](const QString &to) {
            answering<QFileDialog>(
                [to, &offered](QFileDialog *dialog) {
                    offered << dialog->directory().absolutePath() + u'/' +
                                   dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text();
                    if (to.isEmpty()) {
                        dialog->reject();
                        return;
                    }
                    typeFileName(dialog, to);
                    static_cast<QDialog *>(dialog)->accept();
                },
                [&host] { host->action("ActionSaveProtocolPdf")->trigger(); });
        };
        // Nothing on the screen says the file was written: a screen reader is told, with its name.
        QAccessible::setActive(true);
        save(path);
        const QString told = shownAnnouncement(host->window());
        QAccessible::setActive(false);
        QVERIFY(QFile::exists(path));
        QCOMPARE(told, u"Протокол сохранен: первый.pdf"_s);
        save({});
        QCOMPARE(offered.size(), 2);
        const QString dated = u"Протокол CRIB "_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s);
#ifdef Q_OS_WIN
        // Windows names the Documents folder itself, the shell's known folder, not through HOME.
        const QString documents =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
#else
        const QString documents = QDir(home_.filePath(u"Documents"_s)).absolutePath();
#endif
        QVERIFY2(offered[0].startsWith(documents + u'/' + dated) && offered[0].endsWith(u".pdf"_s),
                 qPrintable(offered[0]));
        QVERIFY2(offered[1].startsWith(QDir(folder.path()).absolutePath() + u'/' + dated),
                 qPrintable(offered[1]));
        QVERIFY(!QFileInfo(offered[1]).fileName().contains(u':'));
    }

    // Printing to a file, the print dialog offers the same dated name as the PDF command, without
    // a colon. Qt's dialog fills the name in on X11 only: run there by CTest under Xvfb.
    void printDialogOffersTheDatedFileName() {
        if (QGuiApplication::platformName() != u"xcb"_s) QSKIP("the print dialog names a file on X11 only");
        const auto host = Host::of(Tab::Apgar);
        QVERIFY(host->exposed());
        QVERIFY(calculate(*host, Tab::Apgar));
        QString offered;
        answering<QPrintDialog>(
            [&offered](QPrintDialog *dialog) {
                if (auto *name = dialog->findChild<QLineEdit *>(u"filename"_s)) offered = name->text();
                dialog->reject();
            },
            [&host] { host->action("ActionPrintProtocol")->trigger(); });
        const QString name = QFileInfo(offered).fileName();
        QVERIFY2(name.startsWith(u"Протокол АПГАР "_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s)) &&
                     name.endsWith(u".pdf"_s),
                 qPrintable(offered));
        QVERIFY(!name.contains(u':'));
    }

    // On a page too narrow for a value, the value wraps, but never inside a unit or between a
    // number and its unit.
    void unitsStayWholeOnThePrintedPage() {
        ProtocolSheet sheet;
        sheet.score = u"SAPS II"_s;
        sheet.when = QDateTime(QDate(2026, 12, 22), QTime(10, 15));
        const QStringList units = {u"мм рт. ст."_s, u"уд/мин"_s, u"ммоль/л"_s, u"мг/дл"_s};
        for (const QString &unit : units)
            sheet.lines.push_back({u"Показатель"_s,
                                   u"<=39 (введено 45 и 130 %1, затем 12,5 %1 и 7 %1)"_s.arg(unit), u"5"_s,
                                   false});
        sheet.results = {u"Оценка в баллах по шкале SAPS-II равна 40"_s};
        const auto doc = protocol::document(sheet);
        doc->setTextWidth(260);
        QVERIFY(doc->size().height() > 0); // laid out
        int wrapped = 0, checked = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            if (!text.startsWith(u"<=39"_s)) continue;
            const QTextLayout *layout = block.layout();
            wrapped += layout->lineCount() > 1 ? 1 : 0;
            static const QRegularExpression withUnit(
                u"\\d[ \\x{a0}](мм[ \\x{a0}]рт\\.[ \\x{a0}]ст\\.|уд/\\x{2060}?мин|ммоль/\\x{2060}?л|мг/\\x{2060}?дл)"_s);
            for (auto it = withUnit.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const int first = layout->lineForTextPosition(int(match.capturedStart())).lineNumber();
                const int last = layout->lineForTextPosition(int(match.capturedEnd()) - 1).lineNumber();
                QVERIFY2(first == last, qPrintable(text + u" at "_s + match.captured()));
                ++checked;
            }
        }
        QCOMPARE(checked, 3 * units.size());
        QVERIFY2(wrapped == units.size(), "the values did not wrap");
        // The copy keeps plain blanks, as any editor searches them; so does the PDF's text.
        QVERIFY(protocol::plainText(sheet).contains(u"130 мм рт. ст."_s));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"протокол.pdf"_s);
        QVERIFY(protocol::writePdf(sheet, path).isEmpty());
#ifdef Q_OS_UNIX
        QProcess reader;
        reader.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-raw"_s, path, u"-"_s});
        QVERIFY(reader.waitForFinished());
        const QString page = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        for (const QString &unit : units)
            QVERIFY2(page.contains(u"130 "_s + unit), qPrintable(page));
#else
        // Windows has no poppler-utils: the test's own reading of the page, which gives the glyphs
        // in their order but not the blanks between them.
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const auto bare = [](QString all) {
            return all.remove(QRegularExpression(u"[\\s\\x{a0}\\x{2060}]"_s));
        };
        const QString page = bare(readPdf(written.readAll()).text);
        for (const QString &unit : units)
            QVERIFY2(page.contains(bare(u"130 "_s + unit)), qUtf8Printable(page));
#endif
    }

    // A result left behind by a changed input keeps its text, readable but not in the result's
    // colour, and says that it is out of date, until the next "Расчет"; "Сброс" shows its caption
    // in the label's own colour again.
    void changedInputShowsTheResultOutdated_data() {
        QTest::addColumn<Tab>("tab");
        for (Tab tab : {Tab::Apache3, Tab::Crib, Tab::Apgar, Tab::Saps2, Tab::GlasgowOnly, Tab::ChildGlasgow})
            QTest::newRow(resultLabel(tab)) << tab;
    }
    void changedInputShowsTheResultOutdated() {
        QFETCH(Tab, tab);
        const auto host = Host::of(tab);
        QVERIFY(host->exposed());
        auto *label = host->control<ResultLabel>(resultLabel(tab));
        // Another item of one input, a different one each time.
        const auto changeAnInput = [&host, tab](int step) {
            switch (tab) {
            case Tab::Apache3:
                return ui::choose(host->list("APACHE-III", 0), 3 + step);
            case Tab::Crib:
                return ui::choose(host->list("CRIB", 0), 2 * step - 2);
            case Tab::Apgar:
                return ui::choose(host->list("АПГАР", 0), step);
            case Tab::Saps2:
                return ui::choose(host->list("SAPS II", 0), step - 1);
            case Tab::GlasgowOnly:
                return ui::choose(host->list("шкала Глазго", 0), 2 * step - 1);
            case Tab::ChildGlasgow:
                return clickItem(*host, "RadioGroup1", step);
            }
            return false;
        };
        QVERIFY(calculate(*host, tab));
        const QString result = label->text();
        QVERIFY(changeAnInput(1));
        QVERIFY(!label->hasFocus());
        const pixels::Ink outdated = inkOf(label);
        QVERIFY2(outdated.contrast >= 4.5 && !pixels::near(outdated.text, QColor(0, 0, 128), 16),
                 qPrintable(outdated.text.name()));
        QCOMPARE(label->accessibleDescription(), ResultLabel::outdatedNote());
        QCOMPARE(label->text(), result);
        // "Расчет" makes it current again.
        QVERIFY(clickButton(*host, tab == Tab::Apache3       ? "BitBtn1"
                                   : tab == Tab::Crib        ? "BitBtn3"
                                   : tab == Tab::Apgar       ? "BitBtn5"
                                   : tab == Tab::Saps2       ? "BitBtn7"
                                   : tab == Tab::GlasgowOnly ? "BitBtn9"
                                                             : "BitBtn11"));
        host->window()->setFocus();
        QCOMPARE(inkOf(label).text, QColor(0, 0, 128));
        // "Сброс" after another change shows the caption as current.
        QVERIFY(changeAnInput(2));
        QVERIFY(label->isOutdated());
        QVERIFY(clickButton(*host, resetButton(tab)));
        QVERIFY(!label->isOutdated());
        host->window()->setFocus();
        QCOMPARE(inkOf(label).text, QColor(0, 0, 128));
    }
};

QTEST_MAIN(ProtocolPageTest)
#include "test_protocol_page.moc"
