#include "widgets/contrast_style.h"

#include "widgets/form_looks.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <initializer_list>

namespace {
// The least contrast of a colour against each of the faces.
double leastContrast(const QColor &colour, std::initializer_list<QColor> faces) {
    double least = 21.0;
    for (const QColor &face : faces)
        if (face.isValid()) least = std::min(least, looks::contrastRatio(colour, face));
    return least;
}
} // namespace

ContrastStyle::ContrastStyle(QStyle *base) : QProxyStyle(base) {
    fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QColor ContrastStyle::focusColour(const QPalette &palette, const QColor &background) {
    const std::initializer_list<QColor> faces = {palette.color(QPalette::Window),
                                                 palette.color(QPalette::Base),
                                                 palette.color(QPalette::Button), background};
    for (const QColor &candidate : {palette.color(QPalette::WindowText), palette.color(QPalette::Text)})
        if (leastContrast(candidate, faces) >= 3.0) return candidate;
    const QColor black(Qt::black), white(Qt::white);
    return leastContrast(black, faces) >= leastContrast(white, faces) ? black : white;
}

QColor ContrastStyle::outlineColour(const QPalette &palette) {
    const QColor face = palette.color(QPalette::Window);
    return looks::readableOn(face.darker(150), face, 4.5);
}

bool ContrastStyle::showsFocus(const QStyleOption *option) const {
    return (option->state & State_HasFocus) && (!fusion_ || (option->state & State_KeyboardFocusChange));
}

// Two lines, the outer one on the rectangle's edge, drawn whole pixels wide at any scale.
void ContrastStyle::drawFocusRing(const QStyleOption *option, QPainter *painter,
                                  const QColor &background) const {
    const QRect rect = option->rect;
    if (rect.width() < 2 || rect.height() < 2) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        QPen(focusColour(option->palette, background), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    if (rect.width() > 4 && rect.height() > 4) painter->drawRect(rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const {
    switch (element) {
    case PE_FrameFocusRect: {
        if (fusion_ && !(option->state & State_KeyboardFocusChange)) return;
        const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
        drawFocusRing(option, painter, focus ? focus->backgroundColor : QColor());
        return;
    }
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!fusion_) return;
        // Fusion's own outline, in a colour that stands out from the face.
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (element == PE_IndicatorRadioButton) {
            // A little wider than a pixel: a circle one pixel wide covers few pixels whole.
            painter->setPen(QPen(outlineColour(option->palette), 1.5));
            const QRect rect = option->rect;
            const QPointF centre = rect.center() + QPoint(1, 1);
            const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
            QPainterPath circle;
            circle.addEllipse(centre, radius, radius);
            painter->drawPath(circle);
        } else {
            painter->setPen(QPen(outlineColour(option->palette)));
            painter->translate(0.5, 0.5);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
        return;
    case PE_PanelButtonCommand:
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion shows a field's focus however it came, as the caret does.
        if (fusion_ && (option->state & State_HasFocus) &&
            (element == PE_FrameLineEdit || (option->state & State_KeyboardFocusChange)))
            drawFocusRing(option, painter, QColor());
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const {
    // The common style draws a tab's focus frame with its own primitive, past this style: the tab is
    // drawn without the focus, and the ring where that frame would be.
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (element != CE_TabBarTabLabel || !tab || !(tab->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionTab unfocused(*tab);
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    if (!showsFocus(tab)) return;
    const int offset = 1 + pixelMetric(PM_DefaultFrameWidth, tab, widget);
    QStyleOptionFocusRect ring;
    ring.QStyleOption::operator=(*tab);
    ring.rect.setRect(tab->rect.left() + 1 + offset, tab->rect.top() + offset,
                      tab->rect.width() - 1 - 2 * offset, tab->rect.height() - 2 * offset);
    drawFocusRing(&ring, painter, QColor());
}

void ContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (fusion_ && (control == CC_ComboBox || control == CC_SpinBox) && showsFocus(option))
        drawFocusRing(option, painter, QColor());
}

void useContrastStyle() {
    if (qobject_cast<ContrastStyle *>(QApplication::style())) return;
    // A base of its own: the application deletes the style it replaces.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base) return;
    QApplication::setStyle(new ContrastStyle(base));
}
