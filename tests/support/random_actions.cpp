#include "support/random_actions.h"

#include <QtGlobal>

#include <chrono>

namespace ui {

QList<std::uint32_t> modelSeeds() {
    bool ok = false;
    const auto only = qEnvironmentVariable("SARVINT_MODEL_SEED").toUInt(&ok);
    if (ok) return {only};
    QList<std::uint32_t> seeds = {1, 2, 3, 20261222};
    const int fresh = qEnvironmentVariableIntValue("SARVINT_MODEL_FRESH_SEEDS");
    const auto clock =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 0; i < fresh; ++i)
        seeds << clock + static_cast<std::uint32_t>(i) * 7919u;
    return seeds;
}

RandomSession::RandomSession(std::uint32_t seed, int defaultActions)
    : seed_(seed), actions_(defaultActions), engine_(seed_) {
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
