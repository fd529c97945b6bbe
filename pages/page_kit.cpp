#include "pages/page_kit.h"

#include <QGroupBox>
#include <QLabel>

namespace pages {

QStringList itemTexts(const PickList &list) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list.size()));
    for (std::string_view item : list.items)
        texts << looks::text(item);
    return texts;
}

QComboBox *pickList(QWidget *parent, const char *name, looks::Rect rect, const PickList &list) {
    QComboBox *combo = looks::pickList(parent, name, rect, itemTexts(list));
    const QString caption = looks::text(list.caption);
    combo->setAccessibleName(caption);
    combo->setAccessibleDescription(caption);
    combo->setToolTip(caption);
    const auto *group = qobject_cast<QGroupBox *>(parent);
    if (!group || group->title().trimmed() != caption) {
        auto *label = new QLabel(caption, parent);
        label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        label->hide();
        label->setBuddy(combo);
    }
    return combo;
}

void announce(QWidget *resultLabel) {
    if (!resultLabel->hasFocus()) resultLabel->setFocus(Qt::OtherFocusReason);
}

} // namespace pages
