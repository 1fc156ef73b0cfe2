<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DecibelTips</name>
    <message>
        <source>muted</source>
        <translation>muet</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1&#xa0;dB</translation>
    </message>
</context>
<context>
    <name>DriverInformation</name>
    <message>
        <source>uniaudio version: %1</source>
        <translation>version d’uniaudio&#xa0;: %1</translation>
    </message>
    <message>
        <source>card no: %1</source>
        <translation>carte n°&#xa0;: %1</translation>
    </message>
    <message>
        <source>card type: %1</source>
        <translation>type de carte&#xa0;: %1</translation>
    </message>
    <message>
        <source>card id: %1</source>
        <translation>identifiant de carte&#xa0;: %1</translation>
    </message>
    <message>
        <source>driver: %1</source>
        <translation>pilote&#xa0;: %1</translation>
    </message>
    <message>
        <source>name: %1</source>
        <translation>nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>longname: %1</source>
        <translation>nom complet&#xa0;: %1</translation>
    </message>
    <message>
        <source>mixername: %1</source>
        <translation>nom de la table de mixage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be examined: %2</source>
        <translation>%1 ne peut pas être examiné&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be locked: %2</source>
        <translation>%1 ne peut pas être verrouillé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 stayed locked by another program for %2 ms</source>
        <translation>%1 est resté verrouillé par un autre programme pendant %2&#xa0;ms</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What stands at the place of a file or folder, for %2 of &quot;%1 is %2, not a folder&quot;.</extracomment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>un fichier ordinaire</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>of an unknown kind</source>
        <translation>d’un type inconnu</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 est %2, pas un dossier</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 appartient à un autre utilisateur (UID %2)</translation>
    </message>
    <message>
        <source>%1 is open to other users (mode 0%2)</source>
        <translation>%1 est ouvert aux autres utilisateurs (mode 0%2)</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB</source>
        <translation>%1 dépasse %2&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was replaced, but its folder cannot be flushed to the disk: %2</source>
        <translation>%1 a été remplacé, mais son dossier ne peut pas être écrit sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be followed: %2</source>
        <translation>%1 ne peut pas être suivi&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <translation>%1 ne peut pas être supprimé&#xa0;: %2</translation>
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
        <translation>Volume principal gauche</translation>
    </message>
    <message>
        <source>Master right volume</source>
        <translation>Volume principal droit</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Master right channel on</source>
        <translation>Activer le canal droit (principal)</translation>
    </message>
    <message>
        <source>Master left channel on</source>
        <translation>Activer le canal gauche (principal)</translation>
    </message>
    <message>
        <source>Master link left and right</source>
        <translation>Lier les canaux gauche et droit (principal)</translation>
    </message>
    <message>
        <source>The two Master sliders move together</source>
        <translation>Les deux curseurs du volume principal bougent ensemble</translation>
    </message>
    <message>
        <source>Wave rear right volume</source>
        <translation>Volume Wave arrière droit</translation>
    </message>
    <message>
        <source>Wave front right volume</source>
        <translation>Volume Wave avant droit</translation>
    </message>
    <message>
        <source>Wave centre volume</source>
        <translation>Volume Wave centre</translation>
    </message>
    <message>
        <source>Wave rear left volume</source>
        <translation>Volume Wave arrière gauche</translation>
    </message>
    <message>
        <source>Wave LFE volume</source>
        <translation>Volume Wave LFE</translation>
    </message>
    <message>
        <source>Wave front left volume</source>
        <translation>Volume Wave avant gauche</translation>
    </message>
    <message>
        <source>CD left volume</source>
        <translation>Volume CD gauche</translation>
    </message>
    <message>
        <source>CD right volume</source>
        <translation>Volume CD droit</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>CD link left and right</source>
        <translation>Lier les canaux gauche et droit (CD)</translation>
    </message>
    <message>
        <source>The two CD sliders move together</source>
        <translation>Les deux curseurs CD bougent ensemble</translation>
    </message>
    <message>
        <source>CD right channel on</source>
        <translation>Activer le canal droit (CD)</translation>
    </message>
    <message>
        <source>CD left channel on</source>
        <translation>Activer le canal gauche (CD)</translation>
    </message>
    <message>
        <source>AUX left volume</source>
        <translation>Volume AUX gauche</translation>
    </message>
    <message>
        <source>AUX right volume</source>
        <translation>Volume AUX droit</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>AUX right channel on</source>
        <translation>Activer le canal droit (AUX)</translation>
    </message>
    <message>
        <source>AUX link left and right</source>
        <translation>Lier les canaux gauche et droit (AUX)</translation>
    </message>
    <message>
        <source>The two AUX sliders move together</source>
        <translation>Les deux curseurs AUX bougent ensemble</translation>
    </message>
    <message>
        <source>AUX left channel on</source>
        <translation>Activer le canal gauche (AUX)</translation>
    </message>
    <message>
        <source>3D Effect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Enable 3D effect</source>
        <translation>Activer l’effet 3D</translation>
    </message>
    <message>
        <source>3D effect depth mark 0</source>
        <translation>Repère 0 de la profondeur de l’effet 3D</translation>
    </message>
    <message>
        <source>3D effect depth mark 3</source>
        <translation>Repère 3 de la profondeur de l’effet 3D</translation>
    </message>
    <message>
        <source>3D effect depth</source>
        <translation>Profondeur de l’effet 3D</translation>
    </message>
    <message>
        <source>From 0, the least, to 3, the most</source>
        <translation>De 0 (le plus faible) à 3 (le plus fort)</translation>
    </message>
    <message>
        <source>Card information</source>
        <translation>Informations sur les cartes</translation>
    </message>
    <message>
        <source>The program&apos;s version, the driver&apos;s version and every sound card that the driver reports</source>
        <translation>La version du programme, celle du pilote et toutes les cartes son que le pilote signale</translation>
    </message>
    <message>
        <source>Wave centre level</source>
        <translation>Valeur du volume Wave centre</translation>
    </message>
    <message>
        <source>Wave LFE level</source>
        <translation>Valeur du volume Wave LFE</translation>
    </message>
    <message>
        <source>CD left level</source>
        <translation>Valeur du volume CD gauche</translation>
    </message>
    <message>
        <source>CD right level</source>
        <translation>Valeur du volume CD droit</translation>
    </message>
    <message>
        <source>Master left level</source>
        <translation>Valeur du volume principal gauche</translation>
    </message>
    <message>
        <source>Master right level</source>
        <translation>Valeur du volume principal droit</translation>
    </message>
    <message>
        <source>AUX left level</source>
        <translation>Valeur du volume AUX gauche</translation>
    </message>
    <message>
        <source>AUX right level</source>
        <translation>Valeur du volume AUX droit</translation>
    </message>
    <message>
        <source>Wave front left level</source>
        <translation>Valeur du volume Wave avant gauche</translation>
    </message>
    <message>
        <source>Wave front right level</source>
        <translation>Valeur du volume Wave avant droit</translation>
    </message>
    <message>
        <source>Wave rear left level</source>
        <translation>Valeur du volume Wave arrière gauche</translation>
    </message>
    <message>
        <source>Wave rear right level</source>
        <translation>Valeur du volume Wave arrière droit</translation>
    </message>
    <message>
        <source>Wave Front/Center/Rear/LFE</source>
        <translation>Wave avant/centre/arrière/LFE</translation>
    </message>
    <message>
        <source>Wave front link left and right</source>
        <translation>Lier les canaux gauche et droit (Wave avant)</translation>
    </message>
    <message>
        <source>The two wave front sliders move together</source>
        <translation>Les deux curseurs Wave avant bougent ensemble</translation>
    </message>
    <message>
        <source>Wave rear link left and right</source>
        <translation>Lier les canaux gauche et droit (Wave arrière)</translation>
    </message>
    <message>
        <source>The two wave rear sliders move together</source>
        <translation>Les deux curseurs Wave arrière bougent ensemble</translation>
    </message>
    <message>
        <source>Profile menu</source>
        <translation>Menu du profil</translation>
    </message>
    <message>
        <source>Load and Save of the whole panel</source>
        <translation>Chargement et enregistrement de tous les réglages</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>LevelBoxKeys</name>
    <message>
        <source>Up and Down change it by %1, Page Up and Page Down by %2</source>
        <translation>Les flèches haut et bas modifient la valeur de %1&#xa0;; Page précédente et Page suivante, de %2</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>its lock &quot;%1&quot;</source>
        <extracomment>The lock file beside the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ProfileIni</name>
    <message>
        <source>the changed entry would not read back from it</source>
        <translation>l’entrée modifiée ne pourrait pas être relue depuis le fichier</translation>
    </message>
    <message>
        <source>an empty key names no entry</source>
        <translation>une clé vide ne désigne aucune entrée</translation>
    </message>
    <message>
        <source>%1 opens a quote that is never closed, which would hide the entry &quot;%2&quot;</source>
        <translation>%1 ouvre un guillemet qui n’est jamais fermé et qui masquerait l’entrée «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the change would bring out %1, which a quote that is never closed hides now</source>
        <translation>la modification ferait apparaître %1, que masque aujourd’hui un guillemet jamais fermé</translation>
    </message>
    <message>
        <source>the change would alter how %1 reads</source>
        <translation>la modification changerait la lecture de %1</translation>
    </message>
    <message>
        <source>its entry &quot;%1&quot; on line %2</source>
        <extracomment>A line of the profile file, the subject of the sentence that it is put in.</extracomment>
        <translation>son entrée «&#xa0;%1&#xa0;» à la ligne %2</translation>
    </message>
    <message>
        <source>its section on line %1</source>
        <translation>sa section à la ligne %1</translation>
    </message>
    <message>
        <source>its line %1</source>
        <translation>sa ligne %1</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>its entry &quot;%1&quot; on line %2 is malformed</source>
        <translation>son entrée «&#xa0;%1&#xa0;» à la ligne %2 est mal formée</translation>
    </message>
</context>
<context>
    <name>SimulatedCard</name>
    <message>
        <source>SB Live! 5.1 (simulated)</source>
        <translation>SB Live! 5.1 (simulée)</translation>
    </message>
    <message>
        <source>Simulated SB Live! 5.1: no sound card is in use</source>
        <translation>SB Live! 5.1 simulée&#xa0;: aucune carte son n’est utilisée</translation>
    </message>
</context>
<context>
    <name>TFormVolume</name>
    <message>
        <source>Tarvendoquil, mixer panel for the Creative SB Live! 5.1</source>
        <translation>Tarvendoquil, table de mixage pour la Creative SB Live! 5.1</translation>
    </message>
    <message>
        <source>Version %1 (c) 2026 the Tarvendoquil developers</source>
        <translation>Version %1 (c) 2026 les développeurs de Tarvendoquil</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;:
%2.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;»&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The settings could not be loaded from &quot;%1&quot;:
%2.</source>
        <translation>Les réglages n’ont pas pu être chargés depuis «&#xa0;%1&#xa0;»&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The settings were not saved:
the card&apos;s %1 could not be read.</source>
        <translation>Les réglages n’ont pas été enregistrés&#xa0;:
lecture impossible sur la carte&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>UnreadFields</name>
    <message>
        <source>C</source>
        <extracomment>The locale whose list form joins several names in a sentence: your translation&apos;s language (de, fr). C keeps the English list &quot;A, B, C&quot;.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A control&apos;s name, as the card&apos;s driver gives it (&quot;CD Playback Volume&quot;), quoted as your language quotes a name in a sentence.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>it</source>
        <extracomment>The file asked for, which the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file asked for, which the sentence before names by its path, in &quot;the file is not writable&quot;.</extracomment>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot;</source>
        <extracomment>The folder of a file that a symbolic link leads to, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>le dossier de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user (uid %2), which is not followed</source>
        <translation>%1 est un lien symbolique d’un autre utilisateur (UID %2), qui n’est pas suivi</translation>
    </message>
    <message>
        <source>%1 leads through more than %2 symbolic links</source>
        <translation>%1 passe par plus de %2 liens symboliques</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, over the bound of %3 KiB</source>
        <translation>%1 fait %2&#xa0;octets, au-delà de la limite de %3&#xa0;Kio</translation>
    </message>
    <message>
        <source>its folder</source>
        <extracomment>The folder of the file that the sentence before names by its path; it begins the sentence that says what is wrong with it.</extracomment>
        <translation>son dossier</translation>
    </message>
    <message>
        <source>the changed file would be %1 bytes, over the bound of %2 KiB</source>
        <translation>le fichier modifié ferait %1&#xa0;octets, au-delà de la limite de %2&#xa0;Kio</translation>
    </message>
</context>
<context>
    <name>WindowCaption</name>
    <message>
        <source>%1 (simulated card)</source>
        <translation>%1 (carte simulée)</translation>
    </message>
</context>
<context>
    <name>XdgFolders</name>
    <message>
        <source>the folder &quot;%1&quot;</source>
        <extracomment>A folder named by its path, which begins the sentence that says what is wrong with it.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>there is no private runtime folder</source>
        <translation>il n’y a pas de dossier d’exécution privé</translation>
    </message>
</context>
</TS>
