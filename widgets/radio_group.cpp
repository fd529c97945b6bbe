#include "widgets/radio_group.h"

#include "widgets/accessible_roles.h"
#include "widgets/group_frame.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <utility>

namespace {
// An item answers a click anywhere on its row, not only on its circle and text, so that the
// even rows of the group leave no dead gaps between the items.
class ItemButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
} // namespace

RadioGroup::RadioGroup(QWidget *parent, const QString &title)
    : QGroupBox(title, parent), exclusive_(new QButtonGroup(this)) {
    exposeAsChoiceGroup(this);
}

void RadioGroup::setItems(const QStringList &items) {
    setItemIndex(-1);
    items_ = items;
    while (buttons_.size() < items_.size()) {
        QRadioButton *button = new ItemButton(this);
        if (!buttons_.isEmpty()) QWidget::setTabOrder(buttons_.back(), button);
        // Not clicked: an assistive tool checks a button by toggle(), which clicks nothing.
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked) buttonChecked(button);
        });
        buttons_.append(button);
    }
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        QRadioButton *button = buttons_[i];
        const bool used = i < items_.size();
        button->setText(used ? items_[i] : QString());
        button->setVisible(used);
        // Arrow keys move among the group's buttons: spare ones must not be among them.
        if (used)
            exclusive_->addButton(button);
        else
            exclusive_->removeButton(button);
    }
    arrange();
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= items_.size()) index = -1;
    index_ = index;
    const bool wasSetting = std::exchange(settingIndex_, true);
    for (qsizetype i = 0; i < items_.size(); ++i) {
        QRadioButton *button = buttons_[i];
        const bool checked = i == index;
        if (button->isChecked() == checked) continue;
        // An exclusive group refuses to uncheck its checked button.
        exclusive_->setExclusive(false);
        button->setChecked(checked);
        exclusive_->setExclusive(true);
    }
    settingIndex_ = wasSetting;
}

void RadioGroup::buttonChecked(QRadioButton *button) {
    if (settingIndex_) return;
    const int index = static_cast<int>(buttons_.indexOf(button));
    if (index < 0 || index >= items_.size() || index == index_) return;
    index_ = index;
    Q_EMIT itemClicked(index);
}

void RadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent *event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrange();
}

void RadioGroup::paintEvent(QPaintEvent *) {
    paintGroupFrame(this);
}

// The items share the room inside the frame, below its title, evenly, one row each.
void RadioGroup::arrange() {
    if (items_.isEmpty()) return;
    const QRect room = contentsRect();
    const int count = static_cast<int>(items_.size());
    const int rowHeight = room.height() / count;
    const int top = room.top() + (room.height() % count) / 2;
    const int left = room.left() + 5;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry(left, top + i * rowHeight, room.right() + 1 - left, rowHeight);
}
