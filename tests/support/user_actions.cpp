#include "support/user_actions.h"

#include "app/startup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ui {

QStringList answering(const std::function<void()> &action) {
    QStringList texts;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const auto buttons = box->buttons();
        const bool oneOk = buttons.size() == 1 && box->standardButton(buttons.front()) == QMessageBox::Ok;
        texts << (oneOk ? box->text() : QStringLiteral("<not a one-button message>"));
        box->done(QMessageBox::Ok);
    });
    answer.start();
    action();
    answer.stop();
    return texts;
}

QStringList click(QWidget *control) {
    return answering(
        [control] { QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center()); });
}

bool choose(QComboBox *list, int index) {
    list->setFocus();
    list->showPopup();
    QAbstractItemView *view = list->view();
    const QModelIndex row = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->setCurrentIndex(row);
    QTest::keyClick(view, Qt::Key_Return);
    return list->currentIndex() == index && !view->isVisible();
}

std::unique_ptr<TForm1> shownMainWindow() {
    auto form = startUp();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

} // namespace ui
