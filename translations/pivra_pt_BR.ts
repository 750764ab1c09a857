<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About pivra</source>
        <translation>Sobre o pivra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pivra   -  Version %1</source>
        <translation>Pivra   -  Versão %1</translation>
    </message>
</context>
<context>
    <name>AidRows</name>
    <message>
        <source>Easy: for a beginner</source>
        <translation>Fácil: para iniciantes</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Strong: looks ahead, sees no hidden domino</source>
        <translation>Forte: pensa adiante, não vê pedras escondidas</translation>
    </message>
    <message>
        <source>Show playable dominoes</source>
        <translation>Mostrar as pedras que podem ser jogadas</translation>
    </message>
    <message>
        <source>Show the count: the pile, Puter&apos;s hand, the points</source>
        <translation>Mostrar a contagem: o monte, a mão do Puter, os pontos</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Perguntar antes de encerrar uma partida</translation>
    </message>
    <message>
        <source>Keep my game when I exit</source>
        <translation>Guardar minha partida ao sair</translation>
    </message>
    <message>
        <source>Puter&apos;s level:</source>
        <translation>Nível do Puter:</translation>
    </message>
</context>
<context>
    <name>EndQuestion</name>
    <message>
        <source>End the game in progress?</source>
        <translation>Encerrar a partida em andamento?</translation>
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
        <translation>Essa pedra não encaixa aí!</translation>
    </message>
    <message>
        <source>Status: Player&apos;s down</source>
        <translation>Status: Saída do jogador</translation>
    </message>
    <message>
        <source>Status: Puter downs</source>
        <translation>Status: Saída do Puter</translation>
    </message>
    <message>
        <source>Status: Shuffling...</source>
        <translation>Status: Embaralhando as pedras...</translation>
    </message>
    <message>
        <source>Puter&apos;s Score:</source>
        <translation>Pontos do Puter:</translation>
    </message>
    <message>
        <source>Player&apos;s Score:</source>
        <translation>Pontos do jogador:</translation>
    </message>
    <message>
        <source>There are no more dominoes left in the bone pile!
You have passed.  It&apos;s Puter&apos;s turn.</source>
        <translation>Não há mais pedras no monte!
Você passou.  É a vez do Puter.</translation>
    </message>
    <message>
        <source>Status: Player&apos;s turn</source>
        <translation>Status: Vez do jogador</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passa.</translation>
    </message>
    <message>
        <source>Status: Puter passes</source>
        <translation>Status: Puter passa</translation>
    </message>
    <message>
        <source>Status: Player scores </source>
        <translation>Status: Jogador marca </translation>
    </message>
    <message>
        <source>Status: Puter scores </source>
        <translation>Status: Puter marca </translation>
    </message>
    <message>
        <source>Status: Puter plays</source>
        <translation>Status: Puter joga</translation>
    </message>
    <message>
        <source>This hand is over.</source>
        <translation>Esta mão acabou.</translation>
    </message>
    <message>
        <source>Status: Game over</source>
        <translation>Status: Fim de jogo</translation>
    </message>
    <message>
        <source>Nice game, but that rascal,
Puter won again!</source>
        <translation>Bela partida, mas aquele malandro
do Puter ganhou de novo!</translation>
    </message>
    <message>
        <source>Congratulations!  You won the game!</source>
        <translation>Parabéns!  Você ganhou a partida!</translation>
    </message>
    <message>
        <source>Save this Domino Game</source>
        <translation>Salvar esta partida de dominó</translation>
    </message>
    <message>
        <source>Can&apos;t save the game to %1
%2</source>
        <translation>Não foi possível salvar a partida em %1
%2</translation>
    </message>
    <message>
        <source>Open a saved Domino Game</source>
        <translation>Abrir uma partida de dominó salva</translation>
    </message>
    <message>
        <source>Can&apos;t open game!</source>
        <translation>Não foi possível abrir a partida!</translation>
    </message>
    <message>
        <source>Status: Game opened</source>
        <translation>Status: Partida aberta</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Can&apos;t open the help page</source>
        <translation>Não foi possível abrir a página de ajuda</translation>
    </message>
    <message>
        <source>no program to show it was found (a web browser)</source>
        <translation>nenhum programa para mostrá-la foi encontrado (um navegador web)</translation>
    </message>
    <message>
        <source>the page is not installed</source>
        <translation>a página não está instalada</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The game in progress cannot be kept:
%1
Exit anyway?</source>
        <translation>Não é possível guardar a partida em andamento:
%1
Sair mesmo assim?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Pivra Preferences</source>
        <translation>Preferências do Pivra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Domino Set</source>
        <translation>Pedras</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor do fundo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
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
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Sequência de vitórias atual</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Melhor sequência de vitórias</translation>
    </message>
    <message>
        <source>Best hand</source>
        <translation>Melhor mão</translation>
    </message>
    <message>
        <source>Highest score</source>
        <translation>Maior pontuação</translation>
    </message>
    <message>
        <source>Pivra Statistics</source>
        <translation>Estatísticas do Pivra</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zerar...</translation>
    </message>
    <message>
        <source>Reset the statistics of every level?</source>
        <translation>Zerar as estatísticas de todos os níveis?</translation>
    </message>
    <message>
        <source>Statistics (%1)</source>
        <translation>Estatísticas (%1)</translation>
    </message>
</context>
<context>
    <name>Status bar</name>
    <message>
        <source>Status:  No Game</source>
        <translation>Status:  Nenhuma partida</translation>
    </message>
    <message>
        <source>Puter&apos;s score: 0</source>
        <translation>Pontos do Puter: 0</translation>
    </message>
    <message>
        <source>Player&apos;s score: 0</source>
        <translation>Pontos do jogador: 0</translation>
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
        <translation>Enter joga aqui a pedra levantada</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Arrow keys choose a domino and an end, Enter plays, Esc puts it back, D draws</source>
        <translation>As setas escolhem uma pedra e uma ponta, Enter joga, Esc devolve, D compra</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>bucha de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>higher value, then lower</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>right end</source>
        <translation>ponta direita</translation>
    </message>
    <message>
        <source>top end</source>
        <translation>ponta de cima</translation>
    </message>
    <message>
        <source>left end</source>
        <translation>ponta esquerda</translation>
    </message>
    <message>
        <source>bottom end</source>
        <translation>ponta de baixo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an end of the line and the value it takes</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Puter holds one domino</source>
        <translation>Puter tem uma pedra</translation>
    </message>
    <message>
        <source>Puter holds %1 dominoes</source>
        <translation>Puter tem %1 pedras</translation>
    </message>
    <message>
        <source>Bone pile: one domino</source>
        <translation>Monte: uma pedra</translation>
    </message>
    <message>
        <source>Bone pile: %1 dominoes</source>
        <translation>Monte: %1 pedras</translation>
    </message>
    <message>
        <source>You play %1 on the %2.</source>
        <translation>Você joga %1 na %2.</translation>
    </message>
    <message>
        <source>Puter plays %1 on the %2.</source>
        <translation>Puter joga %1 na %2.</translation>
    </message>
    <message>
        <source>You draw %1.</source>
        <translation>Você compra %1.</translation>
    </message>
    <message>
        <source>Puter draws.</source>
        <translation>Puter compra.</translation>
    </message>
    <message>
        <source>You pass.</source>
        <translation>Você passa.</translation>
    </message>
    <message>
        <source>Puter passes.</source>
        <translation>Puter passa.</translation>
    </message>
</context>
<context>
    <name>TableAids</name>
    <message>
        <source>Pile: %1</source>
        <translation>Monte: %1</translation>
    </message>
    <message>
        <source>Puter holds: %1</source>
        <translation>Puter tem: %1</translation>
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
        <translation>Começar uma partida nova</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Abrir uma partida salva</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>Salvar esta partida</translation>
    </message>
    <message>
        <source>Pivra Preferences</source>
        <translation>Preferências do Pivra</translation>
    </message>
    <message>
        <source>Pivra Help</source>
        <translation>Ajuda do Pivra</translation>
    </message>
    <message>
        <source>About Pivra</source>
        <translation>Sobre o Pivra</translation>
    </message>
    <message>
        <source>Exit Pivra</source>
        <translation>Sair do Pivra</translation>
    </message>
    <message>
        <source>Draw a domino</source>
        <translation>Comprar uma pedra do monte</translation>
    </message>
    <message>
        <source>Minimize Pivra</source>
        <translation>Minimizar o Pivra</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salv.</translation>
    </message>
    <message>
        <source>Pref</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pegar</translation>
    </message>
</context>
</TS>
