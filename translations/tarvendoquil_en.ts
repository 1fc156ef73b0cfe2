<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DecibelTips</name>
    <message>
        <source>muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriverInformation</name>
    <message>
        <source>uniaudio version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card no: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card id: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longname: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixername: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be examined: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be locked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What stands at the place of a file or folder, for %2 of &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open to other users (mode 0%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was replaced, but its folder cannot be flushed to the disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be followed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormVolume</name>
    <message>
        <source>Creative SBLive 5.1 Tarvendoquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master left volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master right volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master right channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master left channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master link left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two Master sliders move together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave rear right volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave front right volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave centre volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave rear left volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave LFE volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave front left volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD left volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD right volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD link left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two CD sliders move together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD right channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD left channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX left volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX right volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX right channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX link left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two AUX sliders move together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX left channel on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable 3D effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D effect depth mark 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D effect depth mark 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D effect depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 0, the least, to 3, the most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s version, the driver&apos;s version and every sound card that the driver reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave centre level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave LFE level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD left level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD right level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master left level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master right level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX left level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX right level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave front left level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave front right level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave rear left level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave rear right level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Front/Center/Rear/LFE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave front link left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two wave front sliders move together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave rear link left and right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two wave rear sliders move together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load and Save of the whole panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelBoxKeys</name>
    <message>
        <source>Up and Down change it by %1, Page Up and Page Down by %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>its lock &quot;%1&quot;</source>
        <extracomment>The lock file beside the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileIni</name>
    <message>
        <source>the changed entry would not read back from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty key names no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens a quote that is never closed, which would hide the entry &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the change would bring out %1, which a quote that is never closed hides now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the change would alter how %1 reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its entry &quot;%1&quot; on line %2</source>
        <extracomment>A line of the profile file, the subject of the sentence that it is put in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its section on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>its entry &quot;%1&quot; on line %2 is malformed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatedCard</name>
    <message>
        <source>SB Live! 5.1 (simulated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated SB Live! 5.1: no sound card is in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormVolume</name>
    <message>
        <source>Tarvendoquil, mixer panel for the Creative SB Live! 5.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (c) 2026 the Tarvendoquil developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be loaded from &quot;%1&quot;:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved:
the card&apos;s %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnreadFields</name>
    <message>
        <source>C</source>
        <extracomment>The locale whose list form joins several names in a sentence: your translation&apos;s language (de, fr). C keeps the English list &quot;A, B, C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A control&apos;s name, as the card&apos;s driver gives it (&quot;CD Playback Volume&quot;), quoted as your language quotes a name in a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it</source>
        <extracomment>The file asked for, which the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file asked for, which the sentence before names by its path, in &quot;the file is not writable&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot;</source>
        <extracomment>The folder of a file that a symbolic link leads to, which begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user (uid %2), which is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leads through more than %2 symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 bytes, over the bound of %3 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder</source>
        <extracomment>The folder of the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the changed file would be %1 bytes, over the bound of %2 KiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <source>%1 (simulated card)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XdgFolders</name>
    <message>
        <source>the folder &quot;%1&quot;</source>
        <extracomment>A folder named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no private runtime folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
