#pragma once

#include <QFrame>
#include <QTabWidget>
#include <QWidget>

#include "app/widgets/bevel_panel.h"
#include "app/widgets/speed_button.h"

class Apache3Page;
class CribApgarPage;
class Saps2GlasgowPage;
class ChildGlasgowPage;
class TForm3;

// The main window: the tool bar, the four tabs of calculators, and the about window it owns.
// Controls carry the form's names, as members and as object names.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    BevelPanel *Panel1;
    QFrame *CoolBar1;
    SpeedButton *SpeedButton3;
    SpeedButton *SpeedButton1;
    SpeedButton *SpeedButton5;
    SpeedButton *SpeedButton4;
    QTabWidget *PageControl1;
    Apache3Page *TabSheet1;
    CribApgarPage *TabSheet2;
    Saps2GlasgowPage *TabSheet3;
    ChildGlasgowPage *TabSheet4;
    TForm3 *Form3;

    void SpeedButton3Click(); // help
    void SpeedButton1Click(); // about
    void SpeedButton5Click(); // minimise
    void SpeedButton4Click(); // exit
};
