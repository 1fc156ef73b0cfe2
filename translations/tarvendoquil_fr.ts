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
    <name>WindowCaption</name>
    <message>
        <source>%1 (simulated card)</source>
        <translation>%1 (carte simulée)</translation>
    </message>
</context>
</TS>
