#include "support/random_actions.h"

#include <QtGlobal>

#include <chrono>

namespace ui {

namespace {
std::uint32_t chooseSeed() {
    bool ok = false;
    const auto fromEnv = qEnvironmentVariable("SARVINT_MODEL_SEED").toUInt(&ok);
    if (ok) return fromEnv;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

RandomSession::RandomSession(int defaultActions)
    : seed_(chooseSeed()), actions_(defaultActions), engine_(seed_) {
    bool ok = false;
    const int fromEnv = qEnvironmentVariableIntValue("SARVINT_MODEL_ACTIONS", &ok);
    if (ok && fromEnv > 0) actions_ = fromEnv;
}

QString RandomSession::replay() const {
    QString text = QStringLiteral("SARVINT_MODEL_SEED=%1, after %2 actions:").arg(seed_).arg(steps_.size());
    for (qsizetype i = 0; i < steps_.size(); ++i)
        text += QStringLiteral("\n  %1. %2").arg(i + 1).arg(steps_[i]);
    return text;
}

} // namespace ui
