#include "widgets/form_looks.h"

#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {
// The form's group frame: its top line runs through the middle of the title, which stands a
// little in from the left, so that the form's controls (laid out from 16 pixels down) stand
// inside the frame. The platform style would draw the frame below the title, across them.
class FormGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int titleHeight = metrics.height();
        // An etched line, as the form's bevelled panels are drawn; styles would add their own
        // title room above a frame of theirs.
        qDrawShadeRect(&painter, rect().adjusted(0, titleHeight / 2, 0, 0), palette(), true, 1, 0);
        if (title().isEmpty()) return;
        // A title too long for the inset moves left to show whole.
        const int titleWidth = std::min(metrics.horizontalAdvance(title()) + 2 * kTitlePadding, width());
        const int titleLeft = std::clamp(width() - titleWidth - 2, 0, kTitleInset);
        const QRect titleRect(titleLeft, 0, titleWidth, titleHeight);
        painter.fillRect(titleRect, palette().brush(backgroundRole()));
        style()->drawItemText(&painter, titleRect.adjusted(kTitlePadding, 0, -kTitlePadding, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, palette(), isEnabled(),
                              title(), QPalette::WindowText);
    }

private:
    static constexpr int kTitleInset = 6;
    static constexpr int kTitlePadding = 2;
};
} // namespace

namespace looks {

QFont formFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont boldFont() {
    QFont font = formFont();
    font.setBold(true);
    return font;
}

QFont largeListFont() {
    QFont font = formFont();
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void narrowFont(QWidget *control, int stretch) {
    QFont narrow = control->font();
    narrow.setStretch(stretch);
    control->setFont(narrow);
}

QGroupBox *groupBox(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    return place(new FormGroupBox(caption, parent), name, rect);
}

QComboBox *pickList(QWidget *parent, const char *name, Rect rect, const QStringList &items) {
    auto *list = place(new QComboBox(parent), name, rect);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

QRadioButton *radioButton(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    return place(new QRadioButton(caption, parent), name, rect);
}

GlyphButton *glyphButton(QWidget *parent, const char *name, Rect rect, GlyphButton::Kind kind) {
    return place(new GlyphButton(parent, kind), name, rect);
}

void uncheck(QRadioButton *button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void chainTabOrder(const QList<QWidget *> &widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace looks
