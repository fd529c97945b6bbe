#include "pages/crib_apgar_page.h"

#include "pages/page_kit.h"
#include "pages/value_lists.h"
#include "scores/registry.h"
#include "widgets/accessible_roles.h"
#include "widgets/form_looks.h"
#include "widgets/jpeg_picture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <iterator>

using namespace Qt::StringLiterals;
using looks::place;
using Bevel = BevelPanel::Bevel;
using Kind = GlyphButton::Kind;

namespace {

QString cribHeading() {
    return QCoreApplication::translate(
        "crib_apgar_page",
        "Расчет индекса оценки тяжести новорожденных по шкале CRIB ( Clinical Risk Index for Baby )");
}
QString cribPrefix() {
    return QCoreApplication::translate("crib_apgar_page", "индекс оценки по шкале CRIB равен ");
}
QString apgarHeading() {
    return QCoreApplication::translate("crib_apgar_page", "оценка по шкале АПГАР");
}
// The result names the minute of life it was counted at.
QString apgarPrefix(std::size_t minute) {
    const QString at[] = {QCoreApplication::translate("crib_apgar_page", "на 1-й минуте"),
                          QCoreApplication::translate("crib_apgar_page", "на 5-й минуте"),
                          QCoreApplication::translate("crib_apgar_page", "на 10-й минуте")};
    static_assert(std::size(at) == apgar::kMinutes.size());
    return QCoreApplication::translate("crib_apgar_page", "%1 оценка по шкале АПГАР в баллах равна ")
        .arg(at[minute]);
}

// The contexts the two scores' texts are translated in.
constexpr pages::Contexts kCribTexts = registry::contexts::crib;
constexpr pages::Contexts kApgarTexts = registry::contexts::apgar;

// The alarm frame: black around red, where the photograph leaves its panels' margins.
const QColor kAlarmOuter = Qt::black;
const QColor kAlarmInner{255, 0, 0};

template <std::size_t N> std::array<int, N> indicesOf(const std::array<QComboBox *, N> &lists) {
    std::array<int, N> indices{};
    for (std::size_t i = 0; i < N; ++i)
        indices[i] = lists[i]->currentIndex();
    return indices;
}

} // namespace

CribApgarPage::CribApgarPage(QWidget *parent) : ScorePage(parent) {
    setObjectName(QStringLiteral("TabSheet2"));

    auto *top = place(new BevelPanel(this), "Panel3", {0, 0, 677, 272});
    // Each CRIB list sits in a group named by the list's caption.
    const auto cribList = [this, top](std::size_t list, const char *groupName, looks::Rect group,
                                      const char *name, looks::Rect rect) {
        auto *box =
            looks::groupBox(top, groupName, group, pages::coreText(crib::kLists[list].caption, kCribTexts));
        cribGroups_[list] = box;
        cribLists_[list] = pages::pickList(box, name, rect, crib::kLists[list], kCribTexts);
        if (const Scale *scale = crib::kScales[list])
            pages::takeValues(cribLists_[list], *scale, crib::kLists[list], kCribTexts);
    };
    cribList(0, "GroupBox6", {8, 31, 201, 73}, "ComboBox24", {19, 24, 161, 21});
    cribList(1, "GroupBox7", {8, 111, 201, 72}, "ComboBox25", {16, 24, 167, 21});
    cribList(2, "GroupBox8", {8, 191, 201, 71}, "ComboBox26", {16, 24, 168, 21});
    cribList(3, "GroupBox9", {216, 31, 201, 72}, "ComboBox27", {16, 24, 161, 21});
    cribList(4, "GroupBox10", {216, 111, 201, 71}, "ComboBox28", {16, 24, 158, 21});
    cribList(5, "GroupBox11", {216, 191, 201, 71}, "ComboBox29", {16, 24, 158, 21});

    outerFrame_ = place(new BevelPanel(top, Bevel::Lowered, Bevel::Lowered), "Panel5", {432, 1, 244, 270});
    innerFrame_ =
        place(new BevelPanel(outerFrame_, Bevel::Lowered, Bevel::Lowered), "Panel6", {24, 11, 201, 240});
    // Drawn at its natural size from the top-left corner: the lowest rows stay out of sight.
    auto *photograph = place(new PortraitLabel(innerFrame_), "Image1", {5, 5, 190, 229});
    photograph->setAccessibleName(
        QCoreApplication::translate("crib_apgar_page", "фотография новорожденного"));

    cribButton_ = looks::radioButton(top, "RadioButton3", {24, 8, 65, 17}, QStringLiteral("CRIB"));
    apgarButton_ = looks::radioButton(top, "RadioButton4", {96, 8, 113, 17},
                                      QCoreApplication::translate("crib_apgar_page", "АПГАР"));
    cribButton_->setChecked(true);
    nameRadioGroup({cribButton_, apgarButton_}, QCoreApplication::translate("crib_apgar_page", "Шкала"));

    apgarPanel_ = place(new BevelPanel(top, Bevel::Raised, Bevel::Lowered), "Panel11", {8, 32, 409, 230});
    // The panel holds the APGAR lists alone and gives them their large font as they are made: a
    // font set on a finished list builds its drop-down at once and lays out all its items.
    apgarPanel_->setFont(looks::largeListFont());
    const auto apgarList = [this](std::size_t list, const char *name, looks::Rect rect) {
        apgarLists_[list] = pages::pickList(apgarPanel_, name, rect, apgar::kLists[list], kApgarTexts);
    };
    apgarList(0, "ComboBox30", {16, 16, 192, 28});
    // The right-hand lists reach to the panel's inner edge: at 187 pixels, from 215, the large
    // font cuts off the end of "Медленное, нерегул." and "Бледный, синюшный".
    apgarList(1, "ComboBox31", {210, 16, 197, 28});
    apgarList(2, "ComboBox32", {16, 96, 192, 28});
    apgarList(3, "ComboBox33", {70, 176, 332, 28});
    apgarList(4, "ComboBox34", {210, 96, 197, 28});
    // Which minute of life: 1 unless the user says 5 or 10. The row keeps the form's face.
    auto *minuteRow = place(new QWidget(apgarPanel_), "MinutePanel", {16, 56, 391, 24});
    minuteRow->setFont(looks::formFont());
    auto *minuteCaption =
        place(new QLabel(QCoreApplication::translate("crib_apgar_page", "Минута жизни:"), minuteRow),
              "MinuteLabel", {0, 4, 100, 17});
    // A group of their own: auto-exclusive buttons would join the CRIB/APGAR switch, whose
    // panel holds them too.
    auto *minutes = new QButtonGroup(minuteRow);
    for (std::size_t i = 0; i < apgar::kMinutes.size(); ++i) {
        const QString name = u"RadioButtonMinute"_s + QString::fromLatin1(apgar::kMinutes[i]);
        minuteButtons_[i] =
            looks::radioButton(minuteRow, name.toLatin1().constData(), {104 + int(i) * 64, 4, 60, 17},
                               QCoreApplication::translate("crib_apgar_page", "%1 мин")
                                   .arg(QString::fromLatin1(apgar::kMinutes[i])));
        minutes->addButton(minuteButtons_[i]);
    }
    // Each button names the caption in its description. Not as a label of the first: a reader
    // says a radio button's label as its group's name too, and then again with the button.
    for (QRadioButton *button : minuteButtons_)
        button->setAccessibleDescription(minuteCaption->text());
    minuteButtons_[0]->setChecked(true);
    apgarPanel_->hide();
    apgarPanel_->setEnabled(false);

    auto *bottom = place(new BevelPanel(this, Bevel::Raised, Bevel::Lowered), "Panel4", {0, 274, 677, 132});
    auto *labelFrame =
        place(new BevelPanel(bottom, Bevel::Lowered, Bevel::Lowered), "Panel9", {8, 8, 562, 115});
    resultLabel_ = place(new ResultLabel(labelFrame, cribHeading()), "Label2", {8, 8, 545, 73});
    auto *buttons = place(new BevelPanel(bottom, Bevel::Raised, Bevel::Raised), "Panel10", {573, 8, 99, 115});
    calculateCribButton_ = looks::glyphButton(buttons, "BitBtn3", {14, 16, 75, 34}, Kind::Calculate);
    resetCribButton_ = looks::glyphButton(buttons, "BitBtn4", {14, 56, 75, 34}, Kind::Reset);
    resetApgarButton_ = looks::glyphButton(buttons, "BitBtn6", {13, 56, 75, 34}, Kind::Reset);
    calculateApgarButton_ = looks::glyphButton(buttons, "BitBtn5", {13, 16, 75, 34}, Kind::Calculate);
    resetApgarButton_->hide();
    calculateApgarButton_->hide();
    protocol_ = new ProtocolActions(this, {resultLabel_});

    // The screen's order: the mode and the APGAR minute, then the lists column by column, where the
    // CRIB lists stand in two columns; the APGAR rows, whose reflexes list spans both, row by row.
    QList<QWidget *> order{cribButton_, apgarButton_};
    order.append(QList<QWidget *>(minuteButtons_.begin(), minuteButtons_.end()));
    order.append(QList<QWidget *>(cribLists_.begin(), cribLists_.end()));
    for (std::size_t list : {0, 1, 2, 4, 3})
        order << apgarLists_[list];
    order << calculateCribButton_ << calculateApgarButton_ << resultLabel_ << resetCribButton_
          << resetApgarButton_;
    looks::chainTabOrder(order);

    connect(calculateCribButton_, &QPushButton::clicked, this, &CribApgarPage::onCalculateCrib);
    connect(resetCribButton_, &QPushButton::clicked, this, &CribApgarPage::onResetCrib);
    connect(calculateApgarButton_, &QPushButton::clicked, this, &CribApgarPage::onCalculateApgar);
    connect(resetApgarButton_, &QPushButton::clicked, this, &CribApgarPage::onResetApgar);
    looks::onChecked(cribButton_, this, [this] { setMode(Mode::Crib); });
    looks::onChecked(apgarButton_, this, [this] { setMode(Mode::Apgar); });
}

void CribApgarPage::changeEvent(QEvent *event) {
    ScorePage::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && alarm_ && !settingAlarm_) {
        settingAlarm_ = true;
        setAlarmFrame(true);
        settingAlarm_ = false;
    }
}

ScorePage::Controls CribApgarPage::controls(std::string_view score) const {
    if (score == registry::names::crib)
        return {{cribLists_.begin(), cribLists_.end()},
                cribButton_,
                calculateCribButton_,
                resetCribButton_,
                {resultLabel_}};
    if (score == registry::names::apgar)
        return {{apgarLists_.begin(), apgarLists_.end()},
                apgarButton_,
                calculateApgarButton_,
                resetApgarButton_,
                {resultLabel_}};
    return {};
}

// The frame follows the result on the label: an alarming result sets it, any other clears it.
// Its black band stays black where it stands out from the face (3:1, as a thing to be seen must);
// on a dark face it becomes as light a grey as that takes, also when the desktop turns dark.
void CribApgarPage::setAlarmFrame(bool alarm) {
    alarm_ = alarm;
    if (alarm) {
        outerFrame_->setColor(looks::readableOn(kAlarmOuter, palette().color(QPalette::Button), 3.0));
        innerFrame_->setColor(kAlarmInner);
    } else {
        outerFrame_->resetColor();
        innerFrame_->resetColor();
    }
}

void CribApgarPage::showResult(const Outcome<BandedScore> &outcome, std::span<const Band<Verdict>> bands,
                               const QString &prefix, const QString &score,
                               const std::function<ProtocolRows(const BandedScore &)> &rows,
                               const QList<QComboBox *> &lists, pages::Contexts texts) {
    pages::showOutcome(
        this, protocol_, outcome, score,
        [&](const BandedScore &result) {
            const Verdict &verdict = bands[result.band].what;
            resultLabel_->setText(prefix + pages::wholeNumber(result.score) +
                                  pages::coreText(verdict.text, texts));
            setAlarmFrame(verdict.alarm);
        },
        rows, lists, {resultLabel_}, texts);
}

void CribApgarPage::onCalculateCrib() {
    const auto choices = indicesOf(cribLists_);
    showResult(
        crib::evaluate(choices), crib::kBands, cribPrefix(),
        pages::coreText(registry::names::crib, kCribTexts),
        [choices](const BandedScore &result) { return crib::protocol(choices, result); },
        QList<QComboBox *>(cribLists_.begin(), cribLists_.end()), kCribTexts);
}

void CribApgarPage::onResetCrib() {
    pages::resetResults(protocol_, {{resultLabel_, cribHeading()}});
    setAlarmFrame(false);
    pages::resetLists(cribLists_);
}

std::size_t CribApgarPage::minute() const {
    for (std::size_t i = 0; i < minuteButtons_.size(); ++i)
        if (minuteButtons_[i]->isChecked()) return i;
    return 0;
}

void CribApgarPage::onCalculateApgar() {
    const auto choices = indicesOf(apgarLists_);
    const std::size_t at = minute();
    showResult(
        apgar::evaluate(choices), apgar::kBands, apgarPrefix(at),
        pages::coreText(registry::names::apgar, kApgarTexts),
        [choices, at](const BandedScore &result) { return apgar::protocol(choices, result, at); },
        QList<QComboBox *>(apgarLists_.begin(), apgarLists_.end()), kApgarTexts);
}

void CribApgarPage::onResetApgar() {
    pages::resetResults(protocol_, {{resultLabel_, apgarHeading()}});
    pages::resetLists(apgarLists_);
    minuteButtons_[0]->setChecked(true);
    setAlarmFrame(false);
}

// The radio buttons share their panel, so checking one clears the other; the frame stays as it is.
// Under the APGAR panel the CRIB groups are hidden, not merely covered: a covered list would stay
// in the Tab order and take arrows unseen. Their lists keep their choices.
void CribApgarPage::setMode(Mode mode) {
    const bool apgar = mode == Mode::Apgar;
    for (QWidget *group : cribGroups_)
        group->setVisible(!apgar);
    apgarPanel_->setVisible(apgar);
    apgarPanel_->setEnabled(apgar);
    for (GlyphButton *button : {calculateCribButton_, resetCribButton_}) {
        button->setVisible(!apgar);
        button->setEnabled(!apgar);
    }
    for (GlyphButton *button : {calculateApgarButton_, resetApgarButton_}) {
        button->setVisible(apgar);
        button->setEnabled(true);
    }
    resultLabel_->setText(apgar ? apgarHeading() : cribHeading());
    protocol_->clear();
}
