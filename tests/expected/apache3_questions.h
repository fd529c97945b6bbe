#pragma once

// The question of each APACHE-III list left at its title, ComboBox1 to ComboBox23, as the user
// must read them: written out here, apart from the program, for the tests to compare with.
#include <QStringList>

using namespace Qt::StringLiterals;

inline const QStringList kApache3Questions = {
    u"чсс?"_s,
    u"АД?"_s,
    u"температура?"_s,
    u"ЧДД?"_s,
    u"кислорода?"_s,
    u"АаРО2?"_s,
    u"гематокрит?"_s,
    u"количество мочи?"_s,
    u"количество лейкоцитов?"_s,
    u"определитесь с креатинином!"_s,
    u"остаточный азот?"_s,
    u"количество Na?"_s,
    u"белок?"_s,
    u"билирубин?"_s,
    u"количество глюкозы?"_s,
    u"количество рСО2?"_s,
    u"оцените pH?"_s,
    u"оцените выполнение команд!"_s,
    u"оцените локализацию боли!"_s,
    u"оцените сопротивление сгибанию!"_s,
    u"оцените децеребрационную ригидность!"_s,
    u"Оцените возраст?"_s,
    u"Оцените наличие хронической патологии!"_s,
};
