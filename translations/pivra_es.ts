<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About pivra</source>
        <translation>Acerca de pivra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pivra   -  Version %1</source>
        <translation>Pivra   -  Versión %1</translation>
    </message>
</context>
<context>
    <name>AidRows</name>
    <message>
        <source>Easy: for a beginner</source>
        <translation>Fácil: para principiantes</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Strong: looks ahead, sees no hidden domino</source>
        <translation>Fuerte: piensa por adelantado, no ve fichas ocultas</translation>
    </message>
    <message>
        <source>Show playable dominoes</source>
        <translation>Mostrar las fichas que se pueden jugar</translation>
    </message>
    <message>
        <source>Show the count: the pile, Puter&apos;s hand, the points</source>
        <translation>Mostrar la cuenta: el pozo, la mano de Puter, los puntos</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Preguntar antes de terminar una partida</translation>
    </message>
    <message>
        <source>Keep my game when I exit</source>
        <translation>Guardar mi partida al salir</translation>
    </message>
    <message>
        <source>Puter&apos;s level:</source>
        <translation>Nivel de Puter:</translation>
    </message>
</context>
<context>
    <name>EndQuestion</name>
    <message>
        <source>End the game in progress?</source>
        <translation>¿Terminar la partida en curso?</translation>
    </message>
</context>
<context>
    <name>File dialog</name>
    <message>
        <source>Domino Games (*.dom)</source>
        <translation>Partidas de dominó (*.dom)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>That domino won&apos;t play there!</source>
        <translation>¡Esa ficha no se puede jugar ahí!</translation>
    </message>
    <message>
        <source>Status: Player&apos;s down</source>
        <translation>Estado: Sale el jugador</translation>
    </message>
    <message>
        <source>Status: Puter downs</source>
        <translation>Estado: Sale Puter</translation>
    </message>
    <message>
        <source>Status: Shuffling...</source>
        <translation>Estado: Revolviendo las fichas...</translation>
    </message>
    <message>
        <source>Puter&apos;s Score:</source>
        <translation>Puntos de Puter:</translation>
    </message>
    <message>
        <source>Player&apos;s Score:</source>
        <translation>Puntos del jugador:</translation>
    </message>
    <message>
        <source>There are no more dominoes left in the bone pile!
You have passed.  It&apos;s Puter&apos;s turn.</source>
        <translation>¡No quedan fichas en el pozo!
Usted pasa.  Le toca a Puter.</translation>
    </message>
    <message>
        <source>Status: Player&apos;s turn</source>
        <translation>Estado: Turno del jugador</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter pasa.</translation>
    </message>
    <message>
        <source>Status: Puter passes</source>
        <translation>Estado: Puter pasa</translation>
    </message>
    <message>
        <source>Status: Player scores </source>
        <translation>Estado: El jugador se apunta </translation>
    </message>
    <message>
        <source>Status: Puter scores </source>
        <translation>Estado: Puter se apunta </translation>
    </message>
    <message>
        <source>Status: Puter plays</source>
        <translation>Estado: Juega Puter</translation>
    </message>
    <message>
        <source>This hand is over.</source>
        <translation>Se acabó la mano.</translation>
    </message>
    <message>
        <source>Status: Game over</source>
        <translation>Estado: Fin de la partida</translation>
    </message>
    <message>
        <source>Nice game, but that rascal,
Puter won again!</source>
        <translation>¡Buena partida, pero ese pillo
de Puter volvió a ganar!</translation>
    </message>
    <message>
        <source>Congratulations!  You won the game!</source>
        <translation>¡Enhorabuena!  ¡Ha ganado la partida!</translation>
    </message>
    <message>
        <source>Save this Domino Game</source>
        <translation>Guardar esta partida de dominó</translation>
    </message>
    <message>
        <source>Can&apos;t save the game to %1
%2</source>
        <translation>No se puede guardar la partida en %1
%2</translation>
    </message>
    <message>
        <source>Open a saved Domino Game</source>
        <translation>Abrir una partida de dominó guardada</translation>
    </message>
    <message>
        <source>Can&apos;t open game!</source>
        <translation>¡No se puede abrir la partida!</translation>
    </message>
    <message>
        <source>Status: Game opened</source>
        <translation>Estado: Partida abierta</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Can&apos;t open the help page</source>
        <translation>No se puede abrir la página de ayuda</translation>
    </message>
    <message>
        <source>no program to show it was found (a web browser)</source>
        <translation>no se encontró ningún programa para mostrarla (un navegador web)</translation>
    </message>
    <message>
        <source>the page is not installed</source>
        <translation>la página no está instalada</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The game in progress cannot be kept:
%1
Exit anyway?</source>
        <translation>No se puede guardar la partida en curso:
%1
¿Salir de todos modos?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Pivra Preferences</source>
        <translation>Preferencias de Pivra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Domino Set</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color del fondo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ritmo:</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Racha de victorias actual</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Mejor racha de victorias</translation>
    </message>
    <message>
        <source>Best hand</source>
        <translation>Mejor mano</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Puntuación más alta</translation>
    </message>
    <message>
        <source>Pivra Statistics</source>
        <translation>Estadísticas de Pivra</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Reiniciar...</translation>
    </message>
    <message>
        <source>Reset the statistics of every level?</source>
        <translation>¿Reiniciar las estadísticas de todos los niveles?</translation>
    </message>
    <message>
        <source>Statistics (%1)</source>
        <translation>Estadísticas (%1)</translation>
    </message>
</context>
<context>
    <name>Status bar</name>
    <message>
        <source>Status:  No Game</source>
        <translation>Estado:  Sin partida</translation>
    </message>
    <message>
        <source>Puter&apos;s score: 0</source>
        <translation>Puntos de Puter: 0</translation>
    </message>
    <message>
        <source>Player&apos;s score: 0</source>
        <translation>Puntos del jugador: 0</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>lifted</source>
        <translation>levantada</translation>
    </message>
    <message>
        <source>Enter plays the lifted domino here</source>
        <translation>Intro juega aquí la ficha levantada</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Arrow keys choose a domino and an end, Enter plays, Esc puts it back, D draws</source>
        <translation>Las flechas eligen una ficha y un extremo, Intro juega, Esc la devuelve, D roba</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>doble %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>higher value, then lower</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>right end</source>
        <translation>extremo derecho</translation>
    </message>
    <message>
        <source>top end</source>
        <translation>extremo de arriba</translation>
    </message>
    <message>
        <source>left end</source>
        <translation>extremo izquierdo</translation>
    </message>
    <message>
        <source>bottom end</source>
        <translation>extremo de abajo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end of the line and the value it takes</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Puter holds one domino</source>
        <translation>Puter tiene una ficha</translation>
    </message>
    <message>
        <source>Puter holds %1 dominoes</source>
        <translation>Puter tiene %1 fichas</translation>
    </message>
    <message>
        <source>Bone pile: one domino</source>
        <translation>Pozo: una ficha</translation>
    </message>
    <message>
        <source>Bone pile: %1 dominoes</source>
        <translation>Pozo: %1 fichas</translation>
    </message>
    <message>
        <source>You play %1 on the %2.</source>
        <translation>Juega %1 en el %2.</translation>
    </message>
    <message>
        <source>Puter plays %1 on the %2.</source>
        <translation>Puter juega %1 en el %2.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <translation>Roba %1.</translation>
    </message>
    <message>
        <source>Puter draws.</source>
        <translation>Puter roba.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Pasa.</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter pasa.</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>Pile: %1</source>
        <translation>Pozo: %1</translation>
    </message>
    <message>
        <source>Puter holds: %1</source>
        <translation>Puter tiene: %1</translation>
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
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Abrir una partida guardada</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>Guardar esta partida</translation>
    </message>
    <message>
        <source>Pivra Preferences</source>
        <translation>Preferencias de Pivra</translation>
    </message>
    <message>
        <source>Pivra Help</source>
        <translation>Ayuda de Pivra</translation>
    </message>
    <message>
        <source>About Pivra</source>
        <translation>Acerca de Pivra</translation>
    </message>
    <message>
        <source>Exit Pivra</source>
        <translation>Salir de Pivra</translation>
    </message>
    <message>
        <source>Draw a domino</source>
        <translation>Robar una ficha del pozo</translation>
    </message>
    <message>
        <source>Minimize Pivra</source>
        <translation>Minimizar Pivra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>Toolbar face</name>
    <message>
        <source>New</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guar.</translation>
    </message>
    <message>
        <source>Pref</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Robar</translation>
    </message>
</context>
</TS>
