#include "widgets/result_label.h"

#include "widgets/form_looks.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QPalette>

ResultLabel::ResultLabel(QWidget *parent, const QString &caption) : QLabel(parent) {
    setFont(looks::boldFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, looks::kResultText);
    setPalette(pal);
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
}

void ResultLabel::setText(const QString &caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    QLabel::setText(shown);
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
    menu->popup(event->globalPos());
}
