#include "widgets/pictures.h"

#include <array>
#include <cstddef>

namespace {
constexpr std::array kPaths = {
    ":/icons/skull.svg", ":/icons/ambulance.svg",  ":/icons/question.svg", ":/icons/minimise.svg",
    ":/icons/exit.svg",  ":/icons/calculator.svg", ":/icons/brush.svg",
};
} // namespace

const QIcon &picture(Picture which) {
    static std::array<QIcon, kPaths.size()> cache;
    const auto index = static_cast<std::size_t>(which);
    QIcon &icon = cache[index];
    if (icon.isNull()) icon = QIcon(QString::fromLatin1(kPaths[index]));
    return icon;
}
