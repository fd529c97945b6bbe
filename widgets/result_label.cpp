#include "widgets/result_label.h"

#include "widgets/announcer.h"
#include "widgets/form_looks.h"
#include "widgets/spoken_form.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFocusRect>

ResultLabel::ResultLabel(QWidget *parent, const QString &caption) : QLabel(parent) {
    setFont(looks::boldFont());
    applyTextColour();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A physician copies a result into the notes; selecting never changes the caption.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Reached with Tab, so that a screen reader can read the result again; after that flag,
    // which sets a click-only focus.
    setFocusPolicy(Qt::TabFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setText(caption);
    // A screen reader that enters the tab reads the labels that label nothing as its context, and
    // the result label again as the focus lands on it: an empty hidden label labels it, so that
    // it is read once, as the control it is.
    if (parent) {
        auto *relation = new QLabel(parent);
        relation->setObjectName(QStringLiteral("ResultLabelRelation"));
        relation->hide();
        relation->setBuddy(this);
    }
}

void ResultLabel::setText(const QString &caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    QLabel::setText(shown);
    // Read as said where the text writes symbols ("-12 баллов"), otherwise as shown.
    const QString spoken = spokenForm(shown);
    setAccessibleName(spoken == shown ? QString() : spoken);
    setOutdated(false);
}

void ResultLabel::setSpokenText(const QString &spoken) {
    setAccessibleName(spokenForm(spoken));
}

QString ResultLabel::outdatedNote() {
    return QCoreApplication::translate("result_label", "результат не соответствует вводу — нажмите «Расчет»");
}

void ResultLabel::setOutdated(bool outdated) {
    if (outdated == outdated_) return;
    outdated_ = outdated;
    applyTextColour();
    setAccessibleDescription(outdated ? outdatedNote() : QString());
    update();
    if (outdated) announceChange(this, outdatedNote());
}

// The text is drawn on the face its panel paints, the palette's button colour. Only the active
// and inactive colours are the label's own. An outdated result takes the plain text colour of
// its surroundings: the grey of disabled text would not read at 4.5:1 on most faces.
void ResultLabel::applyTextColour() {
    applyingColour_ = true;
    QPalette pal = palette();
    const QColor face = pal.color(QPalette::Button);
    const QPalette around = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    const QColor colour = outdated_
                              ? looks::readableOn(around.color(QPalette::Active, QPalette::WindowText), face)
                              : looks::readableOn(looks::kResultText, face);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, colour);
    setPalette(pal);
    applyingColour_ = false;
}

// A change of the desktop's colours reaches the label as a palette change: the colour is chosen
// again against the new face.
void ResultLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applyingColour_) applyTextColour();
}

// Shift+F10 opens the menu where a keyboard has no menu key, as on the lists.
void ResultLabel::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at(0, fontMetrics().height());
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        return;
    }
    QLabel::keyPressEvent(event);
}

// QLabel draws no focus: the style's focus frame says where the keyboard is. An outdated
// result's note takes the last line, over the face, in the form's plain face, slanted.
void ResultLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    if (outdated_) {
        QFont noteFont = looks::formFont();
        noteFont.setItalic(true);
        painter.setFont(noteFont);
        const QFontMetrics metrics(noteFont);
        const QRect area = contentsRect();
        const QRect line(area.left(), area.bottom() + 1 - metrics.height(), area.width(), metrics.height());
        painter.fillRect(line, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(outdatedNote(), Qt::ElideRight, line.width()));
    }
    if (!hasFocus()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// QLabel offers a menu only over a link: the label makes its own, with Qt's texts, and the
// page's commands join it.
void ResultLabel::contextMenuEvent(QContextMenuEvent *event) {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The selection, or the whole result when nothing is selected.
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] {
        QString copied = hasSelectedText() ? selectedText() : QLabel::text();
        copied.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        QGuiApplication::clipboard()->setText(copied);
    });
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                    [this] { setSelection(0, static_cast<int>(QLabel::text().size())); });
    if (isSignalConnected(QMetaMethod::fromSignal(&ResultLabel::contextMenuOpening))) {
        menu->addSeparator();
        Q_EMIT contextMenuOpening(menu);
    }
    event->accept();
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard && !menu->actions().isEmpty();
    if (fromKeyboard) announceMenu(this, menu, QCoreApplication::translate("result_label", "Меню результата"));
    menu->popup(event->globalPos());
    // Opened from the keyboard, its first command is highlighted: a screen reader hears the menu
    // open with it, and Enter takes it, as in the lists' unit menu.
    if (fromKeyboard) menu->setActiveAction(menu->actions().constFirst());
}
