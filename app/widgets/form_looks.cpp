#include "app/widgets/form_looks.h"

#include <QApplication>
#include <QPalette>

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

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QGroupBox *groupBox(QWidget *parent, const char *name, int left, int top, int width, int height,
                    std::string_view caption) {
    auto *box = place(new QGroupBox(text(caption), parent), name, left, top, width, height);
    box->setAccessibleName(box->title());
    return box;
}

QComboBox *pickList(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const PickList &table) {
    auto *list = place(new QComboBox(parent), name, left, top, width, height);
    list->setEditable(false);
    for (std::string_view item : table.items)
        list->addItem(text(item));
    list->setCurrentIndex(0);
    return list;
}

void chainTabOrder(std::initializer_list<QWidget *> widgets) {
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace looks
