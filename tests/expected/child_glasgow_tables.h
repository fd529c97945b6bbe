#pragma once

// The children's Glasgow tab as the user must read it: each response list with its caption,
// items top to bottom, the points of each item and the question asked while it has no choice;
// the texts of the age switches and of the result label. Written out here, apart from the
// program, for the core, page and model tests to compare with.
#include <QList>
#include <QString>
#include <QStringList>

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
    u"вначале оцените открытие глаз!"_s};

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

// The result label after "Расчет": the total as written, one carriage return (code 13), then the
// norms, which end with a blank.
inline QString resultText(const QString &total) {
    return u"Оценка ребенка по шкале Глазго в баллах составляет "_s + total + u'\r' +
           u"Норма при возрасте менее 6 мес -12 баллов, 6-12 мес -12 баллов, "
           u"1-2года -13 баллов, старше 2 лет -14 баллов "_s;
}
inline QString resultText(int total) {
    return resultText(QString::number(total));
}

} // namespace child_glasgow_expected
