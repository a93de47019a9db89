<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Sobre o Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Criado por:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::CommandLine</name>
    <message>
        <source>move the block</source>
        <translation>move o bloco</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>gira o bloco</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>desce o bloco uma linha (um ponto)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Continuar</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Zerar recordes</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Liga/desliga música</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Liga/desliga sons</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Configurações online</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Recordes online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>a opção --show-error precisa de um texto</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>Usage: brickvault [--help | --version]
Brickvault, a falling-block puzzle game: blocks of four cells fall down a
well 12 cells wide and 20 deep; fill whole rows to score.

Options:
  --help            show this text and end
  --version         show the version and end
  Qt&apos;s own options, such as -platform NAME, -display DISPLAY or -style NAME,
  are taken as in every Qt program.</source>
        <translation>Uso: brickvault [--help | --version]
Brickvault, um quebra-cabeça de blocos que caem: blocos de quatro quadrados
caem em um poço de 12 quadrados de largura e 20 de profundidade; complete
linhas inteiras para marcar pontos.

Opções:
  --help            mostra este texto e sai
  --version         mostra a versão e sai
  As opções do próprio Qt, como -platform NOME, -display TELA ou -style NOME,
  são aceitas como em qualquer programa Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Arquivos:
  Iniciado como brickvault, o jogo trabalha em $XDG_DATA_HOME/brickvault
  (por padrão ~/.local/share/brickvault), pasta que ele cria na primeira
  execução e preenche com seus sons, música e animação; lá ele guarda as dez
  melhores pontuações (highscore.dat) e as configurações (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Recordes online:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Um novo recorde pode ir para a lista online em %1.
  O envio vem ligado para um novo jogador; F9 desliga o envio, torna-o
  automático ou o faz passar por um proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Esta versão não indica nenhum servidor de pontuações, então o envio vem
  desligado para um novo jogador. F9 liga o envio e o faz passar por um
  proxy, por exemplo um servidor brickvault-scores informado como proxy.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Servidor de pontuações: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Servidor de pontuações: nenhum (sem lista online)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help lista as opções)</translation>
    </message>
</context>
<context>
    <name>brickvault::ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message with the full stop it gets when it ends in a letter or digit.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Primeira execução</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>O Brickvault pode enviar seus recordes para a lista de recordes online da Harbrook!
Assim você pode ver as pontuações de outros jogadores e tentar ser o melhor jogador de Brickvault da internet!
Se quiser usar esse recurso, configure sua conexão e o envio de pontuações no menu “Recordes online”!
Se você não tiver conexão com a internet, desative o envio de pontuações no mesmo menu (ele vem ativado por padrão!).

Observação: esta mensagem será exibida só uma vez!</translation>
    </message>
</context>
<context>
    <name>brickvault::GameEnd</name>
    <message>
        <source>Brickvault has the possibitly to submit your Highscore to the Harbrook online highscore list.
If you want to submit the score automaticly everytime or disable online highscore submitting or if u don&apos;t have internet,
then you can set these settings in online highscores - setup menu.
If you use a proxy server you will have to specify it there also!
Do you want to submit your score to the online highscore list now?</source>
        <extracomment>Names the Setup item of the online menu, as the menu is translated.</extracomment>
        <translation>O Brickvault pode enviar seu recorde para a lista de recordes online da Harbrook.
Se quiser enviar a pontuação automaticamente toda vez, desativar o envio online ou se não tiver internet,
você pode mudar isso no menu “Recordes online → Configurar”.
Se você usa um servidor proxy, também vai precisar informá-lo lá!
Deseja enviar sua pontuação para a lista de recordes online agora?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Envio de pontuação online</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linhas: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Recordes locais</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>nem XDG_DATA_HOME nem HOME estão definidas, então não há pasta para os arquivos do jogo</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>não foi possível criar a pasta do jogo %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>não foi possível gravar na pasta do jogo %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>não foi possível copiar %1 para a pasta do jogo %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Recordes online</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>&amp;Zerar recordes</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>Recordes &amp;locais</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Ver recordes online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Continuar</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Você já está jogando uma partida. Começar um novo jogo vai encerrar a partida atual!
Tem certeza de que deseja começar um novo jogo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Tem certeza de que deseja zerar os recordes?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – Pausado</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Digite suas iniciais abaixo</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Para ver os recordes online, acesse o site da</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>e escolha seu idioma. Quando o menu principal carregar, clique no botão “Meu software” e escolha “Jogos” no submenu. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Ver recordes online</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Procure o Brickvault na lista e clique no link “recordes online” nos detalhes do jogo. Não crie links diretos para a página de recordes, pois ela pode mudar de vez em quando!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineSettingsDialog</name>
    <message>
        <source>Online HighScores Settings</source>
        <translation>Configurações de recordes online</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Enviar recordes online</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Enviar automaticamente</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Usar servidor proxy</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Observação: só são enviadas online as pontuações que</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>entram na lista de recordes locais!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brickvault::SubmitWindow</name>
    <message>
        <source>Send error</source>
        <translation>Erro de envio</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Ocorreu um erro ao enviar sua pontuação!
Se você quer enviar suas pontuações online, verifique se está conectado à internet!
Ou se informou o servidor proxy e a porta corretos para a sua conexão!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Enviando pontuação</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Falha no envio</translation>
    </message>
</context>
</TS>
