// The program in English: one calculation a score and its protocol, Qt's own texts, and the
// translation file itself (complete, one English text for each Russian one, no Cyrillic), and
// the Russian forms of the counted texts.
#include "app/about_window.h"
#include "app/help_document.h"
#include "app/startup.h"
#include "pages/language.h"
#include "pages/protocol_actions.h"
#include "pages/score_page.h"
#include "pages/tabs.h"
#include "scores/registry.h"
#include "support/app/program.h"
#include "support/user_actions.h"
#include "widgets/form_looks.h"
#include "widgets/protocol_sheet.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

bool hasCyrillic(const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x52f; });
}

// The messages of a translation file: "context | source | comment" to the translation's forms
// (one where the message is not counted), with an unfinished or obsolete message's type.
struct Catalogue {
    QHash<QString, QStringList> forms;
    QHash<QString, bool> counted;
    QStringList unfinished;
};
Catalogue catalogue(const QString &path) {
    Catalogue read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return read;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    bool counted = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            counted = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
            comment.clear();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString key = context + u" | "_s + source + u" | "_s + comment;
            if (!xml.attributes().value(QLatin1StringView("type")).isEmpty()) read.unfinished << key;
            read.counted.insert(key, counted);
            QStringList &forms = read.forms[key];
            if (!counted) forms << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            read.forms[context + u" | "_s + source + u" | "_s + comment] << xml.readElementText();
        }
    }
    if (xml.hasError()) read.unfinished << xml.errorString();
    return read;
}

// The page of a score, with its controls.
struct ScoreOnTab {
    ScorePage *page = nullptr;
    ScorePage::Controls controls;
};

ScoreOnTab showScore(const MainWindow *window, std::string_view name) {
    const registry::Score *score = registry::score(name);
    QTabWidget *tabs = ui::tabsOf(window);
    tabs->setCurrentIndex(int(score->tab));
    auto *page = qobject_cast<ScorePage *>(tabs->widget(int(score->tab)));
    const ScorePage::Controls controls = page->controls(name);
    if (controls.mode) controls.mode->click();
    return {page, controls};
}

// Every list of the score at the item given (past the end: the last), the radio groups at their
// first, a diagnosis chosen; then "Расчет". The messages it raised.
QStringList calculate(const ScoreOnTab &shown, int item) {
    for (QWidget *input : shown.controls.inputs) {
        if (auto *list = qobject_cast<QComboBox *>(input))
            list->setCurrentIndex(std::min(item, list->count() - 1));
        else if (auto *group = qobject_cast<RadioGroup *>(input); group && group->isEnabled())
            QTest::mouseClick(group->buttons().front(), Qt::LeftButton);
    }
    for (auto *list : shown.page->findChildren<QListWidget *>())
        if (list->isVisible()) list->setCurrentRow(1);
    return ui::click(shown.controls.calculate);
}

QStringList resultTexts(const ScoreOnTab &shown) {
    QStringList texts;
    for (const ResultLabel *label : shown.controls.results)
        texts << label->text();
    return texts;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { pages::useLanguage(pages::Language::russian); }

    void languageFollowsTheDesktopAndTheOption_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        QTest::newRow("LANGUAGE first") << u"en_GB:ru"_s << u"ru_RU.UTF-8"_s << u"ru_RU.UTF-8"_s << true;
        QTest::newRow("LANGUAGE Russian") << u"ru"_s << u"en_US.UTF-8"_s << QString() << false;
        QTest::newRow("LC_ALL") << QString() << u"en_US.UTF-8"_s << u"ru_RU.UTF-8"_s << true;
        QTest::newRow("LANG") << QString() << QString() << u"en_AU.UTF-8"_s << true;
        QTest::newRow("C") << QString() << u"C.UTF-8"_s << u"en_US.UTF-8"_s << false;
        QTest::newRow("POSIX") << QString() << QString() << u"POSIX"_s << false;
        QTest::newRow("nothing") << QString() << QString() << QString() << false;
        QTest::newRow("C with a codeset") << QString() << QString() << u"C.UTF-8"_s << false;
        QTest::newRow("Russian locale") << QString() << QString() << u"ru_RU.UTF-8"_s << false;
        // Another language's desktop reads English; LANGUAGE's first language the program has.
        QTest::newRow("German desktop") << QString() << QString() << u"de_DE.UTF-8"_s << true;
        QTest::newRow("French desktop") << QString() << u"fr_FR.UTF-8"_s << QString() << true;
        QTest::newRow("Esperanto") << QString() << u"eo"_s << QString() << true;
        QTest::newRow("LANGUAGE de:en") << u"de:en"_s << u"de_DE.UTF-8"_s << QString() << true;
        QTest::newRow("LANGUAGE de:ru:en") << u"de:ru:en"_s << u"de_DE.UTF-8"_s << QString() << false;
        QTest::newRow("LANGUAGE de alone, Russian locale")
            << u"de"_s << QString() << u"ru_RU.UTF-8"_s << false;
        QTest::newRow("LANGUAGE fr alone, no locale") << u"fr"_s << QString() << QString() << true;
        QTest::newRow("LANGUAGE empty entries") << u":en_US:"_s << u"ru_RU.UTF-8"_s << QString() << true;
        QTest::newRow("not a language prefix") << u"eng"_s << u"russian"_s << u"ru_RU.UTF-8"_s << true;
    }
    void languageFollowsTheDesktopAndTheOption() {
#ifdef Q_OS_WIN
        QSKIP("Windows has no LANGUAGE or LC_*: its display language decides (displayLanguageDecides)");
#endif
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        const QByteArray saved[] = {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                                    qgetenv("LANG")};
        qputenv("LANGUAGE", language.toUtf8());
        qputenv("LC_ALL", lcAll.toUtf8());
        qputenv("LC_MESSAGES", QByteArray());
        qputenv("LANG", lang.toUtf8());
        const pages::Language desktop = pages::desktopLanguage();
        QCOMPARE(desktop, english ? pages::Language::english : pages::Language::russian);
        // The command line wins either way; nothing else is a language.
        const auto other = english ? u"ru"_s : u"en"_s;
        auto window = startUp(other);
        QCOMPARE(pages::language(), english ? pages::Language::russian : pages::Language::english);
        window = startUp();
        QCOMPARE(pages::language(), desktop);
        QCOMPARE(pages::languageNamed(u"de"), std::nullopt);
        qputenv("LANGUAGE", saved[0]);
        qputenv("LC_ALL", saved[1]);
        qputenv("LC_MESSAGES", saved[2]);
        qputenv("LANG", saved[3]);
    }

    // On Windows the display language decides, and the command line wins over it.
    void displayLanguageDecides() {
#ifndef Q_OS_WIN
        QSKIP("Linux reads the environment instead (languageFollowsTheDesktopAndTheOption)");
#else
        const QStringList languages = QLocale::system().uiLanguages();
        QVERIFY(!languages.isEmpty());
        // The first display language the program has; another language reads English.
        const auto own = std::find_if(languages.begin(), languages.end(), [](const QString &name) {
            return name.startsWith(u"en"_s, Qt::CaseInsensitive) ||
                   name.startsWith(u"ru"_s, Qt::CaseInsensitive);
        });
        const bool english = own == languages.end() || own->startsWith(u"en"_s, Qt::CaseInsensitive);
        const pages::Language desktop = english ? pages::Language::english : pages::Language::russian;
        QCOMPARE(pages::desktopLanguage(), desktop);
        auto window = startUp(english ? u"ru"_s : u"en"_s);
        QCOMPARE(pages::language(), english ? pages::Language::russian : pages::Language::english);
        window = startUp();
        QCOMPARE(pages::language(), desktop);
#endif
    }

    // The frame, the tabs and Qt's own texts speak English; back in Russian they are as before.
    void frameAndQtTexts() {
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Severity of the patient's condition"_s);
        // Every tab of the list of tabs, in English; the form's own four as they always were.
        QStringList tabs, listed;
        for (int i = 0; i < ui::tabsOf(window.get())->count(); ++i)
            tabs << ui::tabsOf(window.get())->tabText(i);
        for (const pages::Tab &tab : pages::tabs())
            listed << tab.caption;
        QCOMPARE(tabs, listed);
        QCOMPARE(tabs.mid(0, 4), (QStringList{u"APACHE III"_s, u"CRIB and Apgar"_s, u"SAPS II and Glasgow"_s,
                                             u" Paediatric Glasgow"_s}));
        for (const QString &caption : std::as_const(tabs))
            QVERIFY2(!hasCyrillic(caption), qPrintable(caption));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"OK"_s);
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), u"&Copy"_s);
        window = ui::shownMainWindow(u"ru"_s);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"объективизация состояния больного."_s);
        QCOMPARE(ui::tabsOf(window.get())->tabText(0), u"система APACHE-III"_s);
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), u"&Копировать"_s);
    }

    // Every text has its English, none with a Cyrillic letter; and within the contexts one score's
    // texts are translated in (its own, then the shared units and names), a Russian text has one
    // English text. Other scores may translate the same Russian otherwise.
    void translationIsComplete() {
        QFile file(QStringLiteral(SARVINT_TS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context, source, english;
        QHash<QString, QHash<QString, QString>> byContext; // context: Russian to English
        QStringList faults;
        int messages = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"translation") {
                const QString type = xml.attributes().value(QLatin1StringView("type")).toString();
                if (!type.isEmpty()) faults << context + u": "_s + type + u": "_s + source;
                english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                ++messages;
                if (english.trimmed().isEmpty()) faults << context + u": empty: "_s + source;
                if (hasCyrillic(english)) faults << context + u": Cyrillic: "_s + english;
                byContext[context].insert(source, english);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const registry::Score &score : registry::kScores) {
            QStringList contexts;
            for (const char *own : score.contexts)
                contexts << QString::fromLatin1(own);
            contexts << u"scale"_s << u"registry"_s;
            QHash<QString, QString> seen;
            for (const QString &in : contexts)
                for (auto [russian, text] : byContext.value(in).asKeyValueRange()) {
                    const auto known = seen.constFind(russian);
                    if (known != seen.cend() && *known != text)
                        faults << looks::text(score.name) + u": two English texts for "_s + russian +
                                      u": "_s + *known + u", "_s + text;
                    seen.insert(russian, text);
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(messages > 400);
    }

    // Every counted text has English's two forms and, in the Russian catalogue, Russian's three
    // (one, few, many); the Russian catalogue holds nothing else.
    void countedTextsHaveTheirForms() {
        const Catalogue english = catalogue(QStringLiteral(SARVINT_TS_FILE));
        const Catalogue russian = catalogue(QStringLiteral(SARVINT_RU_TS_FILE));
        QVERIFY(!english.forms.isEmpty());
        QVERIFY(!russian.forms.isEmpty());
        QVERIFY2(russian.unfinished.isEmpty(), qPrintable(russian.unfinished.join(u'\n')));
        QStringList faults;
        int counted = 0;
        for (auto [key, forms] : english.forms.asKeyValueRange()) {
            if (!english.counted.value(key)) continue;
            ++counted;
            if (forms.size() != 2) faults << u"English forms: "_s + key;
            const QStringList ru = russian.forms.value(key);
            if (ru.size() != 3 || ru.contains(QString()) ||
                !std::all_of(ru.cbegin(), ru.cend(), [](const QString &form) { return hasCyrillic(form); }))
                faults << u"Russian forms: "_s + key + u": "_s + ru.join(u", "_s);
        }
        for (auto [key, isCounted] : russian.counted.asKeyValueRange())
            if (!isCounted || !english.counted.value(key)) faults << u"not a counted text: "_s + key;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(counted, russian.forms.size());
    }

    // The same Russian text reads as each score's own English: Apgar's heart rate and breathing
    // are "Absent" (Apgar 1953), Glasgow's eye opening "None" (Teasdale and Jennett 1974), on the
    // tab and in the score report alike.
    void eachScoreItsOwnEnglish() {
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab apgar = showScore(window.get(), "АПГАР");
        auto *heartRate = qobject_cast<QComboBox *>(apgar.controls.inputs.value(0));
        QVERIFY(heartRate);
        QCOMPARE(heartRate->itemText(1), u"Absent"_s);
        QCOMPARE(calculate(apgar, 1), QStringList{});
        const auto *protocol = apgar.page->findChild<ProtocolActions *>();
        QVERIFY(protocol && protocol->sheet());
        const QStringList lines = protocol::plainText(*protocol->sheet()).split(u'\n');
        QVERIFY2(lines.contains(u"Heart rate\tAbsent\t0"_s), qPrintable(lines.join(u" | ")));
        const ScoreOnTab glasgow = showScore(window.get(), "шкала Глазго");
        auto *eye = qobject_cast<QComboBox *>(glasgow.controls.inputs.value(0));
        QVERIFY(eye);
        QCOMPARE(eye->itemText(eye->count() - 1), u"None"_s);
    }

    // In English the help command offers the English manual first, the Russian one where it is
    // missing; in Russian never the English one. With no manual, its message is English.
    void helpOffersTheManualOfTheLanguage() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir program(folder.path());
        const auto write = [&program](const char *name) {
            QFile file(program.filePath(QString::fromLatin1(name)));
            return file.open(QIODevice::WriteOnly);
        };
        const QString english = program.filePath(QString::fromLatin1(help::kEnglishManualFileName));
        const QString russian = program.filePath(QString::fromLatin1(help::kManualFileName));
        QVERIFY(write(help::kManualFileName));
        pages::useLanguage(pages::Language::english);
        QCOMPARE(help::documents(folder.path(), folder.path()), QStringList{russian});
        QVERIFY(write(help::kEnglishManualFileName));
        QCOMPARE(help::documents(folder.path(), folder.path()), (QStringList{english, russian}));
        pages::useLanguage(pages::Language::russian);
        QCOMPARE(help::documents(folder.path(), folder.path()), QStringList{russian});

        ui::StandInShell shell;
        const ui::InProgramFolder empty(QDir(folder.path()).filePath(QStringLiteral("nothing")));
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        QCOMPARE(ui::click(ui::control<QWidget>(window.get(), "SpeedButton3")),
                 QStringList{u"the help file is missing!\nCheck that it is in the program's folder!"_s});
    }

    // The Windows installer's terms are the about window's, in each language, with the web address.
    void installerTermsAreTheAboutWindows_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }
    void installerTermsAreTheAboutWindows() {
        QFETCH(bool, english);
        QFile file(QStringLiteral(SARVINT_TERMS_DIR "/terms-%1.txt.in").arg(english ? u"en"_s : u"ru"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xef\xbb\xbf")); // so that the installer reads it as UTF-8
        QString terms = QString::fromUtf8(bytes.mid(3));
        terms.replace(u"@SARVINT_WEB_ADDRESS@"_s, AboutWindow::webAddress());
        pages::useLanguage(english ? pages::Language::english : pages::Language::russian);
        const QString about = AboutWindow::aboutText() + AboutWindow::webAddress() + u'\n';
        pages::useLanguage(pages::Language::russian);
        QCOMPARE(terms, about);
    }

    // The tips of typed values in English: units, plural points, years and completed weeks, a
    // second unit and a refusal.
    void typedValueTips_data() {
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("pulse") << u"APACHE-III"_s << 0 << u"123"_s << u"123 /min → 120-139: 7 points"_s;
        QTest::newRow("one point") << u"APACHE-III"_s << 0 << u"105"_s << u"105 /min → 100-109: 1 point"_s;
        QTest::newRow("worse of two")
            << u"APACHE-III"_s << 0 << u"45 130"_s
            << u"45 and 130 /min → 120-139: 7 points (the worse of two; 45 → 40-49: 5 points)"_s;
        QTest::newRow("pH pair") << u"APACHE-III"_s << 16 << u"7.3"_s
                                 << u"7.3 → 7.30-7.34 (points by the pH and pCO2 pair)"_s;
        QTest::newRow("impossible") << u"APACHE-III"_s << 0 << u"999"_s << u"999 /min: impossible value"_s;
        QTest::newRow("not a number")
            << u"APACHE-III"_s << 0 << u"1/2/3"_s
            << u"1/2/3 /min: not a number: type a number, or two with a space or dash"_s;
        QTest::newRow("age") << u"SAPS II"_s << 13 << u"41"_s << u"41 years → 40-59: 7 points"_s;
        QTest::newRow("one year") << u"SAPS II"_s << 13 << u"1"_s << u"1 year → <40: 0 points"_s;
        QTest::newRow("weeks") << u"CRIB"_s << 1 << u"24+4"_s
                               << u"24+4 wk = 24 completed weeks → <=24: 1 point"_s;
        QTest::newRow("21 weeks") << u"CRIB"_s << 1 << u"21.5"_s
                                  << u"21.5 wk = 21 completed weeks → <=24: 1 point"_s;
    }
    void typedValueTips() {
        QFETCH(QString, score);
        QFETCH(int, input);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab shown = showScore(window.get(), score.toStdString());
        auto *list = qobject_cast<QComboBox *>(shown.controls.inputs.value(input));
        QVERIFY(list);
        list->setFocus();
        for (const QChar c : typed)
            QTest::keyClick(list, c.toLatin1());
        const auto *label = list->findChild<QLabel *>(QStringLiteral("ValueTip"));
        QVERIFY(label);
        QCOMPARE(label->text(), tip);
    }

    // The English manual names every list as the English tab does.
    void manualNamesEveryList() {
        QFile file(QStringLiteral(SARVINT_MANUAL_EN));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString manual = QString::fromUtf8(file.readAll());
        pages::useLanguage(pages::Language::english);
        QStringList missing;
        for (const registry::Score &score : registry::kScores)
            for (const registry::ScoreList &entry : score.lists) {
                const QString caption = pages::coreText(entry.list->caption).toHtmlEscaped();
                if (!manual.contains(u'>' + caption + u'<')) missing << caption;
            }
        pages::useLanguage(pages::Language::russian);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }

    void oneCalculationAScore_data() {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("question"); // of the first list, while nothing is chosen
        QTest::addColumn<QStringList>("results");
        QTest::newRow("APACHE III")
            << u"APACHE-III"_s << u"Heart rate?"_s
            << QStringList{
                   u"APACHE III score\r Total: 151 points; weighted score: 167.61 (diagnostic weight ×1.11)\r"
                   " in-hospital mortality: up to 100%\r expected ICU stay:  no estimate (above the"
                   " model's range)"_s};
        QTest::newRow("CRIB") << u"CRIB"_s << QString()
                              << QStringList{u"CRIB score: 7 (mortality up to 40%)"_s};
        QTest::newRow("Apgar") << u"АПГАР"_s << u"Heart rate?"_s
                               << QStringList{u"Apgar score at 1 minute: 0, low (0-3)"_s};
        QTest::newRow("SAPS II") << u"SAPS II"_s << u"type of admission?"_s
                                 << QStringList{u"SAPS II score: 36"_s, u"Glasgow Coma Scale: 15"_s};
        QTest::newRow("Glasgow") << u"шкала Глазго"_s << u"eye opening?"_s
                                 << QStringList{u"Glasgow Coma Scale: 15, alert"_s};
        QTest::newRow("children's Glasgow")
            << u"шкала Глазго для детей"_s << QString()
            << QStringList{
                   u"Paediatric Glasgow score: 14\rNormal by age (Simpson and Reilly 1982): under 6 months: "
                   u"9, 6-12 months: 11, 1-2 years: 12, 2-5 years: 13, over 5 years: 14.\rNormal for age "
                   u"over 5 years: 14; the total is not below normal."_s};
    }
    // Every list at its first item (its title where it has one), then at its second: the
    // question and the result in English.
    void oneCalculationAScore() {
        QFETCH(QString, score);
        QFETCH(QString, question);
        QFETCH(QStringList, results);
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab shown = showScore(window.get(), score.toStdString());
        QVERIFY(shown.page);
        QCOMPARE(ui::click(shown.controls.reset) + calculate(shown, 0),
                 question.isEmpty() ? QStringList{} : QStringList{question});
        QCOMPARE(calculate(shown, 1), QStringList{});
        QCOMPARE(resultTexts(shown), results);
    }

    // The bands as a clinician writes them: Apgar grades the score, not hypoxia (ACOG 2015), and a
    // Glasgow total of 3 is the deepest coma, no diagnosis of brain death.
    void bandsInEnglish_data() {
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("item"); // every list at this item
        QTest::addColumn<QStringList>("results");
        QTest::newRow("Apgar 5") << u"АПГАР"_s << 2
                                 << QStringList{u"Apgar score at 1 minute: 5, moderately abnormal (4-6)"_s};
        QTest::newRow("Apgar 10") << u"АПГАР"_s << 3
                                  << QStringList{u"Apgar score at 1 minute: 10, reassuring (7-10)"_s};
        QTest::newRow("Glasgow 3") << u"шкала Глазго"_s << 99
                                   << QStringList{u"Glasgow Coma Scale: 3, deepest coma (no response)"_s};
        // The last items: 7+2+3+0+3+10+3+1+0+9+0 physiology, 8 admission, 17 AIDS, 18 age, 26 Glasgow 3.
        QTest::newRow("SAPS II, 107")
            << u"SAPS II"_s << 99
            << QStringList{u"SAPS II score: 107 (highest mortality)"_s, u"Glasgow Coma Scale: 3"_s};
    }
    void bandsInEnglish() {
        QFETCH(QString, score);
        QFETCH(int, item);
        QFETCH(QStringList, results);
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab shown = showScore(window.get(), score.toStdString());
        QCOMPARE(calculate(shown, item), QStringList{});
        QCOMPARE(resultTexts(shown), results);
    }

    // The protocol: its heading, date, columns, rows, result and program, in English; the date in
    // English whatever the locale.
    void protocolInEnglish() {
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab shown = showScore(window.get(), "SAPS II");
        QCOMPARE(calculate(shown, 1), QStringList{});
        const auto *protocol = shown.page->findChild<ProtocolActions *>();
        QVERIFY(protocol && protocol->sheet());
        const QStringList lines = protocol::plainText(*protocol->sheet()).split(u'\n');
        // The SAPS II rows join the cores' texts: the assumed value's remark, the Glasgow prefix.
        const QString normal = u"(not given, taken as normal)"_s;
        const QStringList expected = {
            u"Score report: SAPS II"_s,
            u"Date and time of calculation: "_s,
            QString(),
            u"Parameter\tValue\tPoints"_s,
            u"Heart rate /min\t40-69 "_s + normal + u"\t2"_s,
            u"Systolic BP\t70-99 "_s + normal + u"\t5"_s,
            u"Temperature\t>=39 "_s + normal + u"\t3"_s,
            u"PaO2/FiO2\t100-199 "_s + normal + u"\t9"_s,
            u"WBC\t1-19.9 "_s + normal + u"\t0"_s,
            u"Serum urea mmol/l\t10-29.9 "_s + normal + u"\t6"_s,
            u"Potassium mmol/l\t3-4.9 "_s + normal + u"\t0"_s,
            u"Sodium mmol/l\t125-144 "_s + normal + u"\t0"_s,
            u"HCO3 mmol/l\t15-19.9 "_s + normal + u"\t3"_s,
            u"Bilirubin µmol/l\t68.4-102.5 "_s + normal + u"\t4"_s,
            u"Urine output ml/day\t500-999 "_s + normal + u"\t4"_s,
            u"Type of admission\tScheduled surgical\t0"_s,
            u"Chronic disease\tNone\t0"_s,
            u"Age\t<40\t0"_s,
            u"Glasgow: Eye opening\tSpontaneous\t4"_s,
            u"Glasgow: Motor response\tObeys commands\t6"_s,
            u"Glasgow: Verbal response\tOriented\t5"_s,
            u"Glasgow total (SAPS II points)\t15\t0"_s,
            u"SAPS II score\t\t36"_s,
            u"Hospital mortality, Le Gall 1993 equation\t18.1 %\t"_s,
            QString(),
            u"Result:"_s,
            u"SAPS II score: 36"_s,
            u"Glasgow Coma Scale: 15"_s,
            QString(),
            u"Score report made by Sarvint "_s + QCoreApplication::applicationVersion(),
        };
        QCOMPARE(lines.size(), expected.size() + 1); // and the last line's end
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (i != 1) QCOMPARE(lines[i], expected[i]);
        static const QRegularExpression date(
            u"^Date and time of calculation: \\d{1,2} (January|February|March|April|May|June|July|August|"
            "September|October|November|December) \\d{4}, \\d\\d:\\d\\d$"_s);
        QVERIFY2(date.match(lines[1]).hasMatch(), qPrintable(lines[1]));
        QVERIFY(protocol::html(*protocol->sheet()).contains(u"<th"_s));
        QVERIFY(!hasCyrillic(protocol::html(*protocol->sheet())));
    }

    // The SOFA report in English: the version prefixes, the Glasgow prefix and the units each
    // translated, each input with both versions' points.
    void sofaReportInEnglish() {
        auto window = ui::shownMainWindow(u"en"_s);
        QVERIFY(window);
        const ScoreOnTab shown = showScore(window.get(), registry::names::sofa);
        QCOMPARE(calculate(shown, 1), QStringList{});
        const auto *protocol = shown.page->findChild<ProtocolActions *>();
        QVERIFY(protocol && protocol->sheet());
        const QString text = protocol::plainText(*protocol->sheet());
        QVERIFY2(!hasCyrillic(text), qPrintable(text));
        QVERIFY2(!hasCyrillic(protocol::html(*protocol->sheet())), qPrintable(text));
        QVERIFY2(text.contains(u"\tSOFA 4 | SOFA-2 4\n"_s), qPrintable(text));
        QVERIFY2(text.contains(u"\nSOFA-2: "_s), qPrintable(text));
    }
};

QTEST_MAIN(EnglishTest)
#include "test_english.moc"
