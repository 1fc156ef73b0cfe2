// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The text of a profile file, in the INI form that QSettings reads and writes,
// so that a file either of them wrote is read alike by both: sections
// ("[Presets]", "[General]" for the keys outside any group), escaped keys
// ("My%20Speakers", "a\b" for "a/b") and binary values as
// "@ByteArray(...)" with C-like escapes. Entries that are not changed are
// written back as they were read, whatever their type.
class ProfileIni
{
public:
    explicit ProfileIni(QByteArrayView text = {});

    // Some line of the text was neither a section, nor an entry, nor a comment.
    // Such lines are left out when the text is written again.
    bool isMalformed() const { return m_malformed; }

    // The binary value under key ("Values", "Presets/Speakers"); none when
    // there is no entry or it holds anything else (a text, a list).
    std::optional<QByteArray> bytes(const QString &key) const;
    // The keys directly in group, sorted, as QSettings' childKeys() gives them.
    QStringList childKeys(const QString &group) const;

    void setBytes(const QString &key, const QByteArray &bytes);
    // Removes key and every key under it; false when there was none.
    bool remove(const QString &key);

    QByteArray text() const;

private:
    struct Entry {
        QString key; // the whole key, its section's name included
        QString keyInSection;
        QByteArray rawKey;
        QByteArray rawValue;
    };
    struct Section {
        QString name; // empty for [General]
        QByteArray rawName;
        std::vector<Entry> entries;
    };

    Section &sectionNamed(const QString &name);

    std::vector<Section> m_sections;
    bool m_malformed = false;
};

// A key as QSettings takes it: no slash at either end, none doubled.
QString normalizedProfileKey(const QString &key);
