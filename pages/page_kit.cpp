#include "pages/page_kit.h"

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
    combo->setAccessibleName(looks::text(list.caption));
    return combo;
}

} // namespace pages
