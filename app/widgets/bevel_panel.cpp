#include "app/widgets/bevel_panel.h"

#include "app/widgets/form_looks.h"

#include <QPainter>
#include <QPalette>

BevelPanel::BevelPanel(QWidget *parent, Bevel outer, Bevel inner)
    : QFrame(parent), outer_(outer), inner_(inner) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setColor(looks::buttonFace());
}

QColor BevelPanel::color() const {
    return palette().color(QPalette::Window);
}

void BevelPanel::setColor(const QColor &color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

namespace {
void drawBevel(QPainter &painter, QRect rect, BevelPanel::Bevel bevel, const QPalette &pal) {
    if (bevel == BevelPanel::Bevel::None) return;
    const bool raised = bevel == BevelPanel::Bevel::Raised;
    const QColor topLeft = raised ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    const QColor bottomRight = raised ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}
} // namespace

void BevelPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QRect rect = this->rect();
    drawBevel(painter, rect, outer_, palette());
    if (outer_ != Bevel::None) rect.adjust(1, 1, -1, -1);
    drawBevel(painter, rect, inner_, palette());
}
