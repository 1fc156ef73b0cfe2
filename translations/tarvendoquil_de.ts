<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DecibelTips</name>
    <message>
        <source>muted</source>
        <translation>stummgeschaltet</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>DriverInformation</name>
    <message>
        <source>uniaudio version: %1</source>
        <translation>uniaudio-Version: %1</translation>
    </message>
    <message>
        <source>card no: %1</source>
        <translation>Karte Nr.: %1</translation>
    </message>
    <message>
        <source>card type: %1</source>
        <translation>Kartentyp: %1</translation>
    </message>
    <message>
        <source>card id: %1</source>
        <translation>Karten-ID: %1</translation>
    </message>
    <message>
        <source>driver: %1</source>
        <translation>Treiber: %1</translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>longname: %1</source>
        <translation>Vollständiger Name: %1</translation>
    </message>
    <message>
        <source>mixername: %1</source>
        <translation>Mixername: %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be examined: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 cannot be locked: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 ms</source>
        <translation>%1 blieb %2 ms lang von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What stands at the place of a file or folder, for %2 of &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>unbekannter Art</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 ist %2, kein Ordner</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 gehört einem anderen Benutzer (UID %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode 0%2)</source>
        <translation>%1 ist für andere Benutzer offen (Modus 0%2)</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation>%1 ist größer als %2 KiB</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 was replaced, but its folder cannot be flushed to the disk: %2</source>
        <translation>%1 wurde ersetzt, aber der Ordner lässt sich nicht auf den Datenträger schreiben: %2</translation>
    </message>
    <message>
        <source>%1 cannot be followed: %2</source>
        <translation>%1 lässt sich nicht auflösen: %2</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>FormVolume</name>
    <message>
        <source>Creative SBLive 5.1 Tarvendoquil</source>
        <translation>Creative SBLive 5.1 Tarvendoquil</translation>
    </message>
    <message>
        <source>Master left volume</source>
        <translation>Master-Lautstärke links</translation>
    </message>
    <message>
        <source>Master right volume</source>
        <translation>Master-Lautstärke rechts</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Master right channel on</source>
        <translation>Master rechts einschalten</translation>
    </message>
    <message>
        <source>Master left channel on</source>
        <translation>Master links einschalten</translation>
    </message>
    <message>
        <source>Master link left and right</source>
        <translation>Master links und rechts koppeln</translation>
    </message>
    <message>
        <source>The two Master sliders move together</source>
        <translation>Die beiden Master-Regler bewegen sich gemeinsam</translation>
    </message>
    <message>
        <source>Wave rear right volume</source>
        <translation>Wave-Lautstärke hinten rechts</translation>
    </message>
    <message>
        <source>Wave front right volume</source>
        <translation>Wave-Lautstärke vorne rechts</translation>
    </message>
    <message>
        <source>Wave centre volume</source>
        <translation>Wave-Lautstärke Mitte</translation>
    </message>
    <message>
        <source>Wave rear left volume</source>
        <translation>Wave-Lautstärke hinten links</translation>
    </message>
    <message>
        <source>Wave LFE volume</source>
        <translation>Wave-Lautstärke LFE</translation>
    </message>
    <message>
        <source>Wave front left volume</source>
        <translation>Wave-Lautstärke vorne links</translation>
    </message>
    <message>
        <source>CD left volume</source>
        <translation>CD-Lautstärke links</translation>
    </message>
    <message>
        <source>CD right volume</source>
        <translation>CD-Lautstärke rechts</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>CD link left and right</source>
        <translation>CD links und rechts koppeln</translation>
    </message>
    <message>
        <source>The two CD sliders move together</source>
        <translation>Die beiden CD-Regler bewegen sich gemeinsam</translation>
    </message>
    <message>
        <source>CD right channel on</source>
        <translation>CD rechts einschalten</translation>
    </message>
    <message>
        <source>CD left channel on</source>
        <translation>CD links einschalten</translation>
    </message>
    <message>
        <source>AUX left volume</source>
        <translation>AUX-Lautstärke links</translation>
    </message>
    <message>
        <source>AUX right volume</source>
        <translation>AUX-Lautstärke rechts</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>AUX right channel on</source>
        <translation>AUX rechts einschalten</translation>
    </message>
    <message>
        <source>AUX link left and right</source>
        <translation>AUX links und rechts koppeln</translation>
    </message>
    <message>
        <source>The two AUX sliders move together</source>
        <translation>Die beiden AUX-Regler bewegen sich gemeinsam</translation>
    </message>
    <message>
        <source>AUX left channel on</source>
        <translation>AUX links einschalten</translation>
    </message>
    <message>
        <source>3D Effect</source>
        <translation>3D-Effekt</translation>
    </message>
    <message>
        <source>Enable 3D effect</source>
        <translation>3D-Effekt einschalten</translation>
    </message>
    <message>
        <source>3D effect depth mark 0</source>
        <translation>Markierung 0 der 3D-Effekttiefe</translation>
    </message>
    <message>
        <source>3D effect depth mark 3</source>
        <translation>Markierung 3 der 3D-Effekttiefe</translation>
    </message>
    <message>
        <source>3D effect depth</source>
        <translation>3D-Effekttiefe</translation>
    </message>
    <message>
        <source>From 0, the least, to 3, the most</source>
        <translation>Von 0 (schwach) bis 3 (stark)</translation>
    </message>
    <message>
        <source>Card information</source>
        <translation>Karteninformationen</translation>
    </message>
    <message>
        <source>The program&apos;s version, the driver&apos;s version and every sound card that the driver reports</source>
        <translation>Die Version des Programms, die des Treibers und alle Soundkarten, die der Treiber meldet</translation>
    </message>
    <message>
        <source>Wave centre level</source>
        <translation>Wave-Wert Mitte</translation>
    </message>
    <message>
        <source>Wave LFE level</source>
        <translation>Wave-Wert LFE</translation>
    </message>
    <message>
        <source>CD left level</source>
        <translation>CD-Wert links</translation>
    </message>
    <message>
        <source>CD right level</source>
        <translation>CD-Wert rechts</translation>
    </message>
    <message>
        <source>Master left level</source>
        <translation>Master-Wert links</translation>
    </message>
    <message>
        <source>Master right level</source>
        <translation>Master-Wert rechts</translation>
    </message>
    <message>
        <source>AUX left level</source>
        <translation>AUX-Wert links</translation>
    </message>
    <message>
        <source>AUX right level</source>
        <translation>AUX-Wert rechts</translation>
    </message>
    <message>
        <source>Wave front left level</source>
        <translation>Wave-Wert vorne links</translation>
    </message>
    <message>
        <source>Wave front right level</source>
        <translation>Wave-Wert vorne rechts</translation>
    </message>
    <message>
        <source>Wave rear left level</source>
        <translation>Wave-Wert hinten links</translation>
    </message>
    <message>
        <source>Wave rear right level</source>
        <translation>Wave-Wert hinten rechts</translation>
    </message>
    <message>
        <source>Wave Front/Center/Rear/LFE</source>
        <translation>Wave Vorne/Mitte/Hinten/LFE</translation>
    </message>
    <message>
        <source>Wave front link left and right</source>
        <translation>Wave vorne links und rechts koppeln</translation>
    </message>
    <message>
        <source>The two wave front sliders move together</source>
        <translation>Die beiden Wave-Regler vorne bewegen sich gemeinsam</translation>
    </message>
    <message>
        <source>Wave rear link left and right</source>
        <translation>Wave hinten links und rechts koppeln</translation>
    </message>
    <message>
        <source>The two wave rear sliders move together</source>
        <translation>Die beiden Wave-Regler hinten bewegen sich gemeinsam</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>Profilmenü</translation>
    </message>
    <message>
        <source>Load and Save of the whole panel</source>
        <translation>Laden und Speichern aller Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>LevelBoxKeys</name>
    <message>
        <source>Up and Down change it by %1, Page Up and Page Down by %2</source>
        <translation>Die Pfeiltasten nach oben und unten ändern den Wert um %1, Bild auf und Bild ab um %2</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>its lock &quot;%1&quot;</source>
        <extracomment>The lock file beside the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>Die Sperrdatei „%1“</translation>
    </message>
</context>
<context>
    <name>ProfileIni</name>
    <message>
        <source>the changed entry would not read back from it</source>
        <translation>Der geänderte Eintrag ließe sich aus der Datei nicht wieder lesen</translation>
    </message>
    <message>
        <source>an empty key names no entry</source>
        <translation>Ein leerer Schlüssel bezeichnet keinen Eintrag</translation>
    </message>
    <message>
        <source>%1 opens a quote that is never closed, which would hide the entry &quot;%2&quot;</source>
        <translation>%1 öffnet ein Anführungszeichen, das nie geschlossen wird und den Eintrag „%2“ verdecken würde</translation>
    </message>
    <message>
        <source>the change would bring out %1, which a quote that is never closed hides now</source>
        <translation>%1, bisher von einem nie geschlossenen Anführungszeichen verdeckt, käme durch die Änderung zum Vorschein</translation>
    </message>
    <message>
        <source>the change would alter how %1 reads</source>
        <translation>%1 würde nach der Änderung anders gelesen</translation>
    </message>
    <message>
        <source>its entry &quot;%1&quot; on line %2</source>
        <extracomment>A line of the profile file, the subject of the sentence that it is put in.</extracomment>
        <translation>Der Eintrag „%1“ in Zeile %2</translation>
    </message>
    <message>
        <source>its section on line %1</source>
        <translation>Der Abschnitt in Zeile %1</translation>
    </message>
    <message>
        <source>its line %1</source>
        <translation>Die Zeile %1</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>its entry &quot;%1&quot; on line %2 is malformed</source>
        <translation>Der Eintrag „%1“ in Zeile %2 ist fehlerhaft</translation>
    </message>
</context>
<context>
    <name>SimulatedCard</name>
    <message>
        <source>SB Live! 5.1 (simulated)</source>
        <translation>SB Live! 5.1 (simuliert)</translation>
    </message>
    <message>
        <source>Simulated SB Live! 5.1: no sound card is in use</source>
        <translation>Simulierte SB Live! 5.1: Es wird keine Soundkarte verwendet</translation>
    </message>
</context>
<context>
    <name>TFormVolume</name>
    <message>
        <source>Tarvendoquil, mixer panel for the Creative SB Live! 5.1</source>
        <translation>Tarvendoquil, Lautstärkeregler für die Creative SB Live! 5.1</translation>
    </message>
    <message>
        <source>Version %1 (c) 2026 the Tarvendoquil developers</source>
        <translation>Version %1 (c) 2026 die Tarvendoquil-Entwickler</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;:
%2.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden:
%2.</translation>
    </message>
    <message>
        <source>The settings could not be loaded from &quot;%1&quot;:
%2.</source>
        <translation>Die Einstellungen konnten nicht aus „%1“ geladen werden:
%2.</translation>
    </message>
    <message>
        <source>The settings were not saved:
the card&apos;s %1 could not be read.</source>
        <translation>Die Einstellungen wurden nicht gespeichert:
Die Karte lieferte keinen Wert für %1.</translation>
    </message>
</context>
<context>
    <name>UnreadFields</name>
    <message>
        <source>C</source>
        <extracomment>The locale whose list form joins several names in a sentence: your translation&apos;s language (de, fr). C keeps the English list &quot;A, B, C&quot;.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A control&apos;s name, as the card&apos;s driver gives it (&quot;CD Playback Volume&quot;), quoted as your language quotes a name in a sentence.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>it</source>
        <extracomment>The file asked for, which the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file asked for, which the sentence before names by its path, in &quot;the file is not writable&quot;.</extracomment>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot;</source>
        <extracomment>The folder of a file that a symbolic link leads to, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>Der Ordner von „%1“</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user (uid %2), which is not followed</source>
        <translation>%1 ist eine symbolische Verknüpfung eines anderen Benutzers (UID %2), der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>%1 leads through more than %2 symbolic links</source>
        <translation>%1 führt über mehr als %2 symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, over the bound of %3 KiB</source>
        <translation>%1 ist %2 Bytes groß und überschreitet die Grenze von %3 KiB</translation>
    </message>
    <message>
        <source>its folder</source>
        <extracomment>The folder of the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>Der Ordner der Datei</translation>
    </message>
    <message>
        <source>the changed file would be %1 bytes, over the bound of %2 KiB</source>
        <translation>Die geänderte Datei wäre %1 Bytes groß und überschritte die Grenze von %2 KiB</translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <source>%1 (simulated card)</source>
        <translation>%1 (simulierte Karte)</translation>
    </message>
</context>
<context>
    <name>XdgFolders</name>
    <message>
        <source>the folder &quot;%1&quot;</source>
        <extracomment>A folder named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>Der Ordner „%1“</translation>
    </message>
    <message>
        <source>there is no private runtime folder</source>
        <translation>Es gibt keinen privaten Laufzeitordner</translation>
    </message>
</context>
</TS>
