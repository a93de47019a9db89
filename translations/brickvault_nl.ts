<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Over Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Gemaakt door:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Website:</translation>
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
        <translation>blok verschuiven</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>blok draaien</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>blok een rij omlaag duwen (één punt)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pauze/Hervatten</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Topscores wissen</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Muziek aan/uit</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Geluid aan/uit</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Online-instellingen</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Online topscores</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>optie --show-error heeft een tekst nodig</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie ‘%1’ heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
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
        <translation>Gebruik: brickvault [--help | --version]
Brickvault, een puzzelspel met vallende blokken: blokken van vier vakjes
vallen in een speelveld van 12 vakjes breed en 20 hoog; vul hele rijen om
punten te scoren.

Opties:
  --help            deze tekst tonen en stoppen
  --version         de versie tonen en stoppen
  Opties van Qt zelf, zoals -platform NAAM, -display DISPLAY of -style NAAM,
  werken zoals in elk Qt-programma.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Toetsen:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Bestanden:
  Gestart als brickvault werkt het spel in $XDG_DATA_HOME/brickvault
  (standaard ~/.local/share/brickvault). Het maakt die map bij de eerste
  start aan en zet er zijn geluiden, muziek en animatie in; daar bewaart het
  ook de tien beste scores (highscore.dat) en de instellingen (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Online topscores:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Een nieuwe topscore kan naar de online lijst op %1.
  Voor een nieuwe speler staat versturen aan; F9 zet het uit, maakt het
  automatisch of verstuurt via een proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Deze versie noemt geen scoreserver, dus versturen staat uit voor een
  nieuwe speler. F9 zet het aan en verstuurt via een proxy, bijvoorbeeld
  naar een brickvault-scores-server die als proxy is opgegeven.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Scoreserver: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Scoreserver: geen (geen online lijst)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help toont de opties)</translation>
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
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Eerste start</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault kan je topscores naar de Brickvault-topscorelijst van Harbrook versturen!
Zo kun je de scores van andere spelers bekijken en proberen de beste Brickvault-speler op het net te worden!
Wil je deze functie gebruiken, stel dan je verbinding en het versturen van scores in via het menu ‘Online topscores’!
Heb je geen internetverbinding, zet het online versturen van scores dan uit in hetzelfde menu (het staat standaard aan!).

Let op: je ziet dit bericht maar één keer!</translation>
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
        <translation>Brickvault kan je topscore naar de online topscorelijst van Harbrook versturen.
Als je de score elke keer automatisch wilt versturen, het online versturen wilt uitzetten of geen internet hebt,
kun je dat instellen in het menu ‘Online topscores → Instellen’.
Als je een proxyserver gebruikt, moet je die daar ook opgeven!
Wil je je score nu naar de online topscorelijst versturen?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Score online versturen</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Rijen: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauze</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Lokale topscores</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>XDG_DATA_HOME en HOME zijn allebei niet ingesteld, dus er is geen map voor de spelbestanden</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>kan de spelmap %1 niet aanmaken</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>kan niet schrijven in de spelmap %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>kan %1 niet in de spelmap %2 zetten</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Online topscores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>Topscores &amp;wissen</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>&amp;Lokale topscores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Instellen</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>Online topscores &amp;bekijken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Hervatten</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Er is al een spel bezig. Als je een nieuw spel start, stopt het huidige spel!
Weet je zeker dat je een nieuw spel wilt starten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Weet je zeker dat je de topscores wilt wissen?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – Gepauzeerd</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Nieuwe topscore!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punten: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Vul hieronder je initialen in</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Niet opslaan</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Om de online topscores te bekijken, ga je naar de website van</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>en kies je je taal. Klik als het hoofdmenu geladen is op de knop ‘Mijn software’ en kies ‘Spellen’ in het submenu. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Online topscores bekijken</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Zoek Brickvault in de lijst en klik in de details van het spel op de link ‘online topscores’. Link niet rechtstreeks naar de topscorepagina, want die kan af en toe veranderen!</translation>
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
        <translation>Instellingen online topscores</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Topscores online versturen</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Automatisch versturen</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Proxyserver gebruiken</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Let op: scores worden alleen online verstuurd als ze ook</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>in de lokale topscorelijst komen!</translation>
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
        <translation>Fout bij versturen</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Er is een fout opgetreden bij het versturen van je score!
Controleer of je verbinding hebt met internet als je je scores online wilt versturen!
Controleer ook of je de juiste proxyserver en poort voor je verbinding hebt opgegeven!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Score versturen…</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Versturen mislukt</translation>
    </message>
</context>
</TS>
