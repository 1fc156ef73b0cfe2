// SPDX-License-Identifier: GPL-2.0-or-later
// What the window's languages cost at the start: choosing and loading the
// translations, and building the window with its texts translated.

#include "bench/BenchCard.h"
#include "translations/WindowLanguages.h"
#include "ui/UnitVolume.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void removeTranslations()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

// The panel's translation and Qt's, for the locale; C and English look nothing up.
void InstallWindowLanguages(benchmark::State &state, QLocale::Language language)
{
    const QLocale locale(language);
    for (auto _ : state) {
        installWindowLanguages(*QCoreApplication::instance(), locale);
        state.PauseTiming();
        removeTranslations();
        state.ResumeTiming();
    }
}

// TFormVolume's constructor on the in-memory card with the translations of the
// language installed, against FormVolumeBuild/memory in English.
void FormVolumeBuildTranslated(benchmark::State &state, QLocale::Language language)
{
    installCountedCard(BenchCard::Memory);
    QLocale::setDefault(QLocale(language));
    installWindowLanguages(*QCoreApplication::instance(), QLocale(language));
    for (auto _ : state) {
        auto form = std::make_unique<TFormVolume>();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    removeTranslations();
    QLocale::setDefault(QLocale::c());
}
}

BENCHMARK_CAPTURE(InstallWindowLanguages, C, QLocale::C)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstallWindowLanguages, German, QLocale::German)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstallWindowLanguages, French, QLocale::French)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FormVolumeBuildTranslated, German, QLocale::German)->Unit(benchmark::kMicrosecond);
