<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About pivra</source>
        <translation>Über pivra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pivra   -  Version %1</source>
        <translation>Pivra   -  Version %1</translation>
    </message>
</context>
<context>
    <name>AidRows</name>
    <message>
        <source>Easy: for a beginner</source>
        <translation>Leicht: für Anfänger</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong: looks ahead, sees no hidden domino</source>
        <translation>Stark: denkt voraus, sieht keine verdeckten Steine</translation>
    </message>
    <message>
        <source>Show playable dominoes</source>
        <translation>Spielbare Steine zeigen</translation>
    </message>
    <message>
        <source>Show the count: the pile, Puter&apos;s hand, the points</source>
        <translation>Zählen zeigen: Talon, Puters Hand, die Punkte</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Fragen, bevor ein Spiel endet</translation>
    </message>
    <message>
        <source>Keep my game when I exit</source>
        <translation>Mein Spiel beim Beenden behalten</translation>
    </message>
    <message>
        <source>Puter&apos;s level:</source>
        <translation>Puters Stufe:</translation>
    </message>
</context>
<context>
    <name>EndQuestion</name>
    <message>
        <source>End the game in progress?</source>
        <translation>Das laufende Spiel beenden?</translation>
    </message>
</context>
<context>
    <name>File dialog</name>
    <message>
        <source>Domino Games (*.dom)</source>
        <translation>Dominospiele (*.dom)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>That domino won&apos;t play there!</source>
        <translation>Dieser Stein passt dort nicht!</translation>
    </message>
    <message>
        <source>Status: Player&apos;s down</source>
        <translation>Status: Spieler eröffnet</translation>
    </message>
    <message>
        <source>Status: Puter downs</source>
        <translation>Status: Puter eröffnet</translation>
    </message>
    <message>
        <source>Status: Shuffling...</source>
        <translation>Status: Steine werden gemischt...</translation>
    </message>
    <message>
        <source>Puter&apos;s Score:</source>
        <translation>Puters Punkte:</translation>
    </message>
    <message>
        <source>Player&apos;s Score:</source>
        <translation>Spielerpunkte:</translation>
    </message>
    <message>
        <source>There are no more dominoes left in the bone pile!
You have passed.  It&apos;s Puter&apos;s turn.</source>
        <translation>Im Talon liegen keine Steine mehr!
Du hast gepasst.  Puter ist am Zug.</translation>
    </message>
    <message>
        <source>Status: Player&apos;s turn</source>
        <translation>Status: Spieler ist am Zug</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passt.</translation>
    </message>
    <message>
        <source>Status: Puter passes</source>
        <translation>Status: Puter passt</translation>
    </message>
    <message>
        <source>Status: Player scores </source>
        <translation>Status: Spieler punktet </translation>
    </message>
    <message>
        <source>Status: Puter scores </source>
        <translation>Status: Puter punktet </translation>
    </message>
    <message>
        <source>Status: Puter plays</source>
        <translation>Status: Puter spielt</translation>
    </message>
    <message>
        <source>This hand is over.</source>
        <translation>Diese Runde ist vorbei.</translation>
    </message>
    <message>
        <source>Status: Game over</source>
        <translation>Status: Spiel vorbei</translation>
    </message>
    <message>
        <source>Nice game, but that rascal,
Puter won again!</source>
        <translation>Gut gespielt, aber dieser Schlingel
Puter hat schon wieder gewonnen!</translation>
    </message>
    <message>
        <source>Congratulations!  You won the game!</source>
        <translation>Glückwunsch!  Du hast das Spiel gewonnen!</translation>
    </message>
    <message>
        <source>Save this Domino Game</source>
        <translation>Dieses Dominospiel sichern</translation>
    </message>
    <message>
        <source>Can&apos;t save the game to %1
%2</source>
        <translation>Das Spiel kann nicht in %1 gesichert werden
%2</translation>
    </message>
    <message>
        <source>Open a saved Domino Game</source>
        <translation>Ein gesichertes Dominospiel öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t open game!</source>
        <translation>Das Spiel kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Status: Game opened</source>
        <translation>Status: Spiel geöffnet</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Can&apos;t open the help page</source>
        <translation>Die Hilfeseite kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no program to show it was found (a web browser)</source>
        <translation>kein Programm zum Anzeigen gefunden (ein Webbrowser)</translation>
    </message>
    <message>
        <source>the page is not installed</source>
        <translation>die Seite ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The game in progress cannot be kept:
%1
Exit anyway?</source>
        <translation>Das laufende Spiel kann nicht behalten werden:
%1
Trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Pivra Preferences</source>
        <translation>Pivra-Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Domino Set</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Aktuelle Siegesserie</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Beste Siegesserie</translation>
    </message>
    <message>
        <source>Best hand</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Höchste Punktzahl</translation>
    </message>
    <message>
        <source>Pivra Statistics</source>
        <translation>Pivra-Statistik</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen...</translation>
    </message>
    <message>
        <source>Reset the statistics of every level?</source>
        <translation>Die Statistik aller Stufen zurücksetzen?</translation>
    </message>
    <message>
        <source>Statistics (%1)</source>
        <translation>Statistik (%1)</translation>
    </message>
</context>
<context>
    <name>Status bar</name>
    <message>
        <source>Status:  No Game</source>
        <translation>Status:  Kein Spiel</translation>
    </message>
    <message>
        <source>Puter&apos;s score: 0</source>
        <translation>Puters Punkte: 0</translation>
    </message>
    <message>
        <source>Player&apos;s score: 0</source>
        <translation>Spielerpunkte: 0</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>lifted</source>
        <translation>angehoben</translation>
    </message>
    <message>
        <source>Enter plays the lifted domino here</source>
        <translation>Eingabe legt den angehobenen Stein hier an</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Arrow keys choose a domino and an end, Enter plays, Esc puts it back, D draws</source>
        <translation>Pfeiltasten wählen einen Stein und ein Ende, Eingabe legt an, Esc legt zurück, D kauft</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>Doppel-%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>higher value, then lower</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>right end</source>
        <translation>rechtes Ende</translation>
    </message>
    <message>
        <source>top end</source>
        <translation>oberes Ende</translation>
    </message>
    <message>
        <source>left end</source>
        <translation>linkes Ende</translation>
    </message>
    <message>
        <source>bottom end</source>
        <translation>unteres Ende</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end of the line and the value it takes</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Puter holds one domino</source>
        <translation>Puter hat einen Stein</translation>
    </message>
    <message>
        <source>Puter holds %1 dominoes</source>
        <translation>Puter hat %1 Steine</translation>
    </message>
    <message>
        <source>Bone pile: one domino</source>
        <translation>Talon: ein Stein</translation>
    </message>
    <message>
        <source>Bone pile: %1 dominoes</source>
        <translation>Talon: %1 Steine</translation>
    </message>
    <message>
        <source>You play %1 on the %2.</source>
        <translation>%2: Du legst %1 an.</translation>
    </message>
    <message>
        <source>Puter plays %1 on the %2.</source>
        <translation>%2: Puter legt %1 an.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <translation>Du kaufst %1.</translation>
    </message>
    <message>
        <source>Puter draws.</source>
        <translation>Puter kauft.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Du passt.</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passt.</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>Pile: %1</source>
        <translation>Talon: %1</translation>
    </message>
    <message>
        <source>Puter holds: %1</source>
        <translation>Puter hat: %1</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ein gesichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>Dieses Spiel sichern</translation>
    </message>
    <message>
        <source>Pivra Preferences</source>
        <translation>Pivra-Einstellungen</translation>
    </message>
    <message>
        <source>Pivra Help</source>
        <translation>Pivra-Hilfe</translation>
    </message>
    <message>
        <source>About Pivra</source>
        <translation>Über Pivra</translation>
    </message>
    <message>
        <source>Exit Pivra</source>
        <translation>Pivra beenden</translation>
    </message>
    <message>
        <source>Draw a domino</source>
        <translation>Einen Stein aus dem Talon kaufen</translation>
    </message>
    <message>
        <source>Minimize Pivra</source>
        <translation>Pivra minimieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>Toolbar face</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sich.</translation>
    </message>
    <message>
        <source>Pref</source>
        <translation>Einst.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kauf</translation>
    </message>
</context>
</TS>
