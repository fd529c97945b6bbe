#include "app/main_window.h"

#include "about/about_window.h"
#include "app/platform/desktop_shell.h"
#include "app/widgets/form_looks.h"
#include "app/widgets/question.h"
#include "scores/apache3/apache3_page.h"
#include "scores/child_glasgow/child_glasgow_page.h"
#include "scores/crib_apgar/crib_apgar_page.h"
#include "scores/saps2_glasgow/saps2_glasgow_page.h"

#include <QDir>
#include <QFileInfo>

using looks::place;

TForm1::TForm1() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("объективизация состояния больного."));
    setFont(looks::formFont());
    setFixedSize(687, 467);
    move(227, 118);

    Panel1 = place(new BevelPanel(this), "Panel1", 0, 0, 687, 467);
    CoolBar1 = place(new QFrame(Panel1), "CoolBar1", 1, 1, 685, 30);
    SpeedButton3 = place(new SpeedButton(CoolBar1, Picture::Ambulance), "SpeedButton3", 0, 0, 27, 26);
    SpeedButton3->setToolTip(QStringLiteral("справочник"));
    SpeedButton3->setAccessibleName(SpeedButton3->toolTip());
    SpeedButton1 = place(new SpeedButton(CoolBar1, Picture::QuestionMark), "SpeedButton1", 27, 0, 29, 26);
    SpeedButton1->setToolTip(QStringLiteral("о программе"));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    SpeedButton5 = place(new SpeedButton(CoolBar1, Picture::FoldedSheet, QStringLiteral("Свернуть")),
                         "SpeedButton5", 531, 0, 81, 26);
    SpeedButton4 = place(new SpeedButton(CoolBar1, Picture::WalkingOut, QStringLiteral("Выход")),
                         "SpeedButton4", 612, 0, 67, 26);

    PageControl1 = place(new QTabWidget(Panel1), "PageControl1", 1, 32, 685, 434);
    // Created inside the tab control, so the form's font reaches them before their controls exist.
    // Built inside the tab control, so that the form's font is theirs before their controls
    // exist: reparenting a finished page would send a font change through every control.
    TabSheet1 = new Apache3Page(PageControl1);
    TabSheet2 = new CribApgarPage(PageControl1);
    TabSheet3 = new Saps2GlasgowPage(PageControl1);
    TabSheet4 = new ChildGlasgowPage(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("система APACHE-III"));
    PageControl1->addTab(TabSheet2, QStringLiteral("шкала CRIB и АПГАР"));
    PageControl1->addTab(TabSheet3, QStringLiteral("шкала SAPS -II и Глазго"));
    PageControl1->addTab(TabSheet4, QStringLiteral(" шкала Глазго для детей"));
    PageControl1->setCurrentIndex(0);

    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);

    // A separate window that lives as long as the main one; closing it only hides it.
    Form3 = new TForm3(this);
}

TForm1::~TForm1() = default;

void TForm1::SpeedButton3Click() {
    // A bare name: the shell looks for it in the current working folder, not beside the program.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("sarvint.hlp"));
    if (!QFileInfo(path).isFile() || !desktopShell().openDocument(path))
        showQuestion(this, QStringLiteral(
                               "отсутствует файл справки!\nПроверьте его наличие в каталоге с программой!"));
}

void TForm1::SpeedButton1Click() {
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

void TForm1::SpeedButton5Click() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::SpeedButton4Click() {
    close();
}
