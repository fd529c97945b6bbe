#pragma once

#include <QIcon>

// The program's own pictures, drawn as SVG. Each is loaded once and shared; Qt derives the
// greyed twin of a disabled button from the same icon.
enum class Picture { Skull, Ambulance, QuestionMark, FoldedSheet, WalkingOut, Calculator, Brush };

const QIcon &picture(Picture which);
