<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>Über Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Homepage:</translation>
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
        <translation>Block verschieben</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>Block drehen</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>Block eine Reihe nach unten schieben (ein Punkt)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Fortsetzen</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Bestenliste leeren</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Musik an/aus</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Sound an/aus</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Online-Einstellungen</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>Option --show-error braucht einen Text</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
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
        <translation>Aufruf: brickvault [--help | --version]
Brickvault, ein Puzzlespiel mit fallenden Blöcken: Blöcke aus vier Zellen
fallen in einen Schacht, 12 Zellen breit und 20 tief; volle Reihen bringen
Punkte.

Optionen:
  --help            diesen Text zeigen und beenden
  --version         die Version zeigen und beenden
  Qt-eigene Optionen wie -platform NAME, -display DISPLAY oder -style NAME
  gelten wie in jedem Qt-Programm.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Dateien:
  Als brickvault gestartet, arbeitet das Spiel in $XDG_DATA_HOME/brickvault
  (standardmäßig ~/.local/share/brickvault). Den Ordner legt es beim ersten
  Start an und füllt ihn mit seinen Klängen, der Musik und der Animation;
  dort speichert es die zehn besten Ergebnisse (highscore.dat) und die
  Einstellungen (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Online-Bestenliste:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Neue Highscores können an die Online-Liste bei %1 gehen.
  Für neue Spieler ist das Senden eingeschaltet; F9 schaltet es ab, macht
  es automatisch oder sendet über einen Proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Diese Version nennt keinen Punkteserver, daher ist das Senden für neue
  Spieler ausgeschaltet. F9 schaltet es ein und sendet über einen Proxy, zum
  Beispiel an einen brickvault-scores-Server, der als Proxy angegeben ist.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Punkteserver: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Punkteserver: keiner (keine Online-Liste)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help zeigt die Optionen)</translation>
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
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – Erster Start</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault kann Ihre Highscores an die Brickvault-Bestenliste von Harbrook senden!
So sehen Sie die Ergebnisse anderer Spieler und können versuchen, die Nummer eins unter den Brickvault-Spielern im Netz zu werden!
Wenn Sie diese Funktion nutzen möchten, richten Sie Ihre Verbindung und das Senden der Punkte im Menü „Online-Bestenliste“ ein!
Wenn Sie keine Internetverbindung haben, schalten Sie das Senden bitte im selben Menü ab (es ist standardmäßig eingeschaltet!).

Hinweis: Diese Meldung erscheint nur ein einziges Mal!</translation>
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
        <translation>Brickvault kann Ihren Highscore an die Online-Bestenliste von Harbrook senden.
Wenn Sie Ihre Punkte jedes Mal automatisch senden oder das Senden abschalten möchten oder kein Internet haben,
können Sie das im Menü „Online-Bestenliste → Einrichten“ einstellen.
Wenn Sie einen Proxyserver verwenden, müssen Sie ihn ebenfalls dort angeben!
Möchten Sie Ihre Punkte jetzt an die Online-Bestenliste senden?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Punkte online senden</translation>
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
        <translation>Reihen: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – Offline-Bestenliste</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>weder XDG_DATA_HOME noch HOME ist gesetzt, daher gibt es keinen Ordner für die Dateien des Spiels</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>der Spielordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>in den Spielordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>die Datei %1 kann nicht in den Spielordner %2 kopiert werden</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Online-Bestenliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>Bestenliste &amp;leeren</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>&amp;Offline-Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>Online-Bestenliste &amp;ansehen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Es läuft bereits ein Spiel. Wenn Sie ein neues starten, wird das laufende beendet!
Möchten Sie wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Möchten Sie die Bestenliste wirklich leeren?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – Pause</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Neuer Highscore!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Bitte geben Sie unten Ihre Initialen ein</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Für die Online-Bestenliste besuchen Sie die Homepage von</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>und wählen Ihre Sprache. Klicken Sie im Hauptmenü auf „Meine Software“ und wählen Sie im Untermenü „Spiele“. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Online-Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Suchen Sie den Eintrag für Brickvault und klicken Sie in dessen Details auf den Link „Online-Highscores“. Bitte nicht direkt auf die Highscore-Seite verlinken, sie kann sich ändern!</translation>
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
        <translation>Online-Einstellungen</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Highscores online senden</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Automatisch senden</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Hinweis: Online gesendet werden nur Punkte, die es in die</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>Offline-Bestenliste schaffen!</translation>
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
        <translation>Sendefehler</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Beim Senden Ihrer Punkte ist ein Fehler aufgetreten!
Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind, wenn Sie Ihre Punkte online senden möchten!
Oder ob Proxyserver und Port für Ihre Verbindung richtig angegeben sind!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Sende Punkte …</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
</context>
</TS>
