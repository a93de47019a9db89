<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Informazioni su Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Creato da:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Sito web:</translation>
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
        <translation>sposta il blocco</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>ruota il blocco</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>fa scendere il blocco di una linea (un punto)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausa/Riprendi</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Azzera classifica</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Attiva/disattiva musica</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Attiva/disattiva suoni</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Impostazioni online</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Classifica online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>l&apos;opzione --show-error richiede un testo</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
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
Brickvault, un rompicapo a blocchi cadenti: blocchi di quattro caselle cadono
in un pozzo largo 12 caselle e profondo 20; completa linee intere per fare
punti.

Opzioni:
  --help            mostra questo testo ed esce
  --version         mostra la versione ed esce
  Le opzioni di Qt, come -platform NOME, -display DISPLAY o -style NOME,
  valgono come in ogni programma Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>File:
  Avviato come brickvault, il gioco lavora in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault se non indicato), cartella che crea al primo
  avvio e riempie con i suoi suoni, la musica e l&apos;animazione; lì conserva i
  dieci punteggi migliori (highscore.dat) e le impostazioni (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Classifica online:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Un nuovo record può andare alla classifica online su %1.
  L&apos;invio è attivo per un nuovo giocatore; F9 lo disattiva, lo rende
  automatico o lo fa passare da un proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Questa versione non indica alcun server dei punteggi, quindi l&apos;invio è
  disattivato per un nuovo giocatore. F9 lo attiva e invia tramite un proxy,
  per esempio a un server brickvault-scores indicato come proxy.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Server dei punteggi: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Server dei punteggi: nessuno (nessuna classifica online)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help elenca le opzioni)</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Primo avvio</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault può inviare i tuoi record alla classifica online di Harbrook!
Così potrai vedere i punteggi degli altri giocatori e provare a diventare il miglior giocatore di Brickvault della rete!
Se vuoi usare questa funzione, configura la connessione e l&apos;invio dei punteggi nel menu «Classifica online»!
Se non hai una connessione a Internet, disattiva l&apos;invio dei punteggi nello stesso menu (è attivo per impostazione predefinita!).

Nota: questo messaggio verrà mostrato una sola volta!</translation>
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
        <translation>Brickvault può inviare il tuo punteggio alla classifica online di Harbrook.
Se vuoi inviare il punteggio automaticamente ogni volta, disattivare l&apos;invio online o se non hai Internet,
puoi cambiare queste impostazioni nel menu «Classifica online → Configura».
Se usi un server proxy, dovrai indicarlo anche lì!
Vuoi inviare ora il tuo punteggio alla classifica online?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Invio del punteggio online</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linee: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Classifica locale</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>né XDG_DATA_HOME né HOME sono impostate, quindi non c&apos;è una cartella per i file del gioco</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>impossibile creare la cartella del gioco %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>impossibile scrivere nella cartella del gioco %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>impossibile copiare %1 nella cartella del gioco %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Classifica online</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>&amp;Azzera classifica</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>&amp;Classifica locale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Configura</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Vedi classifica online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Riprendi</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Stai già giocando una partita: se ne inizi una nuova, quella attuale finirà!
Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Vuoi davvero azzerare la classifica?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – In pausa</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Inserisci qui sotto le tue iniziali</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Per vedere la classifica online visita il sito di</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>e scegli la tua lingua. Quando il menu principale è caricato, fai clic sul pulsante «Il mio software» e scegli «Giochi» nel sottomenu. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Vedi classifica online</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Trova la scheda di Brickvault e fai clic sul link «classifica online» nei dettagli del gioco. Non creare link diretti alla pagina della classifica, perché potrebbe cambiare di tanto in tanto!</translation>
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
        <translation>Impostazioni classifica online</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Attiva l&apos;invio online dei punteggi</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Attiva l&apos;invio automatico</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Usa un server proxy</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Nota: i punteggi vengono inviati online solo se entrano</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>nella classifica locale!</translation>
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
        <translation>Errore di invio</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Si è verificato un errore durante l&apos;invio del punteggio!
Se vuoi inviare i punteggi online, assicurati di essere connesso a Internet!
Oppure controlla di aver indicato il server proxy e la porta giusti per la tua connessione!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Invio del punteggio</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Invio non riuscito</translation>
    </message>
</context>
</TS>
