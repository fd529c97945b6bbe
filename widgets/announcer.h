#pragma once

#include <QString>

class QMenu;
class QWidget;

// What happened that the focus does not say (a list emptied by another, a result gone stale,
// a reset, a saved file): a screen reader speaks it at once, wherever the focus is. It is a
// notification beside the control it concerns, which a sighted user sees for a few seconds too
// where that is asked for; otherwise it is made only while a screen reader listens, since the
// screen shows the change in its own way. A new announcement of a window replaces the last.
enum class Announced { ForReaders, ForEveryone };
void announceChange(QWidget *near, const QString &text, Announced who = Announced::ForReaders);

// A menu opened from the keyboard at its first command: a screen reader hears which menu opened,
// then that command. Qt's popup is no child of the window on the bus, so a reader would say the
// command alone, as if the focus had moved to another control.
void announceMenu(QWidget *owner, QMenu *menu, const QString &name);

// Starts following whether a screen reader listens (installAccessibleRoles() calls it).
void listenForReaders();

// The announcement a window shows, empty when none: for tests and tools.
QString shownAnnouncement(const QWidget *window);
