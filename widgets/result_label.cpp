#include "widgets/result_label.h"

#include "widgets/form_looks.h"

#include <QApplication>
#include <QContextMenuEvent>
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
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setText(caption);
}

void ResultLabel::setText(const QString &caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    QLabel::setText(shown);
}

// QLabel builds its copy menu itself and shows it at once; the page's commands join that menu.
void ResultLabel::contextMenuEvent(QContextMenuEvent *event) {
    QLabel::contextMenuEvent(event);
    if (!isSignalConnected(QMetaMethod::fromSignal(&ResultLabel::contextMenuOpening))) return;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu && menu->parent() == this) {
        menu->addSeparator();
        Q_EMIT contextMenuOpening(menu);
        return;
    }
    menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Q_EMIT contextMenuOpening(menu);
    event->accept();
    menu->popup(event->globalPos());
}
