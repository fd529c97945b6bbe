// Every text the form colours, read from the drawn pixels under light and dark palettes: the
// result labels of every tab, the about window's link, and the texts beside the newborn tab's
// alarm frame. Ordinary text wants a contrast of 4.5 against what it is drawn on (WCAG AA);
// where the palette is light, the form's own colours stay. The first case takes the desktop's
// palette: CTest runs it once more under Xvfb with the GTK platform theme and a dark GTK theme.
#include "app/desktop_contrast.h"
#include "app/startup.h"
#include "support/pixels.h"
#include "support/user_actions.h"
#include "widgets/bevel_panel.h"
#include "widgets/result_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
enum class Scheme { Light, Dark, Black, DarkAfterStart, HighContrast, HighContrastInverse };

// GTK's own high-contrast themes, as the desktop names them to every program it starts.
const char *gtkThemeOf(Scheme scheme) {
    switch (scheme) {
    case Scheme::HighContrast:
        return "HighContrast";
    case Scheme::HighContrastInverse:
        return "HighContrastInverse";
    default:
        return nullptr;
    }
}

// GTK's themes are a Linux desktop's; Windows hands its high-contrast colours to Qt's palette itself,
// tested as the desktop's own (under Wine, with such a desktop's system colours).
bool noGtkTheme(Scheme scheme) {
#ifdef Q_OS_WIN
    return gtkThemeOf(scheme) != nullptr;
#else
    Q_UNUSED(scheme);
    return false;
#endif
}
constexpr const char *kNoGtkTheme =
    "GTK's themes are a Linux desktop's; Windows hands its high-contrast colours to Qt's palette itself";

// The desktop's theme for one case, put back as it was after it.
class DesktopTheme {
public:
    enum Unset { unset };
    explicit DesktopTheme(const char *theme)
        : had_(qEnvironmentVariableIsSet("GTK_THEME")), was_(qgetenv("GTK_THEME")) {
        if (theme) qputenv("GTK_THEME", theme);
    }
    explicit DesktopTheme(Unset) : DesktopTheme(nullptr) { qunsetenv("GTK_THEME"); }
    ~DesktopTheme() { had_ ? qputenv("GTK_THEME", was_) : qunsetenv("GTK_THEME"); }
    DesktopTheme(const DesktopTheme &) = delete;
    DesktopTheme &operator=(const DesktopTheme &) = delete;

private:
    bool had_;
    QByteArray was_;
};

QPalette paletteOf(Scheme scheme, const QPalette &light) {
    switch (scheme) {
    case Scheme::Light:
        return light;
    case Scheme::Dark:
    case Scheme::DarkAfterStart:
        return pixels::darkPalette();
    case Scheme::Black:
        return pixels::blackPalette();
    case Scheme::HighContrast:
    case Scheme::HighContrastInverse:
        return light; // the program's own, as it finds the desktop's theme
    }
    return light;
}

const char *nameOf(Scheme scheme) {
    switch (scheme) {
    case Scheme::Light:
        return "the desktop's";
    case Scheme::Dark:
        return "dark";
    case Scheme::Black:
        return "black";
    case Scheme::DarkAfterStart:
        return "dark after start";
    case Scheme::HighContrast:
        return "high contrast";
    case Scheme::HighContrastInverse:
        return "high contrast inverse";
    }
    return "";
}

// The control of a kind on its tab, and where it stands.
struct Focusable {
    const char *kind;
    int tab;
    QStringList names; // the first one shown
};

QWidget *shownControl(QWidget *form, const Focusable &control) {
    for (const QString &name : control.names) {
        auto *widget = form->findChild<QWidget *>(name);
        if (widget && control.names.constFirst() == u"PageControl1"_s)
            return static_cast<QTabWidget *>(widget)->tabBar();
        if (widget && widget->isVisible()) return widget;
    }
    return nullptr;
}

// Puts the control in its tab's view, where the tab scrolls its inputs.
void bringIntoView(QWidget *control) {
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) scroll->ensureWidgetVisible(control);
    QCoreApplication::processEvents();
}

QString measured(const QString &what, const pixels::Ink &ink) {
    return u"%1: %2 on %3, %4:1"_s.arg(what, ink.text.name(), ink.background.name())
        .arg(ink.contrast, 0, 'f', 2);
}
} // namespace

Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(Focusable)
Q_DECLARE_METATYPE(desktop_contrast::Contrast)

class LooksTest : public QObject {
    Q_OBJECT
    QPalette light_;

private Q_SLOTS:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(light_); }

    // The application's palette is a high-contrast one: black on white or white on black.
    // Its grey text too where the palette is the program's own (on Windows it is Qt's, from the system).
    static void verifyHighContrast(bool inverse, bool own = true) {
        const QPalette palette = QApplication::palette();
        const QColor face = inverse ? QColor(Qt::black) : QColor(Qt::white);
        const QColor ink = inverse ? QColor(Qt::white) : QColor(Qt::black);
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            QCOMPARE(palette.color(role), face);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QCOMPARE(palette.color(role), ink);
        QVERIFY(pixels::contrast(palette.color(QPalette::Highlight), face) >= 7.0);
        QVERIFY(pixels::contrast(palette.color(QPalette::HighlightedText),
                                 palette.color(QPalette::Highlight)) >= 7.0);
        if (own)
            QVERIFY(pixels::contrast(palette.color(QPalette::Disabled, QPalette::WindowText), face) >= 7.0);
    }

    // A desktop set to GTK's high-contrast themes, by the variable GTK itself obeys first or by the
    // settings file, gives the program its high-contrast palette; any other theme leaves the
    // desktop's palette as it is.
    void highContrastDesktopIsFollowed_data() {
        using desktop_contrast::Contrast;
        QTest::addColumn<QByteArray>("variable"); // GTK_THEME, unset where empty
        QTest::addColumn<QString>("settings");    // the user's gtk-3.0/settings.ini, none where empty
        QTest::addColumn<Contrast>("expected");
        const QString highContrast = u"[Settings]\ngtk-theme-name=HighContrast\n"_s;
        QTest::newRow("HighContrast") << QByteArray("HighContrast") << QString() << Contrast::High;
        QTest::newRow("HighContrastInverse")
            << QByteArray("HighContrastInverse") << QString() << Contrast::HighInverse;
        QTest::newRow("HighContrast's dark variant")
            << QByteArray("HighContrast:dark") << QString() << Contrast::HighInverse;
        QTest::newRow("Adwaita's dark variant")
            << QByteArray("Adwaita:dark") << QString() << Contrast::Normal;
        QTest::newRow("the variable over the file")
            << QByteArray("Adwaita") << highContrast << Contrast::Normal;
        QTest::newRow("settings: HighContrast") << QByteArray() << highContrast << Contrast::High;
        QTest::newRow("settings: HighContrast, dark wished")
            << QByteArray()
            << u"[Settings]\ngtk-theme-name=HighContrast\ngtk-application-prefer-dark-theme=1\n"_s
            << Contrast::HighInverse;
        QTest::newRow("settings: HighContrastInverse")
            << QByteArray() << u"[Settings]\ngtk-theme-name=HighContrastInverse\n"_s << Contrast::HighInverse;
        QTest::newRow("settings: Adwaita")
            << QByteArray() << u"[Settings]\ngtk-theme-name=Adwaita\n"_s << Contrast::Normal;
        QTest::newRow("nothing set") << QByteArray() << QString() << Contrast::Normal;
    }
    void highContrastDesktopIsFollowed() {
#ifdef Q_OS_WIN
        QSKIP("GTK's themes and settings are a Linux desktop's; Windows' high contrast reaches Qt as the "
              "system colours");
#else
        using desktop_contrast::Contrast;
        QFETCH(QByteArray, variable);
        QFETCH(QString, settings);
        QFETCH(Contrast, expected);
        const DesktopTheme theme(DesktopTheme::unset);
        if (!variable.isEmpty()) qputenv("GTK_THEME", variable);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME"), configDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(home.filePath(u"system"_s)));
        if (!settings.isEmpty()) {
            QVERIFY(QDir(home.path()).mkpath(u"config/gtk-3.0"_s));
            QFile file(home.filePath(u"config/gtk-3.0/settings.ini"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings.toUtf8());
        }
        const Contrast found = desktop_contrast::ofDesktop();
        auto form = startUp();
        configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
        configDirs.isNull() ? qunsetenv("XDG_CONFIG_DIRS") : qputenv("XDG_CONFIG_DIRS", configDirs);
        QCOMPARE(found, expected);
        if (expected == Contrast::Normal)
            QCOMPARE(QApplication::palette(), light_);
        else
            verifyHighContrast(expected == Contrast::HighInverse);
#endif
    }

    // A control with the keyboard's focus shows where it is at 3:1 or more against the colours next
    // to the mark (WCAG 2.2, non-text contrast), as a ring round it, under every palette: the
    // control drawn with the focus elsewhere and then on it, the difference being the mark.
    void focusMarksStandOut_data() {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Focusable>("control");
        const Focusable controls[] = {
            {"tab", 0, {u"PageControl1"_s}},          {"result label", 0, {u"Label1"_s}},
            {"radio button", 0, {u"RadioButton1"_s}}, {"diagnosis list", 0, {u"ListBox1"_s, u"ListBox2"_s}},
            {"pick list", 0, {u"ComboBox1"_s}},       {"button", 0, {u"BitBtn1"_s}},
            {"check box", 4, {u"CheckBox1"_s}},       {"number box", 4, {u"SpinEdit1"_s}},
        };
        for (const Scheme scheme :
             {Scheme::Light, Scheme::Dark, Scheme::Black, Scheme::HighContrast, Scheme::HighContrastInverse})
            for (const Focusable &control : controls)
                QTest::addRow("%s: %s", nameOf(scheme), control.kind) << scheme << control;
    }
    void focusMarksStandOut() {
        QFETCH(Scheme, scheme);
        QFETCH(Focusable, control);
        if (noGtkTheme(scheme)) QSKIP(kNoGtkTheme);
        const DesktopTheme theme(gtkThemeOf(scheme));
        QApplication::setPalette(paletteOf(scheme, light_));
        auto form = startUp();
        QVERIFY(ui::showWindow(form.get()));
        ui::control<QTabWidget>(form.get(), "PageControl1")->setCurrentIndex(control.tab);
        QWidget *widget = shownControl(form.get(), control);
        QVERIFY(widget);
        bringIntoView(widget);
        // The focus elsewhere, brought by the keyboard as the mark is (a key that moves the focus:
        // styles draw the mark only after the keyboard has moved it).
        QWidget *elsewhere = widget->nextInFocusChain();
        while (elsewhere == widget || widget->isAncestorOf(elsewhere) || !elsewhere->isVisible() ||
               elsewhere->focusPolicy() == Qt::NoFocus)
            elsewhere = elsewhere->nextInFocusChain();
        elsewhere->setFocus(Qt::ShortcutFocusReason);
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage before = widget->grab().toImage();
        widget->setFocus(Qt::ShortcutFocusReason);
        QTRY_VERIFY(widget->hasFocus());
        const QImage after = widget->grab().toImage();
        const pixels::Mark mark = pixels::markBetween(before, after);
        const QString measured = u"%1 on %2: %3:1, %4 of %5 changed pixels stand out, round %6x%7"_s
                                     .arg(mark.ink.name(), mark.face.name())
                                     .arg(mark.contrast, 0, 'f', 2)
                                     .arg(mark.standing)
                                     .arg(mark.changed)
                                     .arg(mark.bounds.width())
                                     .arg(mark.bounds.height());
        qInfo("%s", qPrintable(measured));
        QVERIFY2(mark.changed > 0, "no focus mark at all");
        QVERIFY2(mark.contrast >= 3.0, qPrintable(measured));
        // At least a line all round what the mark encloses, not a few dots or a faint tint.
        const int round = 2 * (mark.bounds.width() + mark.bounds.height());
        QVERIFY2(mark.standing * 10 >= round * 9, qPrintable(measured));
    }

    // An unchecked radio button's circle and check box's square stand out from the face round them
    // (3:1), where the control is drawn: otherwise nothing shows that there is a choice to make.
    void choiceOutlinesStandOut_data() {
        QTest::addColumn<Scheme>("scheme");
        for (const Scheme scheme :
             {Scheme::Light, Scheme::Dark, Scheme::Black, Scheme::HighContrast, Scheme::HighContrastInverse})
            QTest::newRow(nameOf(scheme)) << scheme;
    }
    void choiceOutlinesStandOut() {
        QFETCH(Scheme, scheme);
        if (noGtkTheme(scheme)) QSKIP(kNoGtkTheme);
        const DesktopTheme theme(gtkThemeOf(scheme));
        QApplication::setPalette(paletteOf(scheme, light_));
        auto form = startUp();
        QVERIFY(ui::showWindow(form.get()));
        auto *tabs = ui::control<QTabWidget>(form.get(), "PageControl1");
        const struct {
            int tab;
            const char *name;
            QStyle::SubElement indicator;
        } choices[] = {{0, "RadioButton2", QStyle::SE_RadioButtonIndicator},
                       {1, "RadioButton4", QStyle::SE_RadioButtonIndicator},
                       {4, "CheckBox1", QStyle::SE_CheckBoxIndicator}};
        QStringList faults;
        for (const auto &[tab, name, indicator] : choices) {
            tabs->setCurrentIndex(tab);
            auto *button = ui::control<QAbstractButton>(form.get(), name);
            QVERIFY(button && button->isVisible());
            bringIntoView(button);
            QVERIFY2(!button->isChecked(), name);
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect box = button->style()->subElementRect(indicator, &option, button);
            const QImage image = button->grab().toImage();
            // The face: the commonest colour beside the indicator, between it and the caption.
            const pixels::Ink beside =
                pixels::inkOf(image, QRect(box.right() + 1, box.top(), 2, box.height()));
            // The outline: the pixel of the indicator that stands out most from that face, and as
            // many that stand out at 3:1 as two of its sides have.
            const QColor face = beside.background;
            QColor outline = face;
            int standing = 0;
            const qreal scale = image.devicePixelRatio();
            for (int y = qRound(box.top() * scale); y < qRound((box.bottom() + 1) * scale); ++y)
                for (int x = qRound(box.left() * scale); x < qRound((box.right() + 1) * scale); ++x) {
                    const QColor shown = image.pixelColor(x, y);
                    if (pixels::contrast(shown, face) > pixels::contrast(outline, face)) outline = shown;
                    if (pixels::contrast(shown, face) >= 3.0) ++standing;
                }
            const double ratio = pixels::contrast(outline, face);
            const QString measured = u"%1: %2 on %3, %4:1, %5 pixels at 3:1"_s
                                         .arg(QString::fromLatin1(name), outline.name(), face.name())
                                         .arg(ratio, 0, 'f', 2)
                                         .arg(standing);
            qInfo("%s", qPrintable(measured));
            if (ratio < 3.0 || standing < 2 * box.width() * scale) faults << measured;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void everyColouredTextReads_data() {
        QTest::addColumn<Scheme>("scheme");
        QTest::newRow("the desktop's") << Scheme::Light;
        QTest::newRow("dark") << Scheme::Dark;
        QTest::newRow("black") << Scheme::Black;
        QTest::newRow("dark after start") << Scheme::DarkAfterStart;
        QTest::newRow("high contrast") << Scheme::HighContrast;
        QTest::newRow("high contrast inverse") << Scheme::HighContrastInverse;
    }
    void everyColouredTextReads() {
        QFETCH(Scheme, scheme);
        if (noGtkTheme(scheme)) QSKIP(kNoGtkTheme);
        const DesktopTheme theme(gtkThemeOf(scheme));
        const QPalette palette = paletteOf(scheme, light_);
        // The form's colours stay where they read: on the light faces they were chosen for.
        // Under GTK's high-contrast themes the desktop's palette is the program's high-contrast one;
        // on a high-contrast Windows (the run that sets SARVINT_TEST_HIGH_CONTRAST, black or white)
        // the one Qt reads from the system's colours.
        const QString desktopTheme = qEnvironmentVariable("GTK_THEME");
        const QString windowsContrast = qEnvironmentVariable("SARVINT_TEST_HIGH_CONTRAST");
        const bool desktopHighContrast =
            scheme == Scheme::Light &&
            (desktopTheme.startsWith(u"HighContrast"_s) || !windowsContrast.isEmpty());
        const bool desktopInverse = desktopTheme == u"HighContrastInverse"_s || windowsContrast == u"black"_s;
        const bool light = gtkThemeOf(scheme) ? scheme == Scheme::HighContrast
                           : desktopHighContrast
                               ? !desktopInverse
                               : pixels::contrast(QColor(0, 0, 128), palette.color(QPalette::Button)) >= 4.5;
        // Under a dark GTK theme the desktop's palette must be dark, or the case proves nothing.
        if (desktopTheme.endsWith(u":dark"_s)) QVERIFY(!light);
        if (scheme != Scheme::DarkAfterStart) QApplication::setPalette(palette);
        auto form = startUp();
        if (gtkThemeOf(scheme)) verifyHighContrast(scheme == Scheme::HighContrastInverse);
        if (desktopHighContrast) verifyHighContrast(desktopInverse, windowsContrast.isEmpty());
        QVERIFY(ui::showWindow(form.get()));
        if (scheme == Scheme::DarkAfterStart) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents(); // the widgets hear of it from the event queue
        }
        auto *tabs = ui::control<QTabWidget>(form.get(), "PageControl1");
        QVERIFY(tabs);
        QStringList faults, seen;
        const auto check = [&faults, &seen](const QString &what, const pixels::Ink &ink,
                                            const QColor &formColour) {
            seen << what;
            if (ink.pixels < 10 || ink.contrast < 4.5 || (formColour.isValid() && ink.text != formColour))
                faults << measured(what, ink);
        };
        const auto labelInk = [](const ResultLabel *label) {
            return pixels::inkOf(label->parentWidget()->grab().toImage(), label->geometry());
        };
        const QColor navy = light ? QColor(0, 0, 128) : QColor();

        // Each tab's labels, with their captions and with a result.
        const struct {
            int tab;
            const char *label;
        } labels[] = {{0, "Label1"}, {1, "Label2"}, {2, "Label3"}, {2, "Label5"}, {3, "Label4"}};
        for (const auto &[tab, name] : labels) {
            tabs->setCurrentIndex(tab);
            auto *label = ui::control<ResultLabel>(form.get(), name);
            QVERIFY(label && label->isVisible());
            check(QString::fromLatin1(name), labelInk(label), navy);
        }
        // CRIB at its worst: a result beside the alarm frame.
        tabs->setCurrentIndex(1);
        for (int n = 24; n <= 29; ++n) {
            auto *list = ui::control<QComboBox>(form.get(), qPrintable(u"ComboBox%1"_s.arg(n)));
            list->setCurrentIndex(list->count() - 1);
        }
        ui::control<QAbstractButton>(form.get(), "BitBtn3")->click();
        auto *crib = ui::control<ResultLabel>(form.get(), "Label2");
        QVERIFY(crib->text().contains(u"90%"_s));
        check(u"Label2 with a result"_s, labelInk(crib), navy);
        // The frame in the form's black and red, and the texts beside it as readable as ever.
        auto *outer = ui::control<BevelPanel>(form.get(), "Panel5");
        auto *inner = ui::control<BevelPanel>(form.get(), "Panel6");
        const QImage frame = outer->grab().toImage();
        const auto shown = [&frame](int x, int y) {
            return frame.pixelColor(qRound(x * frame.devicePixelRatio()),
                                    qRound(y * frame.devicePixelRatio()));
        };
        const QColor black = shown(10, outer->height() / 2),
                     red = shown(inner->x() + 3, inner->y() + inner->height() / 2);
        QCOMPARE(red, QColor(255, 0, 0));
        // Each band of the frame stands out from the face round it, as a thing to be seen must
        // (3:1): the black one stays black where it does (a light face), and turns grey on a dark one.
        const QImage top = outer->parentWidget()->grab().toImage();
        const QColor face =
            top.pixelColor(qRound((outer->x() - 4) * top.devicePixelRatio()),
                           qRound((outer->y() + outer->height() / 2) * top.devicePixelRatio()));
        if (pixels::contrast(QColor(Qt::black), face) >= 3.0) QCOMPARE(black, QColor(Qt::black));
        QVERIFY2(pixels::contrast(black, face) >= 3.0,
                 qPrintable(u"outer band %1 on %2: %3:1"_s.arg(black.name(), face.name())
                                .arg(pixels::contrast(black, face))));
        QVERIFY2(pixels::contrast(red, face) >= 3.0 || pixels::contrast(red, black) >= 3.0,
                 qPrintable(u"red band on %1"_s.arg(face.name())));
        for (const char *name : {"GroupBox9", "GroupBox10", "GroupBox11"}) {
            auto *group = ui::control<QGroupBox>(form.get(), name);
            const QFontMetrics metrics(group->font());
            const QRect title(6, 0, metrics.horizontalAdvance(group->title()) + 4, metrics.height());
            check(QString::fromLatin1(name) + u" beside the alarm frame"_s,
                  pixels::inkOf(group->grab().toImage(), title), QColor());
        }
        for (const char *name : {"RadioButton3", "RadioButton4"}) {
            auto *button = ui::control<QAbstractButton>(form.get(), name);
            const QImage image = button->grab().toImage();
            // The caption, right of the indicator.
            check(QString::fromLatin1(name) + u" beside the alarm frame"_s,
                  pixels::inkOf(image, QRect(18, 0, image.width() - 18, image.height())), QColor());
        }
        // A result on the third tab.
        tabs->setCurrentIndex(2);
        for (int n = 46; n <= 51; ++n)
            ui::control<QComboBox>(form.get(), qPrintable(u"ComboBox%1"_s.arg(n)))->setCurrentIndex(1);
        ui::control<QAbstractButton>(form.get(), "BitBtn7")->click();
        for (const char *name : {"Label3", "Label5"})
            check(QString::fromLatin1(name) + u" with a result"_s,
                  labelInk(ui::control<ResultLabel>(form.get(), name)), navy);

        // The about window's link.
        ui::control<QAbstractButton>(form.get(), "SpeedButton1")->click();
        auto *about = form->findChild<QWidget *>(u"Form3"_s);
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        auto *link = ui::control<QLabel>(about, "Label1");
        check(u"about: link"_s, pixels::inkOf(link->parentWidget()->grab().toImage(), link->geometry()),
              light ? QColor(0, 0, 255) : QColor());
        about->close();

        QCOMPARE(seen.size(), 14);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
};

QTEST_MAIN(LooksTest)
#include "test_looks.moc"
