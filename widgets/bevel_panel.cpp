#include "widgets/bevel_panel.h"

#include <QPainter>
#include <QPalette>

BevelPanel::BevelPanel(QWidget *parent, Bevel outer, Bevel inner)
    : QFrame(parent), outer_(outer), inner_(inner) {
    setFrameShape(QFrame::NoFrame);
}

// The panel paints its own face: taking the button role as its background would also give its
// children the button's text colour.
QColor BevelPanel::color() const {
    return color_.value_or(palette().color(QPalette::Button));
}

void BevelPanel::setColor(const QColor &color) {
    color_ = color;
    update();
}

void BevelPanel::resetColor() {
    color_.reset();
    update();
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
    painter.fillRect(rect, color());
    drawBevel(painter, rect, outer_, palette());
    if (outer_ != Bevel::None) rect.adjust(1, 1, -1, -1);
    drawBevel(painter, rect, inner_, palette());
}
