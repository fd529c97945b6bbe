#include "pages/child_glasgow_page.h"

#include "pages/page_kit.h"
#include "scores/child_glasgow/child_glasgow_core.h"
#include "scores/registry.h"
#include "widgets/accessible_roles.h"
#include "widgets/bevel_panel.h"
#include "widgets/form_looks.h"

#include <QCoreApplication>
#include <QStringList>

#include <span>

using BevelPanel::Bevel::Lowered;
using BevelPanel::Bevel::Raised;
using namespace Qt::StringLiterals;
using looks::place;
using Kind = GlyphButton::Kind;

namespace {

// The contexts this tab's texts are translated in.
constexpr pages::Contexts kTexts = registry::contexts::childGlasgow;

QString caption() {
    return QCoreApplication::translate("child_glasgow_page", "Оценка по шкале Глазго у детей");
}
QString prefix() {
    return QCoreApplication::translate("child_glasgow_page",
                                       "Оценка ребенка по шкале Глазго в баллах составляет ");
}
// The published norms, then the norm of the age the tab gives and whether the total is below it.
QString norms(int total, bool infant, const PickList &verbalList) {
    using child_glasgow::Norm;
    QStringList all;
    for (const Norm &norm : child_glasgow::kNorms)
        all << QCoreApplication::translate("child_glasgow_page", "%1 - %2")
                   .arg(pages::coreText(norm.age, kTexts), pages::wholeNumber(norm.total));
    const QString published =
        QCoreApplication::translate("child_glasgow_page",
                                    "Норма по возрасту (Simpson, Reilly 1982): %1 баллов.")
            .arg(all.join(u", "_s));
    const std::span<const Norm> age = child_glasgow::normsOfAge(infant, verbalList);
    QString norm;
    if (age.size() == 1) {
        norm = QCoreApplication::translate("child_glasgow_page", "Для возраста %1 норма %2: ")
                   .arg(pages::coreText(age.front().age, kTexts), pages::wholeNumber(age.front().total));
    } else {
        norm = QCoreApplication::translate("child_glasgow_page",
                                           "Для возраста младше года норма %1 (%2) или %3 (%4): ")
                   .arg(pages::wholeNumber(age[0].total), pages::coreText(age[0].age, kTexts),
                        pages::wholeNumber(age[1].total), pages::coreText(age[1].age, kTexts));
    }
    QStringList below;
    for (const Norm &band : age)
        if (total < band.total) below << pages::coreText(band.age, kTexts);
    QString verdict;
    if (below.isEmpty())
        verdict = QCoreApplication::translate("child_glasgow_page", "сумма не ниже нормы.");
    else if (below.size() == qsizetype(age.size()))
        verdict = QCoreApplication::translate("child_glasgow_page", "сумма ниже нормы.");
    else
        verdict = QCoreApplication::translate("child_glasgow_page", "сумма ниже нормы для %1.")
                      .arg(below.join(u", "_s));
    return published + u'\r' + norm + verdict;
}

RadioGroup *responseGroup(QWidget *parent, const char *name, looks::Rect rect, const PickList &list) {
    auto *group = place(new RadioGroup(parent, pages::coreText(list.caption, kTexts)), name, rect);
    group->setItems(pages::itemTexts(list, kTexts));
    return group;
}

} // namespace

ChildGlasgowPage::ChildGlasgowPage(QWidget *parent) : ScorePage(parent) {
    using namespace child_glasgow;
    setObjectName(QStringLiteral("TabSheet4"));

    auto *panel = place(new BevelPanel(this), "Panel16", {0, 0, 677, 406});
    auto *left = place(new BevelPanel(panel), "Panel17", {2, 8, 334, 306});
    olderButton_ = looks::radioButton(left, "RadioButton7", {33, 16, 113, 17},
                                      QCoreApplication::translate("child_glasgow_page", "старше года"));
    infantButton_ = looks::radioButton(left, "RadioButton8", {122, 16, 113, 17},
                                       QCoreApplication::translate("child_glasgow_page", "младше года"));
    auto *leftGroups = place(new BevelPanel(left), "Panel18", {1, 42, 332, 263});
    eyeGroup_ = responseGroup(leftGroups, "RadioGroup1", {22, 8, 257, 105}, kEyeList);
    motorGroup_ = responseGroup(leftGroups, "RadioGroup2", {22, 118, 257, 131}, kOlderMotorList);
    auto *right = place(new BevelPanel(panel), "Panel19", {336, 8, 340, 306});
    overFiveButton_ = looks::radioButton(right, "RadioButton9", {33, 13, 91, 17},
                                         QCoreApplication::translate("child_glasgow_page", "Старше 5 лет"));
    twoToFiveButton_ = looks::radioButton(right, "RadioButton10", {123, 13, 54, 17},
                                          QCoreApplication::translate("child_glasgow_page", "2-5лет"));
    underTwoButton_ = looks::radioButton(right, "RadioButton11", {178, 12, 113, 20},
                                         QCoreApplication::translate("child_glasgow_page", "0-2 года"));
    // The age bands stand edge to edge: narrower faces leave a gap before the next circle.
    looks::narrowFont(overFiveButton_, 85);
    looks::narrowFont(twoToFiveButton_, 85);
    const QString age = QCoreApplication::translate("child_glasgow_page", "Возраст");
    nameRadioGroup({olderButton_, infantButton_}, age);
    nameRadioGroup({overFiveButton_, twoToFiveButton_, underTwoButton_}, age);
    auto *rightGroups = place(new BevelPanel(right), "Panel20", {1, 42, 338, 263});
    verbalGroup_ = responseGroup(rightGroups, "RadioGroup3", {25, 10, 290, 238}, kOverFiveVerbalList);
    auto *bottom = place(new BevelPanel(panel, Raised, Lowered), "Panel21", {1, 317, 675, 88});
    auto *labelFrame = place(new BevelPanel(bottom, Lowered, Lowered), "Panel22", {8, 8, 548, 74});
    resultLabel_ = place(new ResultLabel(labelFrame, caption()), "Label4", {8, 8, 529, 58});
    auto *buttons = place(new BevelPanel(bottom, Raised, Raised), "Panel23", {559, 3, 113, 83});
    auto *calculate = calculateButton_ =
        looks::glyphButton(buttons, "BitBtn11", {18, 5, 75, 34}, Kind::Calculate);
    auto *reset = resetButton_ = looks::glyphButton(buttons, "BitBtn12", {18, 43, 75, 34}, Kind::Reset);
    protocol_ = new ProtocolActions(this, {resultLabel_});
    verbalList_ = &kOverFiveVerbalList;

    // The start state comes before the handlers are connected, so that none runs now.
    olderButton_->setChecked(true);
    overFiveButton_->setChecked(true);
    underTwoButton_->setEnabled(false);
    motorGroup_->setEnabled(false);
    verbalGroup_->setEnabled(false);

    // Each group is opened by the first choice in the one before it.
    connect(eyeGroup_, &RadioGroup::itemClicked, motorGroup_, [this] { motorGroup_->setEnabled(true); });
    connect(motorGroup_, &RadioGroup::itemClicked, verbalGroup_, [this] { verbalGroup_->setEnabled(true); });
    looks::onChecked(olderButton_, this, &ChildGlasgowPage::onOlderThanAYear);
    looks::onChecked(infantButton_, this, &ChildGlasgowPage::onYoungerThanAYear);
    looks::onChecked(overFiveButton_, this, &ChildGlasgowPage::onOverFive);
    looks::onChecked(twoToFiveButton_, this, &ChildGlasgowPage::onTwoToFive);
    looks::onChecked(underTwoButton_, this, &ChildGlasgowPage::onUnderTwo);
    connect(calculate, &QPushButton::clicked, this, &ChildGlasgowPage::onCalculate);
    connect(reset, &QPushButton::clicked, this, &ChildGlasgowPage::onReset);

    QList<QWidget *> order = {olderButton_, infantButton_};
    for (RadioGroup *group : {eyeGroup_, motorGroup_})
        for (QRadioButton *button : group->buttons())
            order << button;
    order << overFiveButton_ << twoToFiveButton_ << underTwoButton_;
    for (QRadioButton *button : verbalGroup_->buttons())
        order << button;
    order << calculate << resultLabel_ << reset;
    looks::chainTabOrder(order);
}

// The registry's lists: the eye group, the motor group for both ages, the verbal group for
// all three age bands.
ScorePage::Controls ChildGlasgowPage::controls(std::string_view score) const {
    if (score != registry::names::childGlasgow) return {};
    return {{eyeGroup_, motorGroup_, motorGroup_, verbalGroup_, verbalGroup_, verbalGroup_},
            nullptr,
            calculateButton_,
            resetButton_,
            {resultLabel_}};
}

void ChildGlasgowPage::onOlderThanAYear() {
    looks::uncheck(underTwoButton_); // may leave the age-band switch with none checked; the 0-2 list stays
    underTwoButton_->setEnabled(false);
    motorGroup_->setItems(pages::itemTexts(child_glasgow::kOlderMotorList, kTexts));
}

// "0-2 года" goes with the infant, although still disabled when it is checked.
void ChildGlasgowPage::onYoungerThanAYear() {
    underTwoButton_->setChecked(true);
    underTwoButton_->setEnabled(true);
    motorGroup_->setItems(pages::itemTexts(child_glasgow::kInfantMotorList, kTexts));
}

void ChildGlasgowPage::onOverFive() {
    olderButton_->setChecked(true);
    verbalList_ = &child_glasgow::kOverFiveVerbalList;
    verbalGroup_->setItems(pages::itemTexts(*verbalList_, kTexts));
}

void ChildGlasgowPage::onTwoToFive() {
    olderButton_->setChecked(true);
    verbalList_ = &child_glasgow::kTwoToFiveVerbalList;
    verbalGroup_->setItems(pages::itemTexts(*verbalList_, kTexts));
}

void ChildGlasgowPage::onUnderTwo() {
    verbalList_ = &child_glasgow::kUnderTwoVerbalList;
    verbalGroup_->setItems(pages::itemTexts(*verbalList_, kTexts));
}

void ChildGlasgowPage::onCalculate() {
    const auto outcome = child_glasgow::evaluate(eyeGroup_->itemIndex(), motorGroup_->itemIndex(),
                                                 verbalGroup_->itemIndex(), infantButton_->isChecked());
    pages::showOutcome(
        this, protocol_, outcome, pages::coreText(registry::names::childGlasgow, kTexts),
        [this, infant = infantButton_->isChecked(), verbalList = verbalList_](int total) {
            resultLabel_->setText(prefix() + pages::wholeNumber(total) + QChar(u'\r') +
                                  norms(total, infant, *verbalList));
        },
        [eye = eyeGroup_->itemIndex(), motor = motorGroup_->itemIndex(), verbal = verbalGroup_->itemIndex(),
         infant = infantButton_->isChecked(), verbalList = verbalList_](int total) {
            return child_glasgow::protocol(eye, motor, verbal, infant, *verbalList, total);
        },
        {}, {resultLabel_}, kTexts);
}

void ChildGlasgowPage::onReset() {
    eyeGroup_->setItemIndex(-1);
    motorGroup_->setItemIndex(-1);
    verbalGroup_->setItemIndex(-1);
    motorGroup_->setEnabled(false);
    verbalGroup_->setEnabled(false);
    olderButton_->setChecked(true);
    overFiveButton_->setChecked(true);
    pages::resetResults(protocol_, {{resultLabel_, caption()}});
}
