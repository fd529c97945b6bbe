#include "widgets/form_looks.h"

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

QGroupBox *groupBox(QWidget *parent, const char *name, Rect rect, const QString &caption) {
    return place(new QGroupBox(caption, parent), name, rect);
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
