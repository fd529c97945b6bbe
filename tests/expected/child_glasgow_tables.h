#pragma once

// The children's Glasgow tab as the user must read it: each response list with its caption,
// items top to bottom, the points of each item and the question asked while it has no choice;
// the texts of the age switches and of the result label. Written out here, apart from the
// program, for the core, page and model tests to compare with.
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace child_glasgow_expected {

struct Responses {
    QString caption;
    QStringList items;
    QList<int> points; // one an item
    QString question;
};

inline const Responses kEye = {
    u"Открывание глаз"_s,
    {u"Самостоятельное"_s, u"По команде (окрике)"_s, u"В ответ на боль"_s, u"Отсутствует"_s},
    {4, 3, 2, 1},
    u"оцените открывание глаз!"_s};

// The motor group shows one of two lists, as the year switch says.
inline const Responses kOlderMotor = {u"Двигательная активность"_s,
                                      {u"Выполняет команды врача"_s, u"Локализует боль"_s,
                                       u"Декортикационная ригидность"_s, u"Децеребрационная ригидность"_s,
                                       u"Отсутствие двигательной активности"_s},
                                      {5, 4, 3, 2, 1},
                                      u"оцените двигательную активность!"_s};
// No "follows commands" under a year: every other text keeps the points it has for an older child.
inline const Responses kInfantMotor = {u"Двигательная активность"_s,
                                       {u"Локализует боль"_s, u"Декортикационная ригидность"_s,
                                        u"Децеребрационная ригидность"_s,
                                        u"Отсутствие двигательной активности"_s},
                                       {4, 3, 2, 1},
                                       u"оцените двигательную активность!"_s};

// The verbal group shows one of three lists, as the age band says; each scores 5 down to 1.
inline const Responses kOverFiveVerbal = {u"Словесный контакт"_s,
                                          {u"Ориентирован и контактен"_s,
                                           u"Дезориентирован, но контакт возможен"_s, u"Отдельные слова"_s,
                                           u"Нечленораздельные звуки"_s, u"Отсутствие речи"_s},
                                          {5, 4, 3, 2, 1},
                                          u"оцените словесный контакт!"_s};
// The grunt of the 2-5 list stands between straight double quotes (U+0022).
inline const Responses kTwoToFiveVerbal = {u"Словесный контакт"_s,
                                           {u"Отвечает словами или фразами"_s, u"Несвязные слова"_s,
                                            u"Плач"_s, u"\"Ворчание\""_s, u"Отсутствие речи"_s},
                                           {5, 4, 3, 2, 1},
                                           u"оцените словесный контакт!"_s};
inline const Responses kUnderTwoVerbal = {
    u"Словесный контакт"_s,
    {u"Улыбки и крики"_s, u"Крики"_s, u"Плач"_s, u"Ворчание"_s, u"Отсутствие голоса"_s},
    {5, 4, 3, 2, 1},
    u"оцените словесный контакт!"_s};

// RadioButton7 and RadioButton8 (the year), RadioButton9 to RadioButton11 (the age band).
inline const QStringList kSwitchTexts = {u"старше года"_s, u"младше года"_s, u"Старше 5 лет"_s, u"2-5лет"_s,
                                         u"0-2 года"_s};

// The result label before any result and after "Сброс".
inline const QString kStartCaption = u"Оценка по шкале Глазго у детей"_s;

// The age the tab's switches give: under a year ("младше года"), 1-2 years ("старше года" with
// the 0-2 verbal list left on), 2-5 years, over 5 years.
enum class Age { UnderOne, OneToTwo, TwoToFive, OverFive };

inline Age ageOf(bool infant, const QStringList &verbalItems) {
    if (infant) return Age::UnderOne;
    if (verbalItems == kOverFiveVerbal.items) return Age::OverFive;
    if (verbalItems == kTwoToFiveVerbal.items) return Age::TwoToFive;
    return Age::OneToTwo;
}

// The result label after "Расчет": the total as written, a carriage return (code 13), the norms
// of Simpson and Reilly (1982): under 6 months 9, 6-12 months 11, 1-2 years 12, 2-5 years 13,
// over 5 years 14; another carriage return and the norm of the age with the total against it.
inline QString resultText(const QString &total, int points, Age age) {
    QString norm;
    if (age == Age::UnderOne) {
        norm = u"Для возраста младше года норма 9 (до 6 мес) или 11 (6-12 мес): "_s +
               (points < 9    ? u"сумма ниже нормы."_s
                : points < 11 ? u"сумма ниже нормы для 6-12 мес."_s
                              : u"сумма не ниже нормы."_s);
    } else {
        const auto [years, normal] = age == Age::OneToTwo    ? std::pair{u"1-2 года"_s, 12}
                                     : age == Age::TwoToFive ? std::pair{u"2-5 лет"_s, 13}
                                                             : std::pair{u"старше 5 лет"_s, 14};
        norm = u"Для возраста "_s + years + u" норма "_s + QString::number(normal) + u": "_s +
               (points < normal ? u"сумма ниже нормы."_s : u"сумма не ниже нормы."_s);
    }
    return u"Оценка ребенка по шкале Глазго в баллах составляет "_s + total + u'\r' +
           u"Норма по возрасту (Simpson, Reilly 1982): до 6 мес - 9, 6-12 мес - 11, 1-2 года - 12, "
           u"2-5 лет - 13, старше 5 лет - 14 баллов."_s +
           u'\r' + norm;
}
inline QString resultText(int total, Age age) {
    return resultText(QString::number(total), total, age);
}

} // namespace child_glasgow_expected
