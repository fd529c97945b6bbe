#include "widgets/speed_button.h"

#include "widgets/form_looks.h"

SpeedButton::SpeedButton(QWidget *parent, Picture which, const QString &caption) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIcon(picture(which));
    setIconSize(QSize(16, 16));
    if (caption.isEmpty()) {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        setFont(looks::boldFont());
        setText(caption);
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
}
