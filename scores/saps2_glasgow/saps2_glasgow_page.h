#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <array>

#include "app/widgets/bevel_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/result_label.h"

// The third tab: SAPS II together with the Glasgow total, or the adult Glasgow scale alone.
class Saps2GlasgowPage : public QWidget {
    Q_OBJECT
public:
    explicit Saps2GlasgowPage(QWidget *parent = nullptr);

    BevelPanel *Panel8;
    BevelPanel *Panel12;
    QGroupBox *GroupBox12, *GroupBox13, *GroupBox14, *GroupBox15, *GroupBox16, *GroupBox17, *GroupBox18,
        *GroupBox19, *GroupBox20, *GroupBox21, *GroupBox22;
    QComboBox *ComboBox35, *ComboBox36, *ComboBox37, *ComboBox38, *ComboBox39, *ComboBox40, *ComboBox41,
        *ComboBox42, *ComboBox43, *ComboBox44, *ComboBox45;
    BevelPanel *Panel14;
    QComboBox *ComboBox46, *ComboBox47, *ComboBox48, *ComboBox49, *ComboBox50, *ComboBox51;
    QRadioButton *RadioButton5;
    QRadioButton *RadioButton6;
    BevelPanel *Panel13;
    BevelPanel *Panel15;
    ResultLabel *Label3;
    ResultLabel *Label5;
    GlyphButton *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10;

    void BitBtn7Click();      // SAPS II "Расчет"
    void BitBtn8Click();      // SAPS II "Сброс"
    void BitBtn9Click();      // Glasgow-only "Расчет"
    void BitBtn10Click();     // Glasgow-only "Сброс"
    void RadioButton5Click(); // back to SAPS II with Glasgow
    void RadioButton6Click(); // Glasgow only

private:
    // ComboBox35 to ComboBox48: the lists that only SAPS II reads.
    std::array<QComboBox *, 14> sapsLists() const;
};
