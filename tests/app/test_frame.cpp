// The main window's frame, its tool-bar commands and the about window.
#include "app/about_window.h"
#include "app/help_document.h"
#include "app/platform/desktop_shell.h"
#include "app/startup.h"
#include "pages/language.h"
#include "pages/page_kit.h"
#include "pages/protocol_actions.h"
#include "pages/score_page.h"
#include "pages/tabs.h"
#include "scores/registry.h"
#include "support/app/program.h"
#include "support/typed_values.h"
#include "support/user_actions.h"
#include "support/working_folder.h"
#include "widgets/form_looks.h"
#include "widgets/glyph_button.h"
#include "widgets/protocol_sheet.h"
#include "widgets/radio_group.h"
#include "widgets/result_label.h"
#include "widgets/value_entry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <span>
#include <string_view>

#ifdef Q_OS_WIN
#include <windows.h>

#include <tlhelp32.h>
#endif

using ui::control;

namespace {
using ui::InFolder;
using ui::shownMainWindow;
using ui::tabsOf;

// The files of the libraries and plugins loaded into the process, with forward slashes; empty
// where the system does not tell.
QByteArray loadedLibraries() {
#ifdef Q_OS_WIN
    QByteArray names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
        names += QDir::fromNativeSeparators(QString::fromWCharArray(module.szExePath)).toUtf8() + '\n';
    CloseHandle(snapshot);
    return names;
#else
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
#endif
}

// The build's program folder, made absolute in the folder the test starts in: a Windows path
// without a drive is on the current folder's drive, which a test changes.
const QString buildProgramFolder = QFileInfo(QStringLiteral(SARVINT_PROGRAM_FOLDER)).absoluteFilePath();

// Notes the first button of each message box when it is shown.
class ButtonWitness : public QObject {
public:
    QString text;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && !box->buttons().isEmpty())
                text = box->buttons().front()->text();
        return false;
    }
};

AboutWindow *aboutOf(const MainWindow *form) {
    return control<AboutWindow>(form, "Form3");
}
QToolButton *toolButton(const MainWindow *form, const char *name) {
    return control<QToolButton>(form, name);
}

// The texts the program shows, gathered with the face each is drawn in.
class ShownTexts {
public:
    void add(const QString &text, const QFont &font, const QString &where) {
        if (text.isEmpty()) return;
        texts_.append({text, font, where});
    }
    void addMessages(const QStringList &messages) {
        for (const QString &message : messages)
            add(message, looks::formFont(), QStringLiteral("message"));
    }
    void addWidget(QWidget *widget) {
        const QString name = widget->objectName();
        const QFont font = widget->font();
        if (widget->isWindow()) add(widget->windowTitle(), font, name + QStringLiteral(" title"));
        add(widget->toolTip(), QToolTip::font(), name + QStringLiteral(" tip"));
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) add(button->text(), font, name);
        if (auto *group = qobject_cast<QGroupBox *>(widget)) add(group->title(), font, name);
        if (auto *label = qobject_cast<QLabel *>(widget)) add(label->text(), font, name);
        if (auto *list = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(list->itemText(i), font, name);
        if (auto *list = qobject_cast<QListWidget *>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text(), font, name);
        if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), font, name);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) add(memo->toPlainText(), font, name);
        if (auto *menu = qobject_cast<QMenu *>(widget))
            for (const QAction *action : menu->actions())
                add(action->text(), font, name);
    }
    // Every calculation of the page, with its lists at their last items and the first item of its
    // radio groups, in each of its modes: the questions asked on the way, the results and the
    // protocols.
    void calculateEverything(QWidget *page) {
        const auto modes = page->findChildren<QRadioButton *>();
        for (QRadioButton *mode : modes) {
            if (qobject_cast<RadioGroup *>(mode->parentWidget()) || !mode->isEnabled()) continue;
            mode->click();
            for (auto *button : page->findChildren<GlyphButton *>())
                if (button->isVisible()) addMessages(ui::click(button)); // the questions of empty lists
            for (auto *list : page->findChildren<QComboBox *>())
                if (list->isEnabled()) list->setCurrentIndex(list->count() - 1);
            for (auto *list : page->findChildren<QListWidget *>())
                if (list->isVisible()) list->item(1)->setSelected(true);
            for (auto *group : page->findChildren<RadioGroup *>())
                if (!group->buttons().isEmpty()) QTest::mouseClick(group->buttons().front(), Qt::LeftButton);
            for (auto *button : page->findChildren<GlyphButton *>())
                if (button->isVisible() && button->kind() == GlyphButton::Kind::Calculate)
                    addMessages(ui::click(button));
            for (auto *label : page->findChildren<ResultLabel *>())
                add(label->text(), label->font(), label->objectName());
            if (const auto *protocol = page->findChild<ProtocolActions *>(); protocol && protocol->sheet())
                add(protocol::plainText(*protocol->sheet()), QFont(), QStringLiteral("protocol"));
        }
    }
    // A value that falls into an item and one no patient can have, typed into every list that
    // takes values: the tips.
    void typeIntoEveryList(QWidget *page) {
        for (auto *list : page->findChildren<QComboBox *>()) {
            if (!ui::takesValues(list) || !list->isEnabled()) continue;
            for (const QString &typed : {ui::valueInLabel(list->itemText(ui::rangeItems(list).front()), true),
                                         QStringLiteral("99999")}) {
                list->setFocus();
                for (const QChar c : typed)
                    QTest::keyClick(list, c.toLatin1());
                if (auto *tip = list->findChild<QLabel *>(QStringLiteral("ValueTip")))
                    add(tip->text(), tip->font(), list->objectName() + QStringLiteral(" value tip"));
                QTest::keyClick(list, Qt::Key_Escape);
            }
        }
    }
    // The context menus of the lists and the result labels.
    void openEveryMenu(QWidget *page) {
        QList<QWidget *> owners;
        for (auto *list : page->findChildren<QComboBox *>())
            owners << list;
        for (auto *label : page->findChildren<ResultLabel *>())
            owners << label;
        for (QWidget *owner : std::as_const(owners)) {
            if (!owner->isVisible()) continue;
            QContextMenuEvent event(QContextMenuEvent::Keyboard, owner->rect().center(),
                                    owner->mapToGlobal(owner->rect().center()));
            QCoreApplication::sendEvent(owner, &event);
            for (QMenu *menu : owner->findChildren<QMenu *>()) {
                addWidget(menu);
                menu->close();
            }
        }
    }
    // Every text of the cores: the lists' items, captions and questions, the units, the
    // diagnoses with their questions, and every band's text.
    void addCores() {
        const QFont font = looks::formFont();
        const auto core = [&](std::string_view text) {
            add(pages::coreText(text), font, QStringLiteral("core"));
        };
        for (const registry::Score &score : registry::kScores) {
            core(score.name);
            for (const registry::ScoreList &entry : score.lists) {
                core(entry.list->caption);
                core(entry.list->notChosen().text);
                for (std::string_view item : entry.list->items)
                    core(item);
                if (entry.scale)
                    for (const Unit &unit : entry.scale->units)
                        core(unit.name);
            }
        }
        for (const apache3::DiagnosisList *list : {&apache3::kNonOperative, &apache3::kOperative}) {
            core(list->noRowQuestion);
            for (const apache3::DiagnosisRow &row : list->rows) {
                core(row.text);
                if (row.isHeader())
                    add(pages::questionText({apache3::kHeadingQuestion, row.text}), font, QStringLiteral("core"));
            }
        }
        for (const auto &band : apache3::kBands) {
            core(band.what.mortality);
            core(band.what.stay);
        }
        for (const std::span<const Band<Verdict>> bands :
             {std::span<const Band<Verdict>>(crib::kBands), std::span<const Band<Verdict>>(apgar::kBands),
              std::span<const Band<Verdict>>(glasgow::kStates),
              std::span<const Band<Verdict>>(saps2::kPrognoses)})
            for (const auto &band : bands)
                core(band.what.text);
    }
    qsizetype count() const { return texts_.size(); }
    // The texts shown where the name says.
    qsizetype count(const QString &where) const {
        return std::count_if(texts_.begin(), texts_.end(),
                             [&where](const Shown &shown) { return shown.where.contains(where); });
    }
    // Each text with a Cyrillic letter, with where it was shown.
    QStringList cyrillic() const {
        QStringList found;
        for (const Shown &shown : texts_)
            if (std::any_of(shown.text.begin(), shown.text.end(),
                            [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x52f; }))
                found << shown.where + QStringLiteral(": ") + shown.text;
        found.removeDuplicates();
        return found;
    }
    // Each character outside the form's set or the face it is drawn in, with where it was shown.
    QStringList missing() const {
        QStringList missing;
        for (const Shown &shown : texts_) {
            const QFontMetrics metrics(shown.font);
            for (const char32_t c : shown.text.toUcs4())
                if (c != U'\r' && c != U'\n' && c != U'\t' &&
                    (!metrics.inFontUcs4(c) || !looks::formCharacters().contains(QChar(char16_t(c)))))
                    missing << shown.where +
                                   QStringLiteral(": U+%1 in \"").arg(uint(c), 4, 16, QLatin1Char('0')) +
                                   shown.text + QChar(u'"');
        }
        missing.removeDuplicates();
        return missing;
    }

private:
    struct Shown {
        QString text;
        QFont font;
        QString where;
    };
    QList<Shown> texts_;
};

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
    ui::StandInShell standIn_;
    ui::ShellStandIn &shell_ = *standIn_;

private Q_SLOTS:
    void init() { shell_ = ui::ShellStandIn(); }

    // No frame of any tab, nor the about window, reads a picture through Qt's image-format
    // plugins: loading them (and the SVG module with one of them) would cost more than the
    // pictures themselves, and the style's own picture files are the style's business. First of
    // the tests, before anything else of the process reads a picture.
    void noTabLoadsAnImagePlugin() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QTabWidget *tabs = tabsOf(form.get());
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QVERIFY(!form->grab().isNull());
            QCoreApplication::processEvents();
        }
        AboutWindow *about = aboutOf(form.get());
        about->show();
        QVERIFY(!about->grab().isNull());
        QCoreApplication::processEvents();
        const QByteArray mapped = loadedLibraries();
        if (mapped.isEmpty()) QSKIP("the process's libraries cannot be listed here");
        QVERIFY(mapped.contains("Qt6Widgets")); // libQt6Widgets.so.6 or Qt6Widgets.dll
        QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin was loaded");
        QVERIFY2(!mapped.contains("Qt6Svg"), "the SVG module was loaded");
    }

    void startUpSetsIdentityAndHelpSetting() {
        auto form = startUp();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Sarvint"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvel"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
        QCOMPARE(qApp->property(kHelpFileProperty).toString(),
                 QStringLiteral("F:\\progi\\апачь\\SARVINT.HLP"));
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(!form->isVisible());
        AboutWindow *about = aboutOf(form.get());
        QVERIFY(about);
        QVERIFY(!about->isVisible());
        QCOMPARE(about->parent(), form.get());
        // The windows' classes as seen from outside are the form's.
        QCOMPARE(QLatin1StringView(form->metaObject()->className()), QLatin1StringView("TForm1"));
        QCOMPARE(QLatin1StringView(about->metaObject()->className()), QLatin1StringView("TForm3"));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(about->objectName(), QStringLiteral("Form3"));
        // Every control of all four tabs exists at start.
        for (const char *name : {"ComboBox1", "ListBox2", "ComboBox29", "ComboBox34", "ComboBox51",
                                 "RadioGroup3", "BitBtn12", "Label4"})
            QVERIFY2(control<QWidget>(form.get(), name), name);
    }

    void mainWindowGeometryAndCaptions() {
        auto form = startUp();
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("объективизация состояния больного."));
        QCOMPARE(form->size(), QSize(687, 467));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->pos(), QPoint(227, 118));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(
            !(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));

        QCOMPARE(ui::misplaced(form.get(), {{"Panel1", {0, 0, 687, 467}},
                                            {"CoolBar1", {1, 1, 685, 30}},
                                            {"SpeedButton3", {0, 0, 27, 26}},
                                            {"SpeedButton1", {27, 0, 29, 26}},
                                            {"SpeedButton5", {531, 0, 81, 26}},
                                            {"SpeedButton4", {612, 0, 67, 26}},
                                            {"PageControl1", {1, 32, 685, 434}}}),
                 QStringList{});
        QToolButton *help = toolButton(form.get(), "SpeedButton3");
        QToolButton *about = toolButton(form.get(), "SpeedButton1");
        QToolButton *minimise = toolButton(form.get(), "SpeedButton5");
        QToolButton *exit = toolButton(form.get(), "SpeedButton4");
        QVERIFY(help && about && minimise && exit);
        // Each tip names the command's key.
        QCOMPARE(help->toolTip(), QStringLiteral("справочник (F1)"));
        QCOMPARE(about->toolTip(), QStringLiteral("о программе (Ctrl+F1)"));
        QCOMPARE(minimise->text(), QStringLiteral("Свернуть"));
        QCOMPARE(exit->text(), QStringLiteral("Выход"));
        QCOMPARE(minimise->toolTip(), QStringLiteral("Свернуть (Ctrl+M)"));
        QCOMPARE(exit->toolTip(), QStringLiteral("Выход (Ctrl+Q)"));
        QCOMPARE(ui::spokenName(help), QStringLiteral("справочник"));
        QCOMPARE(ui::spokenName(about), QStringLiteral("о программе"));
        for (QToolButton *button : {help, about, minimise, exit}) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->autoRaise());
            QVERIFY(!button->icon().isNull());
        }

        // The tabs are the list of tabs, in its order, each page under its form name; the form's
        // own tabs keep their captions character for character.
        QTabWidget *tabs = tabsOf(form.get());
        QVERIFY(tabs);
        const auto &all = pages::tabs();
        QCOMPARE(qsizetype(tabs->count()), qsizetype(all.size()));
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->tabText(i), all[std::size_t(i)].caption);
            QVERIFY(!captions.contains(tabs->tabText(i)));
            captions << tabs->tabText(i);
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
        QCOMPARE(captions.mid(0, 4), (QStringList{QStringLiteral("система APACHE-III"), QStringLiteral("шкала CRIB и АПГАР"),
                                                  QStringLiteral("шкала SAPS -II и Глазго"),
                                                  QStringLiteral(" шкала Глазго для детей")}));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // What the help button offers the shell, in order; what it shows when the shell opens none:
    // the best manual in the program's own help window, saying what failed, or a message.
    // Labels: "hlp" is the working folder's sarvint.hlp, "beside" the manual beside the program,
    // "installed" the manual in the data folder of the install prefix. message: "missing" for
    // the missing file's message, "failed" for one that names the failure.
    void helpOpensTheFirstDocumentTheShellShows_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("window");
        const auto list = [](std::initializer_list<const char *> labels) {
            QStringList out;
            for (const char *label : labels)
                out << QString::fromLatin1(label);
            return out;
        };
        const QString none, missing = QStringLiteral("missing"), failed = QStringLiteral("failed");
        QTest::newRow("nothing") << list({}) << list({}) << list({}) << missing << none;
        QTest::newRow("hlp alone") << list({"hlp"}) << list({}) << list({"hlp"}) << none << none;
        QTest::newRow("hlp before every manual")
            << list({"hlp", "beside", "installed"}) << list({}) << list({"hlp"}) << none << none;
        QTest::newRow("manual beside the program")
            << list({"beside"}) << list({}) << list({"beside"}) << none << none;
        QTest::newRow("installed manual") << list({"installed"}) << list({}) << list({"installed"}) << none << none;
        QTest::newRow("beside before installed")
            << list({"beside", "installed"}) << list({}) << list({"beside"}) << none << none;
        QTest::newRow("hlp without a viewer gives way to the manual")
            << list({"hlp", "installed"}) << list({"hlp"}) << list({"hlp", "installed"}) << none << none;
        QTest::newRow("manual refused: shown by the program")
            << list({"beside"}) << list({"beside"}) << list({"beside"}) << none << QStringLiteral("beside");
        QTest::newRow("everything refused: the best manual shown")
            << list({"hlp", "beside", "installed"}) << list({"hlp", "beside", "installed"})
            << list({"hlp", "beside", "installed"}) << none << QStringLiteral("beside");
        QTest::newRow("hlp refused, no manual: the failure said")
            << list({"hlp"}) << list({"hlp"}) << list({"hlp"}) << failed << none;
        QTest::newRow("unreadable manual refused: the failure said")
            << list({"broken"}) << list({"broken"}) << list({"broken"}) << failed << none;
        // A bare name: an hlp beside the program is not the working folder's.
        QTest::newRow("hlp beside the program only") << list({"hlp beside"}) << list({}) << list({}) << missing << none;
    }

    void helpOpensTheFirstDocumentTheShellShows() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, offered);
        QFETCH(QString, message);
        QFETCH(QString, window);
        InFolder working;
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/sarvint")));
        const QString programFolder = prefix.filePath(QStringLiteral("bin"));
        const QMap<QString, QString> paths = {
            {QStringLiteral("hlp"), QDir(working.path()).filePath(QStringLiteral("sarvint.hlp"))},
            {QStringLiteral("hlp beside"), QDir(programFolder).filePath(QStringLiteral("sarvint.hlp"))},
            {QStringLiteral("beside"), QDir(programFolder).filePath(QStringLiteral("sarvint-manual.html"))},
            {QStringLiteral("broken"), QDir(programFolder).filePath(QStringLiteral("sarvint-manual.html"))},
            {QStringLiteral("installed"),
             prefix.filePath(QStringLiteral("share/sarvint/sarvint-manual.html"))}};
        // Each manual is titled with its label; the broken one is empty.
        for (const QString &label : present) {
            QFile file(paths[label]);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (label == u"beside" || label == u"installed")
                file.write("<html><head><title>" + label.toUtf8() + "</title></head><body><p>" + label.toUtf8() +
                           "</p></body></html>");
        }
        for (const QString &label : refused)
            shell_.refusing << paths[label];
        QStringList messages;
        QString shownTitle, shownNote;
        {
            const ui::InProgramFolder beside(programFolder);
            auto form = shownMainWindow();
            QVERIFY(form);
            messages = ui::click(toolButton(form.get(), "SpeedButton3"));
            QVERIFY(form->isVisible());
            QCOMPARE(tabsOf(form.get())->currentIndex(), 0);
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == u"HelpWindow" && top->isVisible()) {
                    shownTitle = top->windowTitle();
                    shownNote = top->findChild<QLabel *>(QStringLiteral("HelpFailure"))->text();
                }
        }

        QStringList expected;
        for (const QString &label : offered)
            expected << QFileInfo(paths[label]).absoluteFilePath();
        QStringList actual;
        for (const QString &document : shell_.documents)
            actual << QFileInfo(document).absoluteFilePath();
        QCOMPARE(actual, expected);
        QCOMPARE(shownTitle, window);
        if (!window.isEmpty()) {
            // The note names the first document refused and the shell's reason.
            const QString first = QDir::toNativeSeparators(QFileInfo(paths[refused.first()]).absoluteFilePath());
            QVERIFY2(shownNote.contains(first) &&
                         shownNote.contains(QStringLiteral("no viewer for ") + QFileInfo(first).fileName()),
                     qPrintable(shownNote));
        }
        if (message == u"missing") {
            QCOMPARE(messages, QStringList{QStringLiteral("отсутствует файл справки!\nПроверьте его наличие в "
                                                          "каталоге с программой!")});
        } else if (message == u"failed") {
            QCOMPARE(messages.size(), 1);
            const QString file = QFileInfo(paths[refused.first()]).fileName();
            QVERIFY2(messages.first().contains(file) && messages.first().contains(QStringLiteral("no viewer for ") + file),
                     qPrintable(messages.first()));
            QVERIFY(!messages.first().contains(QStringLiteral("отсутствует")));
        } else {
            QCOMPARE(messages, QStringList{});
        }
    }

    // With no program of the desktop for it, the help command shows the build's manual in the help window as
    // a reader sees it: its title, every picture it names drawn, a chapter reached from the
    // contents with the keyboard alone, and Escape closing the window.
    void helpWindowShowsTheManualWithPicturesAndChapters() {
        InFolder working;
        const ui::InProgramFolder beside(buildProgramFolder);
        shell_.answer = false;
        auto form = shownMainWindow();
        QVERIFY(form);
        const QStringList messages = ui::click(toolButton(form.get(), "SpeedButton3"));
        QCOMPARE(messages, QStringList{});
        QWidget *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == u"HelpWindow" && top->isVisible()) window = top;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Sarvint: руководство врача"));
        auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);

        int pictures = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                const QString name = format.toImageFormat().name();
                const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
                const QImage image = data.typeId() == QMetaType::QImage ? data.value<QImage>()
                                                                        : QImage::fromData(data.toByteArray());
                QVERIFY2(!image.isNull() && image.width() > 100, qPrintable(name));
                ++pictures;
            }
        QVERIFY(pictures >= 6);

        // Tab steps through the links from the top: the first is the contents' first chapter.
        browser->setFocus();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QTest::keyClick(browser, Qt::Key_Tab);
        const QString link = browser->textCursor().charFormat().anchorHref();
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(browser->source().fragment(), link.mid(1));
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);

        QTest::keyClick(browser, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }

    // The build puts the manual beside the program, so that help works before any install.
    void buildTreeHasTheManualBesideTheProgram() {
        InFolder working;
        QVERIFY(help::replaceProgramFolder({}).isEmpty());
        QCOMPARE(help::programFolder(), QCoreApplication::applicationDirPath());
        const QString &programFolder = buildProgramFolder;
        QCOMPARE(help::documents(working.path(), programFolder),
                 QStringList{QDir(programFolder).absoluteFilePath(QStringLiteral("sarvint-manual.html"))});
    }

    void aboutTwiceGivesOneWindow() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        AboutWindow *about = aboutOf(form.get());
        QVERIFY(about->isVisible());
        QCOMPARE(form->findChildren<AboutWindow *>().size(), 1);
        int shownAbout = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<AboutWindow *>(window)) ++shownAbout;
        QCOMPARE(shownAbout, 1);
        QVERIFY(form->isEnabled()); // not modal
        QVERIFY(!about->isModal());
    }

    void aboutWindowLooksAndHides() {
        auto form = shownMainWindow();
        QVERIFY(form);
        AboutWindow *about = aboutOf(form.get());
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        QCOMPARE(about->windowTitle(), QStringLiteral("о программе"));
        QCOMPARE(about->size(), QSize(385, 190));
        QCOMPARE(about->pos(), QPoint(352, 137));
        auto *ok = control<QPushButton>(about, "Button1");
        auto *memo = control<QPlainTextEdit>(about, "Memo1");
        auto *link = control<QLabel>(about, "Label1");
        QVERIFY(ok && memo && link);
        QCOMPARE(ok->text(), QStringLiteral("Гут!"));
        QCOMPARE(ui::misplaced(about, {{"Button1", {8, 156, 370, 34}},
                                       {"Panel1", {0, 0, 385, 153}},
                                       {"Memo1", {19, 8, 345, 121}}}),
                 QStringList{});
        QCOMPARE(link->pos(), QPoint(120, 127));
        QCOMPARE(link->text().contains(AboutWindow::webAddress()), true);
        QCOMPARE(ui::spokenName(link), AboutWindow::webAddress());
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));

        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Данная программа предназначена для объективизации состояния"));
        QCOMPARE(lines[1], QStringLiteral("больного. Данная версия распростараняется бесплатно и \"как "));
        QCOMPARE(lines[2], QStringLiteral("есть\"."));
        QCOMPARE(lines[7], QStringLiteral("Если есть интерес к подобным разработкам, добро пожаловать на "));
        QCOMPARE(lines[8], QStringLiteral("сайт проекта \"QUORVEL\":"));
        QCOMPARE(lines[9], QString());

        // Typing into the memo changes nothing.
        const QString text = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QCOMPARE(memo->toPlainText(), text);

        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        QVERIFY(about->isVisible());
        QCOMPARE(memo->toPlainText(), text);
        about->close(); // the close button: hidden, not destroyed
        QVERIFY(!about->isVisible());
        QCOMPARE(form->findChildren<AboutWindow *>().size(), 1);
    }

    void linkOpensTheAddressAndReportsNothing() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        shell_.answer = false; // no browser
        auto *link = control<QLabel>(aboutOf(form.get()), "Label1");
        QCOMPARE(ui::click(link), QStringList{});
        QCOMPARE(shell_.addresses, QList<QUrl>{QUrl(AboutWindow::webAddress())});
        QVERIFY(aboutOf(form.get())->isVisible());
    }

    void linkIsReachedWithTabAndOpenedWithEnter() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        AboutWindow *about = aboutOf(form.get());
        QVERIFY(ui::activate(about));
        auto *ok = control<QPushButton>(about, "Button1");
        auto *memo = control<QPlainTextEdit>(about, "Memo1");
        auto *link = control<QLabel>(about, "Label1");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QVERIFY(shell_.addresses.isEmpty());
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(shell_.addresses, QList<QUrl>{QUrl(AboutWindow::webAddress())});
    }

    void minimiseAndRestoreKeepsEverything() {
        auto form = shownMainWindow();
        QVERIFY(form);
        tabsOf(form.get())->setCurrentIndex(2);
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton5")), QStringList{});
        QVERIFY(form->windowState() & Qt::WindowMinimized);
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        QCOMPARE(tabsOf(form.get())->currentIndex(), 2);
    }

    // Each score of the registry stands on its tab: one control a list of its entry, showing that
    // list's items (a radio group the items of one of the lists it may show), and its buttons and
    // labels; every pick list of the window belongs to a score.
    void everyScoreStandsOnItsTab() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QTabWidget *tabs = tabsOf(form.get());
        QCOMPARE(qsizetype(tabs->count()), qsizetype(registry::kTabCount));
        QMap<RadioGroup *, QList<QStringList>> offered; // the lists each radio group may show
        for (const registry::Score &score : registry::kScores) {
            const QString name = looks::text(score.name);
            auto *page = qobject_cast<ScorePage *>(tabs->widget(int(score.tab)));
            QVERIFY2(page, qPrintable(name));
            const ScorePage::Controls controls = page->controls(score.name);
            QCOMPARE(controls.inputs.size(), qsizetype(score.lists.size()));
            QVERIFY2(controls.calculate && controls.reset && !controls.results.isEmpty(), qPrintable(name));
            for (qsizetype i = 0; i < controls.inputs.size(); ++i) {
                QStringList items;
                for (std::string_view item : score.lists[std::size_t(i)].list->items)
                    items << looks::text(item);
                QWidget *input = controls.inputs[i];
                if (auto *list = qobject_cast<QComboBox *>(input)) {
                    // A titled list's title names the unit its typed values are read in.
                    const Scale *scale = score.lists[std::size_t(i)].scale;
                    if (const ValueEntry *entry = ValueEntry::of(list);
                        entry && scale && !scale->captions.empty() &&
                        items.front() == looks::text(scale->captions[0]))
                        items.front() = looks::text(scale->captions[std::size_t(entry->unit())]);
                    QStringList shown;
                    for (int row = 0; row < list->count(); ++row)
                        shown << list->itemText(row);
                    QCOMPARE(shown, items);
                } else {
                    auto *group = qobject_cast<RadioGroup *>(input);
                    QVERIFY2(group, qPrintable(name + QStringLiteral(" input %1").arg(i)));
                    offered[group] << items;
                }
            }
        }
        for (auto [group, lists] : offered.asKeyValueRange())
            QVERIFY2(lists.contains(group->items()), qPrintable(group->objectName()));
        QCOMPARE(form->findChildren<QComboBox *>().size(), ui::scoreLists(form.get()).size());
    }

    void everyItemShowsWholeOnItsList() {
        auto form = shownMainWindow();
        QVERIFY(form);
        // The registry's lists first: a tab built when first used is built by being asked.
        const qsizetype listed = ui::scoreLists(form.get()).size();
        const QList<QComboBox *> lists = form->findChildren<QComboBox *>();
        QCOMPARE(lists.size(), listed);
        // A laid-out tab has its lists' widths once it is shown.
        QTabWidget *tabs = tabsOf(form.get());
        for (int i = tabs->count() - 1; i >= 0; --i)
            tabs->setCurrentIndex(i);
        for (QComboBox *list : lists) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            const QFontMetrics metrics(list->font());
            // In every unit the list reads: its title names the unit.
            ValueEntry *entry = ValueEntry::of(list);
            const int units = entry ? int(ValueEntry::of(list)->units().size()) : 1;
            const int start = entry ? entry->unit() : 0;
            for (int unit = 0; unit < units; ++unit) {
                if (entry) entry->setUnit(unit);
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(metrics.horizontalAdvance(list->itemText(i)) <= field.width(),
                             qPrintable(list->objectName() + QStringLiteral(": ") + list->itemText(i)));
            }
            if (entry) entry->setUnit(start);
        }
    }

    // The captions of frames fit their frame (which moves a long title left, keeping 2 pixels either
    // side), radio buttons' beside their circle, and every result, after every calculation, fits
    // its label, wrapped as the label wraps it.
    void everyCaptionAndResultFits() {
        shell_.answer = false;
        auto form = shownMainWindow();
        QVERIFY(form);
        QStringList faults;
        QTabWidget *tabs = tabsOf(form.get());
        int results = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget *page = tabs->widget(i);
            for (auto *group : page->findChildren<QGroupBox *>())
                if (group->fontMetrics().horizontalAdvance(group->title()) + 4 > group->width())
                    faults << group->objectName() + QStringLiteral(": ") + group->title();
            for (auto *button : page->findChildren<QRadioButton *>()) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect room =
                    button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
                if (button->fontMetrics().horizontalAdvance(button->text()) > room.width())
                    faults << button->objectName() + QStringLiteral(": ") + button->text();
            }
            ShownTexts ignored;
            const auto modes = page->findChildren<QRadioButton *>();
            for (QRadioButton *mode : modes) {
                if (qobject_cast<RadioGroup *>(mode->parentWidget()) || !mode->isEnabled()) continue;
                for (const int item : {0, 1, 1000}) {
                    mode->click();
                    for (auto *list : page->findChildren<QComboBox *>())
                        if (list->isEnabled()) list->setCurrentIndex(std::min(item, list->count() - 1));
                    for (auto *list : page->findChildren<QListWidget *>())
                        if (list->isVisible()) list->setCurrentRow(1);
                    for (auto *group : page->findChildren<RadioGroup *>())
                        if (!group->buttons().isEmpty())
                            QTest::mouseClick(group->buttons().front(), Qt::LeftButton);
                    for (auto *button : page->findChildren<GlyphButton *>())
                        if (button->isVisible() && button->kind() == GlyphButton::Kind::Calculate)
                            ignored.addMessages(ui::click(button));
                    for (auto *label : page->findChildren<ResultLabel *>()) {
                        if (!label->isVisible()) continue;
                        ++results;
                        QString text = label->text();
                        text.replace(QChar(u'\r'), QChar(u'\n'));
                        const QRect room = label->contentsRect();
                        const QRect needed = label->fontMetrics().boundingRect(
                            QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
                        if (needed.height() > room.height() || needed.width() > room.width())
                            faults << label->objectName() + QStringLiteral(": ") + label->text();
                    }
                }
            }
        }
        QVERIFY(results > 20);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n")));
    }

    // Every text the program can show is made of the form's characters, which start-up checks the
    // face for, and is in the face it is drawn with: the controls' texts, tips and spoken names,
    // the menus, the typed values' tips, the questions, results and protocols of every score,
    // the help message, and every text of the cores, also those no tab shows at start.
    void everyTextIsInTheFormsFace() {
        shell_.answer = false;
        auto form = shownMainWindow();
        QVERIFY(form);
        const ShownTexts shown = everyText(form.get());
        const QStringList missing = shown.missing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n")));
    }

    // In English no text the program shows has a Cyrillic letter: the translations cover every
    // text, the cores' too, and Qt's own texts are not the Russian ones.
    void noCyrillicInEnglish() {
        shell_.answer = false;
        auto form = shownMainWindow(QStringLiteral("en"));
        QVERIFY(form);
        const ShownTexts shown = everyText(form.get());
        pages::useLanguage(pages::Language::russian);
        const QStringList cyrillic = shown.cyrillic();
        QVERIFY2(cyrillic.isEmpty(), qPrintable(cyrillic.join(u"\n")));
    }

private:
    // Every text the window shows, as everyTextIsInTheFormsFace lists them.
    static ShownTexts everyText(MainWindow *form) {
        ShownTexts shown;
        QTabWidget *tabs = tabsOf(form);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            shown.calculateEverything(tabs->widget(i));
            shown.typeIntoEveryList(tabs->widget(i));
            shown.openEveryMenu(tabs->widget(i));
        }
        shown.addMessages(ui::click(toolButton(form, "SpeedButton3")));
        QList<QWidget *> widgets = form->findChildren<QWidget *>();
        widgets += aboutOf(form)->findChildren<QWidget *>();
        widgets << form << aboutOf(form);
        for (QWidget *widget : std::as_const(widgets))
            shown.addWidget(widget);
        shown.addCores();
        // One protocol a score at least, and each kind of text.
        [&shown] {
            QVERIFY(shown.count(QStringLiteral("protocol")) >= qsizetype(std::size(registry::kScores)));
            QVERIFY(shown.count(QStringLiteral("value tip")) > 40);
            QVERIFY(shown.count(QStringLiteral("Menu")) > 0);
            QVERIFY(shown.count(QStringLiteral("message")) > 6);
            QVERIFY(shown.count() > 1200);
        }();
        return shown;
    }

private Q_SLOTS:

    void everyControlHasASpokenName() {
        auto form = startUp();
        const QRegularExpression kind(QStringLiteral(
            "^(ComboBox|ListBox|BitBtn|SpeedButton|RadioButton|RadioGroup|GroupBox|Button|Memo|Label)\\d*$"));
        QStringList unnamed;
        int seen = 0;
        QList<QWidget *> widgets = form->findChildren<QWidget *>();
        widgets += aboutOf(form.get())->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!kind.match(widget->objectName()).hasMatch()) continue;
            ++seen;
            if (ui::spokenName(widget).trimmed().isEmpty()) unnamed << widget->objectName();
        }
        QCOMPARE(unnamed, QStringList{});
        QVERIFY(seen > 100); // every tab's controls were seen, not an empty search
    }

    // Qt's own texts speak Russian: the about text's menu and the question's button.
    void qtTextsAreRussian() {
        auto form = shownMainWindow();
        QVERIFY(form);
        auto *memo = control<QPlainTextEdit>(aboutOf(form.get()), "Memo1");
        QVERIFY(memo);
        std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
        QStringList menuTexts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator()) menuTexts << action->text().section(u'\t', 0, 0);
        QCOMPARE(menuTexts, (QStringList{QStringLiteral("&Копировать"), QStringLiteral("Выделить всё")}));

        // Russian keeps "OK" for the button; the catalogue that says so is the one loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
#ifdef Q_OS_WIN
        // On Windows the catalogue travels with the program, in the translations folder beside it.
        QCOMPARE(
            QFileInfo(pages::qtCatalogue()).absoluteFilePath(),
            QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/qtbase_ru.qm"))
                .absoluteFilePath());
#endif
        // The help command's message, in a folder without help beside a program without its manual
        // (a Windows build puts the tests beside the program and its manual).
        InFolder working;
        const QString previousFolder = help::replaceProgramFolder(working.path());
        // The message's button as it is shown (a timer of the test's own may run before the click
        // ends, or after the message is answered).
        ButtonWitness witness;
        qApp->installEventFilter(&witness);
        const QStringList shown = ui::answering(
            [&form] { QTest::mouseClick(toolButton(form.get(), "SpeedButton3"), Qt::LeftButton); });
        qApp->removeEventFilter(&witness);
        const QString button = witness.text;
        help::replaceProgramFolder(previousFolder);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(button, QCoreApplication::translate("QPlatformTheme", "OK"));
    }

    void exitEndsTheProgramAlsoWithAboutShown() {
        auto form = shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(toolButton(form.get(), "SpeedButton1")), QStringList{});
        QVERIFY(aboutOf(form.get())->isVisible());
        // The program ends when its event loop does; run a real one around the click.
        bool timedOut = false;
        QStringList messages;
        QTimer::singleShot(0, form.get(), [&form, &messages] {
            messages = ui::click(toolButton(form.get(), "SpeedButton4"));
        });
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        QCOMPARE(messages, QStringList{});
        QVERIFY(!form->isVisible());
    }

    // Menus and tips are windows of their own: they write in the form's face too, not in the
    // desktop's.
    void menusAndTipsUseTheFormsFace() {
        auto form = startUp();
        QVERIFY(ui::showWindow(form.get()));
        const QString face = QFontInfo(looks::formFont()).family();
        QVERIFY(QFontInfo(QApplication::font()).family() != face ||
                QApplication::font() == looks::formFont());
        QStringList faces;
        auto *label = ui::control<ResultLabel>(form.get(), "Label1");
        label->setFocus();
        QTest::keyClick(label, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        faces << QStringLiteral("result menu: ") + QFontInfo(menu->font()).family();
        menu->close();
        auto *creatinine = ui::control<QComboBox>(form.get(), "ComboBox10");
        creatinine->setFocus();
        QTest::keyClick(creatinine, Qt::Key_F10, Qt::ShiftModifier);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        faces << QStringLiteral("unit menu: ") + QFontInfo(menu->font()).family();
        menu->close();
        faces << QStringLiteral("tool tips: ") + QFontInfo(QToolTip::font()).family();
        QTest::keyClicks(creatinine, QStringLiteral("1"));
        auto *tip = creatinine->findChild<QLabel *>(QStringLiteral("ValueTip"));
        QVERIFY(tip && tip->isVisible());
        faces << QStringLiteral("typed value's tip: ") + QFontInfo(tip->font()).family();
        QTest::keyClick(creatinine, Qt::Key_Escape);
        for (const QString &shown : std::as_const(faces))
            QVERIFY2(shown.endsWith(QStringLiteral(": ") + face), qPrintable(shown));
    }

    // The manual page names every key the program answers to (the tool bar's, the protocol's,
    // the menus') and says what the lists take; it no longer says that nothing is typed in.
    void manualPageNamesEveryKey() {
        QFile page(QStringLiteral(SARVINT_MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(page.readAll());
        const QString keys =
            text.section(QStringLiteral(".SH KEYS"), 1).section(QStringLiteral(".SH "), 0, 0);
        QVERIFY(!keys.isEmpty());
        auto form = startUp();
        QStringList named;
        for (QToolButton *button : form->findChildren<QToolButton *>())
            if (!button->shortcut().isEmpty()) named << button->shortcut().toString();
        for (ProtocolActions *protocol : form->findChildren<ProtocolActions *>())
            for (QAction *action : protocol->actions())
                named << action->shortcut().toString();
        named << QStringLiteral("Shift+F10") << QStringLiteral("Ctrl+Tab");
        named.removeDuplicates();
        QVERIFY2(named.size() == 10, qPrintable(named.join(QStringLiteral(", "))));
        QStringList missing;
        for (const QString &key : std::as_const(named))
            if (!QRegularExpression(QStringLiteral("\\.BR? (.*[ \"])?") + QRegularExpression::escape(key) +
                                    QStringLiteral("([\" ,].*)?\n"))
                     .match(keys)
                     .hasMatch())
                missing << key;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QVERIFY(!text.contains(QStringLiteral("Nothing is typed in")));
        QVERIFY(text.contains(QStringLiteral("type the measured value")));
        QVERIFY(text.contains(QStringLiteral("sarvint\\-manual.html")));
    }
};

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
