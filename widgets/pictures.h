#pragma once

#include <QIcon>

// The program's own pictures, drawn as SVG and rendered at build time to 16 pixels and, for
// screens of twice the density, 32 (the skull also to the window icon's 64 and 128). Each is
// loaded once and shared; Qt derives the greyed twin of a disabled button from the same icon.
enum class Picture { Skull, Ambulance, QuestionMark, FoldedSheet, WalkingOut, Calculator, Brush };

const QIcon &picture(Picture which);
