// Looks and behaviour shared by all controls of one kind.
#include "widgets/accessible_roles.h"
#include "widgets/announcer.h"
#include "widgets/bevel_panel.h"
#include "widgets/form_looks.h"
#include "widgets/glyph_button.h"
#include "widgets/question.h"
#include "widgets/result_label.h"
#include "widgets/spoken_form.h"

#include "support/pixels.h"
#include "support/user_actions.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class WidgetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resultLabelKeepsCarriageReturnsAndShowsLines() {
        ResultLabel label(nullptr, QStringLiteral("старт"));
        label.setText(QStringLiteral("первая\r вторая\rтретья"));
        QCOMPARE(label.text(), QStringLiteral("первая\r вторая\rтретья"));
        QCOMPARE(label.property("text").toString(), QStringLiteral("первая\r вторая\rтретья"));
        QCOMPARE(static_cast<QLabel &>(label).text(), QStringLiteral("первая\n вторая\nтретья"));
        QVERIFY(label.wordWrap());
        QVERIFY(label.font().bold());
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    // Enter, the keypad's Enter and Space press a focused button, once each; Enter with another
    // modifier does not. The result label is reached with Tab, not by a click.
    void buttonsAnswerEnterAndTheLabelTakesTab() {
        QWidget window;
        auto *button = new GlyphButton(&window, GlyphButton::Kind::Calculate);
        auto *label = new ResultLabel(&window, QStringLiteral("итог"));
        label->move(0, 40);
        QVERIFY(ui::showWindow(&window));
        int presses = 0;
        connect(button, &QPushButton::clicked, this, [&presses] { ++presses; });
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(presses, 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(presses, 2);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(presses, 3);
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(presses, 3);
        QCOMPARE(label->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
    }

    // The form's controls start 16 pixels down a group: the frame's top line must run above
    // them, through the title, not below the title across them. Read from the drawn frame, in a
    // column clear of the title.
    void groupFrameRunsAboveItsControls() {
        QWidget window;
        window.setFont(looks::formFont());
        QGroupBox *group =
            looks::groupBox(&window, "GroupBox1", {8, 8, 185, 49}, QStringLiteral("среднее АД"));
        QVERIFY(ui::showWindow(&window));
        QImage image(group->size(), QImage::Format_RGB32);
        image.fill(group->palette().color(QPalette::Window));
        group->render(&image, {}, {}, QWidget::DrawWindowBackground);
        const int column = image.width() - 4;           // right of the short title, left of the frame's edge
        const QRgb background = image.pixel(column, 0); // beside the title, above any frame
        int frameTop = -1;
        for (int y = 1; y < image.height() && frameTop < 0; ++y)
            if (image.pixel(column, y) != background) frameTop = y;
        QVERIFY(frameTop >= 0);
        QVERIFY2(frameTop + 2 <= 16, qPrintable(QString::number(frameTop)));
        QVERIFY(frameTop >= 4); // through the title, not above it
    }

    void resultLabelTextCanBeCopied() {
        QWidget window;
        auto *label = new ResultLabel(&window, QStringLiteral("итог\rстрока"));
        label->setGeometry(0, 0, 200, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(ui::activate(&window));
        // Drag across the whole text with the mouse, then Ctrl+C.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(label, QPoint(199, 39));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(199, 39));
        QVERIFY(label->hasSelectedText());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("итог\nстрока"));
        QCOMPARE(label->text(), QStringLiteral("итог\rстрока"));
    }

    // The label's context menu copies the selection, or the whole result when nothing is
    // selected, with its lines; a page's commands join the menu after a separator.
    void resultLabelMenuCopiesAndTakesThePagesCommands() {
        QWidget window;
        auto *label = new ResultLabel(&window, QStringLiteral("итог\rстрока"));
        label->setGeometry(0, 0, 200, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction pageCommand(QStringLiteral("команда"));
        QObject::connect(label, &ResultLabel::contextMenuOpening, label,
                         [&pageCommand](QMenu *menu) { menu->addAction(&pageCommand); });
        const auto openMenu = [label] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    label->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(label, &event);
            return qobject_cast<QMenu *>(QApplication::activePopupWidget());
        };
        QMenu *menu = openMenu();
        QVERIFY(menu);
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), 4);
        QVERIFY(entries.at(2)->isSeparator());
        QCOMPARE(entries.at(3), &pageCommand);
        QGuiApplication::clipboard()->clear();
        entries.at(0)->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("итог\nстрока"));

        menu = openMenu();
        QVERIFY(menu);
        menu->actions().at(1)->trigger(); // select all
        menu->close();
        QVERIFY(label->hasSelectedText());
        menu = openMenu();
        QVERIFY(menu);
        QGuiApplication::clipboard()->clear();
        menu->actions().at(0)->trigger();
        menu->close();
        // A selection across lines is copied with line feeds, not Unicode paragraph separators.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("итог\nстрока"));
        label->setSelection(0, 4);
        menu = openMenu();
        QVERIFY(menu);
        menu->actions().at(0)->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("итог"));
        QCOMPARE(label->text(), QStringLiteral("итог\rстрока"));
    }

    // A panel shows the button face of the palette it lives in, through a change of the colour
    // scheme too; an explicit colour holds until it is reset.
    void bevelPanelColourFollowsThePalette() {
        QWidget window;
        auto *panel = new BevelPanel(&window);
        panel->setGeometry(0, 0, 40, 30);
        const auto faceShown = [panel] { return panel->grab().toImage().pixelColor(20, 15); };
        QPalette scheme = window.palette();
        scheme.setColor(QPalette::Button, QColor(10, 120, 30));
        window.setPalette(scheme);
        QCOMPARE(panel->color(), QColor(10, 120, 30));
        QCOMPARE(faceShown(), QColor(10, 120, 30));

        panel->setColor(Qt::red);
        scheme.setColor(QPalette::Button, QColor(200, 200, 40));
        window.setPalette(scheme);
        QCOMPARE(panel->color(), QColor(255, 0, 0));
        QCOMPARE(faceShown(), QColor(255, 0, 0));

        panel->resetColor();
        QCOMPARE(panel->color(), QColor(200, 200, 40));
        QCOMPARE(faceShown(), QColor(200, 200, 40));
    }

    // Children of a panel keep the text colours of the window, not of a button.
    void panelChildrenKeepWindowText() {
        QWidget window;
        QPalette scheme = window.palette();
        scheme.setColor(QPalette::WindowText, QColor(1, 2, 3));
        scheme.setColor(QPalette::ButtonText, QColor(200, 0, 0));
        window.setPalette(scheme);
        auto *panel = new BevelPanel(&window);
        auto *label = new QLabel(QStringLiteral("текст"), panel);
        QCOMPARE(label->foregroundRole(), QPalette::WindowText);
    }

    void glyphButtonsShareTheirPictures() {
        GlyphButton calc1(nullptr, GlyphButton::Kind::Calculate);
        GlyphButton calc2(nullptr, GlyphButton::Kind::Calculate);
        GlyphButton reset(nullptr, GlyphButton::Kind::Reset);
        QCOMPARE(calc1.text(), QStringLiteral("Расчет"));
        QCOMPARE(reset.text(), QStringLiteral("Сброс"));
        QVERIFY(calc1.font().bold());
        QCOMPARE(calc1.iconSize(), QSize(16, 16));
        QVERIFY(!calc1.icon().isNull() && !reset.icon().isNull());
        QCOMPARE(calc1.icon().cacheKey(), calc2.icon().cacheKey());
        QVERIFY(calc1.icon().cacheKey() != reset.icon().cacheKey());
        // The greyed twin of a disabled button comes from the same picture.
        const QImage normal = calc1.icon().pixmap(16, QIcon::Normal).toImage();
        const QImage greyed = calc1.icon().pixmap(16, QIcon::Disabled).toImage();
        QVERIFY(!normal.isNull() && !greyed.isNull());
        QVERIFY(normal != greyed);
    }

    // A narrowed list's font reaches its drop-down, built before the font is set or after.
    void listFontReachesItsDropDown() {
        QWidget window;
        window.setFont(looks::formFont());
        const QStringList items{QStringLiteral("один"), QStringLiteral("продолжительность")};
        auto *later = looks::pickList(&window, "later", {0, 0, 100, 21}, items);
        const QSize wide = later->sizeHint();
        auto *before = looks::pickList(&window, "before", {0, 30, 100, 21}, {QStringLiteral("один")});
        QVERIFY(before->view());
        looks::narrowFont(later);
        looks::narrowFont(before);
        for (QComboBox *list : {later, before}) {
            QCOMPARE(list->font().stretch(), 90);
            QCOMPARE(list->view()->font().stretch(), 90);
            QCOMPARE(list->view()->font(), list->font());
        }
        // Its size is measured in the narrowed font, as that of a list built in it.
        QWidget narrowed;
        narrowed.setFont(later->font());
        const QSize hint = looks::pickList(&narrowed, "built", {0, 0, 100, 21}, items)->sizeHint();
        QVERIFY(hint.width() < wide.width());
        QCOMPARE(later->sizeHint(), hint);
    }

    // The form's font is the face its family list finds, named first, so that Qt finds it at
    // once; the other names stay behind it for the glyphs that face lacks.
    void formFontIsElevenPixelSans() {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        QFont listed;
        listed.setFamilies(wanted);
        listed.setStyleHint(QFont::SansSerif);
        listed.setPixelSize(11);
        const QFont font = looks::formFont();
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        QCOMPARE(QFontInfo(font).family(), QFontInfo(listed).family());
        QStringList families = font.families();
        QVERIFY(QFontDatabase::hasFamily(families.value(0)) || families == wanted);
        families.sort();
        QStringList sorted = wanted;
        sorted.sort();
        QCOMPARE(families, sorted);
        for (const QFont &derived : {looks::boldFont(), looks::largeListFont()})
            QCOMPARE(QFontInfo(derived).family(), QFontInfo(font).family());
        // Every character of the program's texts is drawn in each of the form's fonts, by the face
        // itself or, where the face lacks one, by a fallback face.
        QStringList undrawn;
        for (const QFont &derived : {font, looks::boldFont(), looks::largeListFont()}) {
            const QFontMetrics metrics(derived);
            for (const uint c : looks::formCharacters().toUcs4())
                if (!metrics.inFontUcs4(c)) undrawn << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'));
        }
        QVERIFY2(undrawn.isEmpty(), qPrintable(undrawn.join(u' ')));
        QVERIFY(looks::formCharacters().contains(QChar(u'ё')));
    }

    // A question box draws its text in the form's face, and a short question is as wide as its
    // title needs beside the title bar's buttons; a long one is as wide as its text.
    void questionTakesTheFormFaceAndShowsItsTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("чсс?");
        QTest::newRow("long") << QStringLiteral("Проверьте его наличие в каталоге с программой! Проверьте его наличие");
    }
    void questionTakesTheFormFaceAndShowsItsTitle() {
        QFETCH(QString, text);
        QCoreApplication::setApplicationName(QStringLiteral("Sarvint"));
        QWidget parent;
        int width = 0;
        QString family, title;
        int textWidth = 0;
        QTimer::singleShot(0, &parent, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            width = box->width();
            title = box->windowTitle();
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            family = label ? QFontInfo(label->font()).family() : QString();
            textWidth = label ? label->fontMetrics().horizontalAdvance(text) : 0;
            box->done(QMessageBox::Ok);
        });
        showQuestion(&parent, text);
        QCOMPARE(title, QStringLiteral("Sarvint"));
        QCOMPARE(family, QFontInfo(looks::formFont()).family());
        // The title in the desktop's face, and an icon and three buttons of a title bar's height.
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(width >= QFontMetrics(QApplication::font()).horizontalAdvance(title) + 4 * titleBar,
                 qPrintable(QString::number(width)));
        QVERIFY2(width >= textWidth, qPrintable(QString::number(width)));
    }

    // A reader that reads a box's text only from labels of three words or more hears a short
    // question from the box's own text.
    void questionTellsItsTextToAReader_data() { questionTakesTheFormFaceAndShowsItsTitle_data(); }
    void questionTellsItsTextToAReader() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the text serves the AT-SPI bridge");
#endif
        QFETCH(QString, text);
        installAccessibleRoles();
        QWidget parent;
        QString said;
        QTimer::singleShot(0, &parent, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) return;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            if (QAccessibleTextInterface *boxText = iface ? iface->textInterface() : nullptr)
                said = boxText->text(0, boxText->characterCount());
            box->done(QMessageBox::Ok);
        });
        showQuestion(&parent, text);
        QCOMPARE(said, text);
    }

    // Reached with Tab, the label shows the style's focus frame round its edge, its text as it
    // was; Shift+F10 opens its menu as the menu key does.
    void focusedLabelShowsItsFrameAndOpensItsMenuWithShiftF10() {
        QWidget window;
        auto *button = new GlyphButton(&window, GlyphButton::Kind::Calculate);
        auto *label = new ResultLabel(&window, QStringLiteral("итог 12"));
        label->setGeometry(0, 40, 200, 40);
        QVERIFY(ui::showWindow(&window));
        button->setFocus();
        const QImage before = label->grab().toImage();
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        const QImage focused = label->grab().toImage();
        // Pixels that change clearly lie along the edge, all round it (a style may tint the inside
        // a little, as Fusion does).
        int edge = 0, inside = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (pixels::near(focused.pixelColor(x, y), before.pixelColor(x, y), 24)) continue;
                const bool atEdge = x < 3 || y < 3 || x >= focused.width() - 3 || y >= focused.height() - 3;
                ++(atEdge ? edge : inside);
            }
        QVERIFY2(edge > focused.width() + focused.height(), qPrintable(QString::number(edge)));
        QCOMPARE(inside, 0);
        for (const QPoint &side : {QPoint(100, 1), QPoint(100, 38), QPoint(1, 20), QPoint(198, 20)}) {
            bool changed = false;
            for (int d = -1; d <= 1; ++d)
                for (int e = -1; e <= 1; ++e)
                    changed = changed || !pixels::near(focused.pixelColor(side + QPoint(d, e)),
                                                       before.pixelColor(side + QPoint(d, e)), 24);
            QVERIFY2(changed, qPrintable(QStringLiteral("%1,%2").arg(side.x()).arg(side.y())));
        }

        QTest::keyClick(label, Qt::Key_F10, Qt::ShiftModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(menu->geometry().intersects(QRect(label->mapToGlobal(QPoint(0, 0)), label->size())));
        // From the keyboard it opens at its first command, which a screen reader hears.
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
        menu->close();
        QTest::keyClick(label, Qt::Key_F10);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // What the form writes in symbols, as a physician says it; text without symbols unchanged.
    void spokenForms_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("said");
        QTest::newRow("range") << u"40-49"_s << u"от 40 до 49"_s;
        QTest::newRow("decimal range") << u"36-39.9"_s << u"от 36 до 39.9"_s;
        QTest::newRow("range counting down") << u"1350-851"_s << u"от 1350 до 851"_s;
        QTest::newRow("negative range") << u"-7.0--9.9"_s << u"от -7.0 до -9.9"_s;
        QTest::newRow("at most") << u"<=39"_s << u"не более 39"_s;
        QTest::newRow("at least") << u">=155"_s << u"не менее 155"_s;
        QTest::newRow("below") << u"<0.5"_s << u"менее 0.5"_s;
        QTest::newRow("above, negative") << u">-7.0 ммоль/л"_s << u"более -7.0 ммоль/л"_s;
        QTest::newRow("a bound after a name")
            << u"АаРО2 при FiO2>=0,5рт.ст"_s << u"АаРО2 при FiO2 не менее 0,5рт. ст."_s;
        QTest::newRow("unit") << u"Ра кислор. мм.рт.ст."_s << u"Ра кислор. мм рт. ст."_s;
        QTest::newRow("per minute") << u"ЧСС/мин"_s << u"ЧСС в минуту"_s;
        QTest::newRow("a range in words") << u"ИВЛ, ЧДД 6-12"_s << u"ИВЛ, ЧДД от 6 до 12"_s;
        QTest::newRow("a dash before points")
            << u"Норма при возрасте менее 6 мес -12 баллов, 1-2года -13 баллов"_s
            << u"Норма при возрасте менее 6 мес 12 баллов, от 1 до 2года 13 баллов"_s;
        QTest::newRow("tip") << u"123 уд/мин → 120-139: 7 баллов"_s
                             << u"123 в минуту: от 120 до 139, 7 баллов"_s;
        QTest::newRow("no symbols") << u"Самостоятельное"_s << u"Самостоятельное"_s;
        QTest::newRow("a number alone") << u"pH 7.35"_s << u"pH 7.35"_s;
        QTest::newRow("a result") << u"индекс оценки по шкале CRIB равен 12"_s
                                  << u"индекс оценки по шкале CRIB равен 12"_s;
    }
    void spokenForms() {
        QFETCH(QString, written);
        QFETCH(QString, said);
        QCOMPARE(spokenForm(written), said);
    }

    // An outdated result keeps its text, readable at 4.5:1 but no longer in the result's own
    // colour, with a note on its last line and in its description, until the next caption; in a
    // dark palette too, where the current result is a readable light blue.
    void outdatedResultReadsAndSaysSo_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("light");
        QTest::newRow("light") << QApplication::palette() << true;
        QTest::newRow("dark") << pixels::darkPalette() << false;
    }
    void outdatedResultReadsAndSaysSo() {
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        QWidget window;
        window.setPalette(palette);
        auto *panel = new BevelPanel(&window, BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Lowered);
        panel->setGeometry(0, 0, 400, 60);
        auto *label = new ResultLabel(panel, QStringLiteral("Оценка по шкале Глазго: 15, сознание ясное"));
        label->setGeometry(8, 8, 380, 40);
        QVERIFY(ui::showWindow(&window));
        const int noteHeight = QFontMetrics(looks::formFont()).height();
        const QRect result(label->x(), label->y(), label->width(), label->height() - noteHeight);
        const QRect note(label->x(), label->geometry().bottom() + 1 - noteHeight, label->width(), noteHeight);
        const auto inkShown = [panel](const QRect &area) {
            return pixels::inkOf(panel->grab().toImage(), area);
        };
        const pixels::Ink current = inkShown(result);
        QVERIFY2(current.contrast >= 4.5, qPrintable(QString::number(current.contrast)));
        QVERIFY(current.pixels > 20);
        if (light) QCOMPARE(current.text, QColor(0, 0, 128));
        QCOMPARE(inkShown(note).pixels, 0);
        QCOMPARE(label->accessibleDescription(), QString());

        // Announced as it goes out of date, once: a second change of an input says nothing more.
        installAccessibleRoles(); // as start-up does
        QAccessible::setActive(true);
        label->setOutdated(true);
        QCOMPARE(shownAnnouncement(&window), ResultLabel::outdatedNote());
        window.findChild<QWidget *>(QStringLiteral("Announcement"))->hide();
        label->setOutdated(true);
        QCOMPARE(shownAnnouncement(&window), QString());
        QAccessible::setActive(false);
        const pixels::Ink outdated = inkShown(result);
        QVERIFY2(outdated.contrast >= 4.5, qPrintable(QString::number(outdated.contrast)));
        QVERIFY2(!pixels::near(outdated.text, current.text, 16), qPrintable(outdated.text.name()));
        QCOMPARE(outdated.background, current.background);
        // The note reads as the text does, on its own line.
        const pixels::Ink noted = inkShown(note);
        QVERIFY2(noted.pixels > 20 && noted.contrast >= 4.5, qPrintable(QString::number(noted.contrast)));
        QCOMPARE(label->text(), QStringLiteral("Оценка по шкале Глазго: 15, сознание ясное"));
        QCOMPARE(label->accessibleDescription(),
                 QStringLiteral("результат не соответствует вводу — нажмите «Расчет»"));

        label->setText(QStringLiteral("Оценка по шкале Глазго:"));
        QVERIFY(!label->isOutdated());
        QCOMPARE(label->accessibleDescription(), QString());
        QCOMPARE(inkShown(result).text, current.text);
        QCOMPARE(inkShown(note).pixels, 0);
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
