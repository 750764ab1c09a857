<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About pivra</source>
        <translation>À propos de pivra</translation>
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
        <translation>Facile&#xa0;: pour débuter</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong: looks ahead, sees no hidden domino</source>
        <translation>Fort&#xa0;: voit loin, sans voir les dominos cachés</translation>
    </message>
    <message>
        <source>Show playable dominoes</source>
        <translation>Montrer les dominos jouables</translation>
    </message>
    <message>
        <source>Show the count: the pile, Puter&apos;s hand, the points</source>
        <translation>Montrer les comptes&#xa0;: la pioche, la main de Puter, les points</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Demander avant de finir une partie</translation>
    </message>
    <message>
        <source>Keep my game when I exit</source>
        <translation>Garder ma partie en quittant</translation>
    </message>
    <message>
        <source>Puter&apos;s level:</source>
        <translation>Niveau de Puter&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EndQuestion</name>
    <message>
        <source>End the game in progress?</source>
        <translation>Finir la partie en cours&#xa0;?</translation>
    </message>
</context>
<context>
    <name>File dialog</name>
    <message>
        <source>Domino Games (*.dom)</source>
        <translation>Parties de dominos (*.dom)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>That domino won&apos;t play there!</source>
        <translation>Ce domino ne se pose pas là&#xa0;!</translation>
    </message>
    <message>
        <source>Status: Player&apos;s down</source>
        <translation>État&#xa0;: au joueur de poser</translation>
    </message>
    <message>
        <source>Status: Puter downs</source>
        <translation>État&#xa0;: Puter pose</translation>
    </message>
    <message>
        <source>Status: Shuffling...</source>
        <translation>État&#xa0;: mélange des dominos...</translation>
    </message>
    <message>
        <source>Puter&apos;s Score:</source>
        <translation>Points de Puter&#xa0;:</translation>
    </message>
    <message>
        <source>Player&apos;s Score:</source>
        <translation>Points du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>There are no more dominoes left in the bone pile!
You have passed.  It&apos;s Puter&apos;s turn.</source>
        <translation>Il n&apos;y a plus de dominos dans la pioche&#xa0;!
Vous passez.  C&apos;est au tour de Puter.</translation>
    </message>
    <message>
        <source>Status: Player&apos;s turn</source>
        <translation>État&#xa0;: au tour du joueur</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passe.</translation>
    </message>
    <message>
        <source>Status: Puter passes</source>
        <translation>État&#xa0;: Puter passe</translation>
    </message>
    <message>
        <source>Status: Player scores </source>
        <translation>État&#xa0;: le joueur marque </translation>
    </message>
    <message>
        <source>Status: Puter scores </source>
        <translation>État&#xa0;: Puter marque </translation>
    </message>
    <message>
        <source>Status: Puter plays</source>
        <translation>État&#xa0;: Puter joue</translation>
    </message>
    <message>
        <source>This hand is over.</source>
        <translation>Cette manche est terminée.</translation>
    </message>
    <message>
        <source>Status: Game over</source>
        <translation>État&#xa0;: partie terminée</translation>
    </message>
    <message>
        <source>Nice game, but that rascal,
Puter won again!</source>
        <translation>Belle partie, mais ce coquin
de Puter a encore gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations!  You won the game!</source>
        <translation>Félicitations&#xa0;!  Vous avez gagné la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Save this Domino Game</source>
        <translation>Enregistrer cette partie de dominos</translation>
    </message>
    <message>
        <source>Can&apos;t save the game to %1
%2</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1
%2</translation>
    </message>
    <message>
        <source>Open a saved Domino Game</source>
        <translation>Ouvrir une partie de dominos enregistrée</translation>
    </message>
    <message>
        <source>Can&apos;t open game!</source>
        <translation>Impossible d&apos;ouvrir la partie&#xa0;!</translation>
    </message>
    <message>
        <source>Status: Game opened</source>
        <translation>État&#xa0;: partie ouverte</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Can&apos;t open the help page</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide</translation>
    </message>
    <message>
        <source>no program to show it was found (a web browser)</source>
        <translation>aucun programme pour l’afficher n’a été trouvé (un navigateur web)</translation>
    </message>
    <message>
        <source>the page is not installed</source>
        <translation>la page n’est pas installée</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The game in progress cannot be kept:
%1
Exit anyway?</source>
        <translation>La partie en cours ne peut pas être gardée&#xa0;:
%1
Quitter quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Pivra Preferences</source>
        <translation>Préférences de Pivra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Domino Set</source>
        <translation>Dominos</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Allure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Série de victoires en cours</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Meilleure série de victoires</translation>
    </message>
    <message>
        <source>Best hand</source>
        <translation>Meilleure manche</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Pivra Statistics</source>
        <translation>Statistiques de Pivra</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Remettre à zéro...</translation>
    </message>
    <message>
        <source>Reset the statistics of every level?</source>
        <translation>Remettre à zéro les statistiques de tous les niveaux&#xa0;?</translation>
    </message>
    <message>
        <source>Statistics (%1)</source>
        <translation>Statistiques (%1)</translation>
    </message>
</context>
<context>
    <name>Status bar</name>
    <message>
        <source>Status:  No Game</source>
        <translation>État&#xa0;:  aucune partie</translation>
    </message>
    <message>
        <source>Puter&apos;s score: 0</source>
        <translation>Points de Puter&#xa0;: 0</translation>
    </message>
    <message>
        <source>Player&apos;s score: 0</source>
        <translation>Points du joueur&#xa0;: 0</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>lifted</source>
        <translation>soulevé</translation>
    </message>
    <message>
        <source>Enter plays the lifted domino here</source>
        <translation>Entrée pose ici le domino soulevé</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Arrow keys choose a domino and an end, Enter plays, Esc puts it back, D draws</source>
        <translation>Les flèches choisissent un domino et un bout, Entrée pose, Échap le remet, D pioche</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>double %1</source>
        <translation>double %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>higher value, then lower</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>right end</source>
        <translation>bout droit</translation>
    </message>
    <message>
        <source>top end</source>
        <translation>bout du haut</translation>
    </message>
    <message>
        <source>left end</source>
        <translation>bout gauche</translation>
    </message>
    <message>
        <source>bottom end</source>
        <translation>bout du bas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end of the line and the value it takes</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Puter holds one domino</source>
        <translation>Puter a un domino</translation>
    </message>
    <message>
        <source>Puter holds %1 dominoes</source>
        <translation>Puter a %1 dominos</translation>
    </message>
    <message>
        <source>Bone pile: one domino</source>
        <translation>Pioche&#xa0;: un domino</translation>
    </message>
    <message>
        <source>Bone pile: %1 dominoes</source>
        <translation>Pioche&#xa0;: %1 dominos</translation>
    </message>
    <message>
        <source>You play %1 on the %2.</source>
        <translation>Vous posez %1 au %2.</translation>
    </message>
    <message>
        <source>Puter plays %1 on the %2.</source>
        <translation>Puter pose %1 au %2.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <translation>Vous piochez %1.</translation>
    </message>
    <message>
        <source>Puter draws.</source>
        <translation>Puter pioche.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Vous passez.</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passe.</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>Pile: %1</source>
        <translation>Pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Puter holds: %1</source>
        <translation>Puter a&#xa0;: %1</translation>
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
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>Sauvegarder cette partie</translation>
    </message>
    <message>
        <source>Pivra Preferences</source>
        <translation>Préférences de Pivra</translation>
    </message>
    <message>
        <source>Pivra Help</source>
        <translation>Aide de Pivra</translation>
    </message>
    <message>
        <source>About Pivra</source>
        <translation>À propos de Pivra</translation>
    </message>
    <message>
        <source>Exit Pivra</source>
        <translation>Quitter Pivra</translation>
    </message>
    <message>
        <source>Draw a domino</source>
        <translation>Tirer un domino de la pioche</translation>
    </message>
    <message>
        <source>Minimize Pivra</source>
        <translation>Réduire Pivra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>Toolbar face</name>
    <message>
        <source>New</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvr.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauv.</translation>
    </message>
    <message>
        <source>Pref</source>
        <translation>Préf.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirer</translation>
    </message>
</context>
</TS>
