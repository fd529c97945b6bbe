#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QWidget;
class TForm1;

namespace ui {

// Runs an action as a user would, answering with OK every message box that it opens, and
// returns the texts of those boxes in order. A box with any button but OK is reported as
// "<not a one-button message>" so that a test cannot miss it.
QStringList answering(const std::function<void()> &action);

// A left click on a shown control, with the messages it raised.
QStringList click(QWidget *control);

// Chooses an item of a pick list as a user would: opens its popup, moves to the row and
// presses Return. False when the list did not end up at that item with its popup closed.
[[nodiscard]] bool choose(QComboBox *list, int index);

// The main window as start-up builds it, shown offscreen and active.
std::unique_ptr<TForm1> shownMainWindow();

} // namespace ui
