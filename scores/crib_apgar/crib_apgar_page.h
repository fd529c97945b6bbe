#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "app/widgets/bevel_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/result_label.h"

// The newborn tab: CRIB and APGAR share one result label, one place for their buttons and the
// photograph, whose frame turns black and red while the label shows an alarming result.
// The page is the tab sheet itself; controls carry the form's names.
class CribApgarPage : public QWidget {
    Q_OBJECT
public:
    explicit CribApgarPage(QWidget *parent = nullptr);

    BevelPanel *Panel3;
    QGroupBox *GroupBox6;
    QComboBox *ComboBox24; // birth weight
    QGroupBox *GroupBox7;
    QComboBox *ComboBox25; // gestation
    QGroupBox *GroupBox8;
    QComboBox *ComboBox26; // malformations
    QGroupBox *GroupBox9;
    QComboBox *ComboBox27; // base excess
    QGroupBox *GroupBox10;
    QComboBox *ComboBox28; // minimum FiO2
    QGroupBox *GroupBox11;
    QComboBox *ComboBox29; // maximum FiO2
    BevelPanel *Panel5;    // outer frame of the photograph
    BevelPanel *Panel6;    // inner frame of the photograph
    QLabel *Image1;
    QRadioButton *RadioButton3; // CRIB mode
    QRadioButton *RadioButton4; // APGAR mode
    BevelPanel *Panel11;        // the APGAR lists, over the CRIB ones
    QComboBox *ComboBox30;      // heart rate
    QComboBox *ComboBox31;      // breathing
    QComboBox *ComboBox32;      // muscle tone
    QComboBox *ComboBox33;      // reflexes
    QComboBox *ComboBox34;      // skin colour
    BevelPanel *Panel4;
    BevelPanel *Panel9;
    ResultLabel *Label2;
    BevelPanel *Panel10;
    GlyphButton *BitBtn3; // CRIB "Расчет"
    GlyphButton *BitBtn4; // CRIB "Сброс"
    GlyphButton *BitBtn6; // APGAR "Сброс"
    GlyphButton *BitBtn5; // APGAR "Расчет"

    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void RadioButton3Click();
    void RadioButton4Click();

private:
    void setAlarmFrame(bool alarm);
};
