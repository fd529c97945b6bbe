#include "widgets/result_label.h"

#include "widgets/form_looks.h"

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
