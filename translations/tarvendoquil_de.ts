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
    <name>WindowCaption</name>
    <message>
        <source>%1 (simulated card)</source>
        <translation>%1 (simulierte Karte)</translation>
    </message>
</context>
</TS>
