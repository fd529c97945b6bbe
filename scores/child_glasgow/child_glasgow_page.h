#pragma once

#include <QRadioButton>
#include <QWidget>

#include "app/widgets/bevel_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/result_label.h"

// The fourth tab: the children's Glasgow coma scale. Two coupled age switches choose the
// motor and verbal responses offered; the three groups open one after the other.
class ChildGlasgowPage : public QWidget {
    Q_OBJECT
public:
    explicit ChildGlasgowPage(QWidget *parent = nullptr);

    BevelPanel *Panel16;
    BevelPanel *Panel17;
    QRadioButton *RadioButton7; // "старше года"
    QRadioButton *RadioButton8; // "младше года"
    BevelPanel *Panel18;
    RadioGroup *RadioGroup1; // eye
    RadioGroup *RadioGroup2; // motor
    BevelPanel *Panel19;
    QRadioButton *RadioButton9;  // "Старше 5 лет"
    QRadioButton *RadioButton10; // "2-5лет"
    QRadioButton *RadioButton11; // "0-2 года"
    BevelPanel *Panel20;
    RadioGroup *RadioGroup3; // verbal
    BevelPanel *Panel21;
    BevelPanel *Panel22;
    ResultLabel *Label4;
    BevelPanel *Panel23;
    GlyphButton *BitBtn11; // "Расчет"
    GlyphButton *BitBtn12; // "Сброс"

    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void BitBtn11Click();
    void BitBtn12Click();
};
