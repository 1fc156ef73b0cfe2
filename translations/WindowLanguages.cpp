// SPDX-License-Identifier: GPL-2.0-or-later
#include "translations/WindowLanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace
{
// English is the language that the texts are written in; C is the locale of no language.
bool isSourceLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The translation "name_<language>.qm" in the folder, for the first of the
// locale's languages that has one; none if none has.
std::unique_ptr<QTranslator> loadTranslation(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return {};
    return translator;
}

void install(QCoreApplication &application, std::unique_ptr<QTranslator> translator)
{
    translator->setParent(&application);
    application.installTranslator(translator.release());
}
}

bool messagesLocaleIsC()
{
    // The first of the three that is set names it, as in the C library.
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

QLocale userLanguages()
{
    return messagesLocaleIsC() ? QLocale::c() : QLocale::system();
}

void installWindowLanguages(QCoreApplication &application, const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || isSourceLanguage(QLocale(languages.first())))
        return;
    // The template, tarvendoquil_en, is built in too: a user who puts English
    // before a language that the panel has gets English, not that language.
    std::unique_ptr<QTranslator> windowTexts = loadTranslation(locale, QStringLiteral("tarvendoquil"), QStringLiteral(":/i18n"));
    if (!windowTexts)
        return;
    const QLocale chosen(windowTexts->language());
    if (isSourceLanguage(chosen))
        return;
    install(application, std::move(windowTexts));
    if (std::unique_ptr<QTranslator> qtTexts = loadTranslation(chosen, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(application, std::move(qtTexts));
}
