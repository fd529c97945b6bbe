// The main window's frame, its tool-bar commands and the about window.
#include "app/about_window.h"
#include "app/platform/desktop_shell.h"
#include "app/startup.h"
#include "support/user_actions.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
class ShellStandIn : public DesktopShell {
public:
    QStringList documents;
    QList<QUrl> addresses;
    bool answer = true;
    bool openDocument(const QString &path) override {
        documents << path;
        return answer;
    }
    bool openWebAddress(const QUrl &address) override {
        addresses << address;
        return answer;
    }
};

// Runs a test body in a fresh temporary folder as the current working folder.
class InFolder {
public:
    InFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~InFolder() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};
} // namespace

class FrameTest : public QObject {
    Q_OBJECT
    ShellStandIn shell_;
    DesktopShell *systemShell_ = nullptr;

private slots:
    void initTestCase() { systemShell_ = replaceDesktopShell(&shell_); }
    void cleanupTestCase() { replaceDesktopShell(systemShell_); }
    void init() { shell_ = ShellStandIn(); }

    void startUpSetsIdentityAndHelpSetting() {
        auto form = startUp();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Sarvint"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvel"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
        QCOMPARE(qApp->property(kHelpFileProperty).toString(),
                 QStringLiteral("F:\\progi\\апачь\\SARVINT.HLP"));
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Form3->isVisible());
        QCOMPARE(form->Form3->objectName(), QStringLiteral("Form3"));
        QCOMPARE(form->Form3->parent(), form.get());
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

        const struct {
            const char *name;
            QRect rect;
        } frame[] = {
            {"Panel1", {0, 0, 687, 467}},        {"CoolBar1", {1, 1, 685, 30}},
            {"SpeedButton3", {0, 0, 27, 26}},    {"SpeedButton1", {27, 0, 29, 26}},
            {"SpeedButton5", {531, 0, 81, 26}},  {"SpeedButton4", {612, 0, 67, 26}},
            {"PageControl1", {1, 32, 685, 434}},
        };
        for (const auto &control : frame) {
            auto *widget = form->findChild<QWidget *>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.rect);
        }
        QCOMPARE(form->SpeedButton3->toolTip(), QStringLiteral("справочник"));
        QCOMPARE(form->SpeedButton1->toolTip(), QStringLiteral("о программе"));
        QCOMPARE(form->SpeedButton5->text(), QStringLiteral("Свернуть"));
        QCOMPARE(form->SpeedButton4->text(), QStringLiteral("Выход"));
        QVERIFY(form->SpeedButton5->toolTip().isEmpty());
        for (QToolButton *button :
             {form->SpeedButton3, form->SpeedButton1, form->SpeedButton5, form->SpeedButton4}) {
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->autoRaise());
            QVERIFY(!button->icon().isNull());
        }

        const QStringList captions = {
            QStringLiteral("система APACHE-III"), QStringLiteral("шкала CRIB и АПГАР"),
            QStringLiteral("шкала SAPS -II и Глазго"), QStringLiteral(" шкала Глазго для детей")};
        QCOMPARE(form->PageControl1->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form->PageControl1->tabText(i), captions[i]);
            QCOMPARE(form->PageControl1->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
        QCOMPARE(form->PageControl1->currentIndex(), 0);
    }

    void helpWithoutFileShowsTwoLineMessage() {
        InFolder folder;
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        const QStringList messages = ui::click(form->SpeedButton3);
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "отсутствует файл справки!\nПроверьте его наличие в каталоге с программой!")});
        QVERIFY(shell_.documents.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(form->PageControl1->currentIndex(), 0);
    }

    void helpOpensTheFileOfTheCurrentFolder() {
        InFolder folder;
        QFile file(QDir(folder.path()).filePath(QStringLiteral("sarvint.hlp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(form->SpeedButton3), QStringList{});
        QCOMPARE(shell_.documents, QStringList{QDir(QDir::currentPath()).absoluteFilePath("sarvint.hlp")});
    }

    void helpTheShellCannotOpenIsReported() {
        InFolder folder;
        QFile file(QDir(folder.path()).filePath(QStringLiteral("sarvint.hlp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        shell_.answer = false;
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        QCOMPARE(ui::click(form->SpeedButton3).size(), 1);
        QCOMPARE(shell_.documents.size(), 1);
    }

    void aboutTwiceGivesOneWindow() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        ui::click(form->SpeedButton1);
        ui::click(form->SpeedButton1);
        QVERIFY(form->Form3->isVisible());
        QCOMPARE(form->findChildren<TForm3 *>().size(), 1);
        int shownAbout = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<TForm3 *>(window)) ++shownAbout;
        QCOMPARE(shownAbout, 1);
        QVERIFY(form->isEnabled()); // not modal
        QVERIFY(!form->Form3->isModal());
    }

    void aboutWindowLooksAndHides() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        TForm3 *about = form->Form3;
        ui::click(form->SpeedButton1);
        QCOMPARE(about->windowTitle(), QStringLiteral("о программе"));
        QCOMPARE(about->size(), QSize(385, 190));
        QCOMPARE(about->pos(), QPoint(352, 137));
        QCOMPARE(about->Button1->text(), QStringLiteral("Гут!"));
        QCOMPARE(about->Button1->geometry(), QRect(8, 156, 370, 34));
        QCOMPARE(about->Memo1->geometry(), QRect(19, 8, 345, 121));
        QCOMPARE(about->Label1->pos(), QPoint(120, 127));
        QCOMPARE(about->Label1->text(), TForm3::webAddress());
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));

        const QStringList lines = about->Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[1], QStringLiteral("больного. Данная версия распростараняется бесплатно и \"как "));
        QCOMPARE(lines[2], QStringLiteral("есть\"."));
        QCOMPARE(lines[8], QStringLiteral("сайт проекта \"QUORVEL\":"));
        QCOMPARE(lines[9], QString());

        // Typing into the memo changes nothing.
        about->Memo1->setFocus();
        QTest::keyClicks(about->Memo1, QStringLiteral("xyz"));
        QCOMPARE(about->Memo1->toPlainText(), TForm3::aboutText());

        QTest::mouseClick(about->Button1, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        ui::click(form->SpeedButton1);
        QVERIFY(about->isVisible());
        QCOMPARE(about->Memo1->toPlainText(), TForm3::aboutText());
        about->close(); // the close button: hidden, not destroyed
        QVERIFY(!about->isVisible());
        QCOMPARE(form->findChildren<TForm3 *>().size(), 1);
    }

    void linkOpensTheAddressAndReportsNothing() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        ui::click(form->SpeedButton1);
        shell_.answer = false; // no browser
        const QStringList messages = ui::click(form->Form3->Label1);
        QCOMPARE(messages, QStringList{});
        QCOMPARE(shell_.addresses, QList<QUrl>{QUrl(TForm3::webAddress())});
        QVERIFY(form->Form3->isVisible());
    }

    void minimiseAndRestoreKeepsEverything() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        form->PageControl1->setCurrentIndex(2);
        ui::click(form->SpeedButton5);
        QVERIFY(form->windowState() & Qt::WindowMinimized);
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        QCOMPARE(form->PageControl1->currentIndex(), 2);
    }

    void everyItemShowsWholeOnItsList() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        const QList<QComboBox *> lists = form->findChildren<QComboBox *>();
        QVERIFY(lists.size() == 51);
        for (QComboBox *list : lists) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            const QFontMetrics metrics(list->font());
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(metrics.horizontalAdvance(list->itemText(i)) <= field.width(),
                         qPrintable(list->objectName() + QStringLiteral(": ") + list->itemText(i)));
        }
    }

    void everyControlHasASpokenName() {
        auto form = startUp();
        const QRegularExpression control(QStringLiteral(
            "^(ComboBox|ListBox|BitBtn|SpeedButton|RadioButton|RadioGroup|GroupBox|Button|Memo|Label)\\d*$"));
        QList<QWidget *> widgets = form->findChildren<QWidget *>();
        int named = 0;
        for (QWidget *widget : widgets) {
            if (!control.match(widget->objectName()).hasMatch()) continue;
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(spoken);
            const QString name = widget->accessibleName().isEmpty() ? spoken->text(QAccessible::Name)
                                                                    : widget->accessibleName();
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
            ++named;
        }
        QVERIFY(named > 100); // every tab's controls were seen, not an empty search
    }

    void exitEndsTheProgramAlsoWithAboutShown() {
        auto form = ui::shownMainWindow();
        QVERIFY(form);
        ui::click(form->SpeedButton1);
        QVERIFY(form->Form3->isVisible());
        // The program ends when its event loop does; run a real one around the click.
        bool timedOut = false;
        QTimer::singleShot(0, form.get(), [&form] { ui::click(form->SpeedButton4); });
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
