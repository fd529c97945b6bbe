#include "widgets/announcer.h"

#include "widgets/accessible_roles.h"
#include "widgets/form_looks.h"

#include <QAccessible>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kShownFor = 4000; // milliseconds, as a typed value's tip
const QString kName = QStringLiteral("Announcement");

NoticeLabel *noticeOf(QWidget *window, bool make) {
    auto *notice = window->findChild<NoticeLabel *>(kName, Qt::FindDirectChildrenOnly);
    if (notice || !make) return notice;
    notice = new NoticeLabel(window, Qt::ToolTip | Qt::FramelessWindowHint);
    notice->setObjectName(kName);
    notice->setPalette(QToolTip::palette());
    notice->setFont(looks::formFont());
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setMargin(2);
    notice->setAutoFillBackground(true);
    auto *timer = new QTimer(notice);
    timer->setObjectName(QStringLiteral("AnnouncementTimer"));
    timer->setSingleShot(true);
    timer->setInterval(kShownFor);
    QObject::connect(timer, &QTimer::timeout, notice, &QWidget::hide);
    return notice;
}

// Whether a screen reader listens: the platform's word, or the last change of it that Qt told.
class Listening : public QAccessible::ActivationObserver {
public:
    static bool now() {
        // Never destroyed: Qt keeps a pointer to it to the end.
        static auto *observer = [] {
            auto *made = new Listening;
            QAccessible::installActivationObserver(made);
            return made;
        }();
        return observer->active_ || QAccessible::isActive();
    }
    void accessibilityActiveChanged(bool active) override { active_ = active; }

private:
    bool active_ = false;
};

} // namespace

void listenForReaders() {
    Listening::now();
}

void announceChange(QWidget *near, const QString &text, Announced who) {
    if (!near || text.isEmpty()) return;
    if (who == Announced::ForReaders && !Listening::now()) return;
    QWidget *window = near->window();
    if (!window->isVisible()) return;
    NoticeLabel *notice = noticeOf(window, true);
    notice->setText(text);
    notice->adjustSize();
    // Below the control, inside the screen's free area.
    QPoint at = near->mapToGlobal(QPoint(0, near->height() + 2));
    if (const QScreen *screen = near->screen()) {
        const QRect free = screen->availableGeometry();
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - notice->width())));
        if (at.y() + notice->height() > free.bottom() + 1)
            at.setY(near->mapToGlobal(QPoint(0, 0)).y() - 2 - notice->height());
    }
    notice->move(at);
    notice->show();
    notice->raise();
    notice->announce();
    notice->findChild<QTimer *>(QStringLiteral("AnnouncementTimer"))->start();
}

void announceMenu(QWidget *owner, QMenu *menu, const QString &name) {
    menu->setAccessibleName(name);
    announceChange(owner, name);
}

QString shownAnnouncement(const QWidget *window) {
    const NoticeLabel *notice = noticeOf(const_cast<QWidget *>(window), false);
    return notice && notice->isVisible() ? notice->text() : QString();
}
