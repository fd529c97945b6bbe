#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <array>

#include "app/widgets/bevel_panel.h"
#include "app/widgets/glyph_button.h"
#include "app/widgets/result_label.h"
#include "scores/apache3/apache3_core.h"

// The first tab: the APACHE-III score weighted by the diagnosis, with mortality and stay.
class Apache3Page : public QWidget {
    Q_OBJECT
public:
    explicit Apache3Page(QWidget *parent = nullptr);

    BevelPanel *Panel2;
    QGroupBox *GroupBox1; // physiology
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8,
        *ComboBox9, *ComboBox10, *ComboBox11, *ComboBox12, *ComboBox13, *ComboBox14, *ComboBox15;
    QGroupBox *GroupBox2; // acid-base
    QComboBox *ComboBox16, *ComboBox17;
    QGroupBox *GroupBox3; // neurological
    QComboBox *ComboBox18, *ComboBox19, *ComboBox20, *ComboBox21;
    QGroupBox *GroupBox4; // age and chronic disease
    QComboBox *ComboBox22, *ComboBox23;
    QGroupBox *GroupBox5; // diagnosis
    QRadioButton *RadioButton1, *RadioButton2;
    QListWidget *ListBox1, *ListBox2;
    BevelPanel *Panel7;
    ResultLabel *Label1;
    GlyphButton *BitBtn1, *BitBtn2;

    void BitBtn1Click(); // "Расчет"
    void BitBtn2Click(); // "Сброс"
    void RadioButton1Click();
    void RadioButton2Click();

    // ComboBox1 to ComboBox23 in the order of their numbers.
    const std::array<QComboBox *, apache3::kListCount> &pickLists() const { return lists_; }

private:
    QComboBox *pickList(QWidget *parent, const char *name, int left, int top, int width, int number);
    std::array<QComboBox *, apache3::kListCount> lists_{};
};
