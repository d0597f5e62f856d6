#include "ui/seedline.h"

#include <array>

#include <QStringList>

namespace orrinth {

namespace {

struct FlagWord {
    bool RegionFlags::*flag;
    const char* word;    // on the line
    const char* option;  // in the command
};
// clang-format off
// flag                      word    option
constexpr std::array kFlagWords{
    FlagWord{&RegionFlags::coreregion, "Core", "--core"},
    FlagWord{&RegionFlags::darkregion, "Dark", "--dark"},
    FlagWord{&RegionFlags::nearnova,   "Nova", "--nova"},
};
// clang-format on

// Single quotes keep every character of a name as it is in a POSIX shell.
QString shellquoted(const std::string& text) {
    QString quoted = QString::fromUtf8(text);
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

QString seedline(const std::optional<SystemSeed>& origin, const RegionFlags& flags) {
    if (!origin) return {};
    QStringList parts{QStringLiteral("Seed %1").arg(origin->seed)};
    if (origin->again > 0) parts << QStringLiteral("Continue %1").arg(origin->again);
    for (const FlagWord& f : kFlagWords)
        if (flags.*f.flag) parts << QLatin1String(f.word);
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString remakecommand(const char* program, const SystemSeed& origin, const std::string& name,
                      const RegionFlags& flags) {
    QStringList words{QLatin1String(program), QStringLiteral("--seed"),
                      QString::number(origin.seed)};
    if (!origin.namerolled) words << QStringLiteral("--name") << shellquoted(name);
    if (origin.again > 0) words << QStringLiteral("--continue") << QString::number(origin.again);
    for (const FlagWord& f : kFlagWords)
        if (flags.*f.flag) words << QLatin1String(f.option);
    return words.join(QLatin1Char(' '));
}

}  // namespace orrinth
