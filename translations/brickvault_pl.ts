<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>brickvault::AboutBox</name>
    <message>
        <source>About Brickvault</source>
        <translation>O grze Brickvault</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Strona WWW:</translation>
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
        <translation>przesuwa klocek</translation>
    </message>
    <message>
        <source>turn the block</source>
        <translation>obraca klocek</translation>
    </message>
    <message>
        <source>push it one row down (one point)</source>
        <translation>spycha klocek o jedną linię w dół (jeden punkt)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pauza/Wznów</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Wyczyść rekordy</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Music on/off</source>
        <translation>Muzyka wł./wył.</translation>
    </message>
    <message>
        <source>Sound on/off</source>
        <translation>Dźwięki wł./wył.</translation>
    </message>
    <message>
        <source>Online settings</source>
        <translation>Ustawienia online</translation>
    </message>
    <message>
        <source>Online list</source>
        <translation>Rekordy online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two keys that do the same, as the help lists them: &quot;Left, Right&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>option --show-error needs a text</source>
        <translation>opcja --show-error wymaga tekstu</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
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
        <translation>Użycie: brickvault [--help | --version]
Brickvault, układanka ze spadającymi klockami: klocki z czterech kratek spadają
na planszę szeroką na 12 kratek i wysoką na 20; wypełniaj całe linie, aby
zdobywać punkty.

Opcje:
  --help            wyświetla ten tekst i kończy działanie
  --version         wyświetla wersję i kończy działanie
  Opcje samego Qt, takie jak -platform NAZWA, -display EKRAN czy -style NAZWA,
  działają jak w każdym programie Qt.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>Files:
  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault
  (~/.local/share/brickvault by default), which it makes on the first start
  and fills with its sounds, music and animation; there it keeps the ten
  best scores (highscore.dat) and the settings (settings.dat).</source>
        <translation>Pliki:
  Uruchomiona jako brickvault, gra działa w katalogu $XDG_DATA_HOME/brickvault
  (domyślnie ~/.local/share/brickvault), który tworzy przy pierwszym
  uruchomieniu i wypełnia swoimi dźwiękami, muzyką i animacją; tam przechowuje
  dziesięć najlepszych wyników (highscore.dat) i ustawienia (settings.dat).</translation>
    </message>
    <message>
        <source>Online scores:</source>
        <translation>Rekordy online:</translation>
    </message>
    <message>
        <source>  A new high score can go to the online list at %1.
  Sending is on for a new player; F9 turns it off, makes it automatic
  or sends through a proxy.</source>
        <translation>  Nowy rekord może trafić na listę online pod adresem %1.
  Dla nowego gracza wysyłanie jest włączone; F9 je wyłącza, ustawia
  wysyłanie automatyczne albo przez serwer proxy.</translation>
    </message>
    <message>
        <source>  This build names no score server, so sending is off for a new
  player. F9 turns it on and sends through a proxy, for example to a
  brickvault-scores server given as the proxy.</source>
        <translation>  Ta wersja nie wskazuje żadnego serwera wyników, więc dla nowego gracza
  wysyłanie jest wyłączone. F9 je włącza i wysyła przez serwer proxy, na
  przykład do serwera brickvault-scores podanego jako proxy.</translation>
    </message>
    <message>
        <source>Score server: %1</source>
        <translation>Serwer wyników: %1</translation>
    </message>
    <message>
        <source>Score server: none (no online list)</source>
        <translation>Serwer wyników: brak (bez listy online)</translation>
    </message>
    <message>
        <source>brickvault: %1 (brickvault --help lists the options)</source>
        <translation>brickvault: %1 (brickvault --help wyświetla listę opcji)</translation>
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
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>brickvault::FileError</name>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>brickvault::FirstRunNotice</name>
    <message>
        <source>Brickvault First run</source>
        <translation>Brickvault – pierwsze uruchomienie</translation>
    </message>
    <message>
        <source>Brickvault has the possibility to submit your highscores to the harbrook Brickvault Highscore list!
So you can view other peoples scores and try to be the best brickvault player on the net!
If you want to use this feature you will have to set up your connection and score submit settings in the online highscore menu!
If you don&apos;t have an internet connection please disable online score submitting in the same menu (it&apos;s enabled by default!).

Note: You will see this message only once!</source>
        <translation>Brickvault może wysyłać twoje rekordy na listę rekordów Brickvault prowadzoną przez Harbrook!
Dzięki temu zobaczysz wyniki innych graczy i powalczysz o pierwsze miejsce wśród graczy Brickvault w sieci!
Aby korzystać z tej funkcji, skonfiguruj połączenie i wysyłanie wyników w menu „Rekordy online”!
Jeśli nie masz połączenia z internetem, wyłącz wysyłanie wyników w tym samym menu (domyślnie jest włączone!).

Uwaga: ten komunikat zobaczysz tylko raz!</translation>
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
        <translation>Brickvault może wysłać twój rekord na listę rekordów online w serwisie Harbrook.
Jeśli chcesz za każdym razem wysyłać wynik automatycznie, wyłączyć wysyłanie online albo nie masz internetu,
możesz to ustawić w menu „Rekordy online → Konfiguracja”.
Jeśli korzystasz z serwera proxy, musisz go tam również podać!
Czy chcesz teraz wysłać swój wynik na listę rekordów online?</translation>
    </message>
    <message>
        <source>Online score submitting</source>
        <translation>Wysyłanie wyniku online</translation>
    </message>
</context>
<context>
    <name>brickvault::GameScreen</name>
    <message>
        <source>Level: %1</source>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Linie: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>brickvault::HighScoresWindow</name>
    <message>
        <source>Brickvault (offline) High scores</source>
        <translation>Brickvault – rekordy lokalne</translation>
    </message>
</context>
<context>
    <name>brickvault::Launcher</name>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game&apos;s files</source>
        <translation>nie ustawiono ani XDG_DATA_HOME, ani HOME, więc nie ma katalogu na pliki gry</translation>
    </message>
    <message>
        <source>cannot make the game&apos;s folder %1</source>
        <translation>nie można utworzyć katalogu gry %1</translation>
    </message>
    <message>
        <source>cannot write to the game&apos;s folder %1</source>
        <translation>nie można zapisywać w katalogu gry %1</translation>
    </message>
    <message>
        <source>cannot put %1 into the game&apos;s folder %2</source>
        <translation>nie można skopiować %1 do katalogu gry %2</translation>
    </message>
</context>
<context>
    <name>brickvault::MainMenu</name>
    <message>
        <source>Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Online High scores</source>
        <translation>&amp;Rekordy online</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Reset High scores</source>
        <translation>Wy&amp;czyść rekordy</translation>
    </message>
    <message>
        <source>High Offline Scores</source>
        <translation>Rekordy &amp;lokalne</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Music on</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>&amp;Konfiguracja</translation>
    </message>
    <message>
        <source>View Online High scores</source>
        <translation>&amp;Pokaż rekordy online</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>The Pause item while a game is paused; it may share Pause&apos;s access key.</extracomment>
        <translation>&amp;Wznów grę</translation>
    </message>
</context>
<context>
    <name>brickvault::MainWindow</name>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>You are already playing a game, starting a new game will stop the current game!
Are you sure you want to start a new game ?</source>
        <translation>Gra już trwa. Rozpoczęcie nowej gry zakończy bieżącą!
Czy na pewno chcesz rozpocząć nową grę?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the highscores ?</source>
        <translation>Czy na pewno chcesz wyczyścić rekordy?</translation>
    </message>
    <message>
        <source>Brickvault - Paused</source>
        <translation>Brickvault – pauza</translation>
    </message>
</context>
<context>
    <name>brickvault::NameDialog</name>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>You have a highscore!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Please Enter Your initials below</source>
        <extracomment>The name field takes only A-Z, a-z, 0-9 and blanks.</extracomment>
        <translation>Wpisz poniżej swoje inicjały</translation>
    </message>
    <message>
        <source>Add My Score</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Don&apos;t Add it</source>
        <translation>Nie zapisuj</translation>
    </message>
</context>
<context>
    <name>brickvault::OnlineScoresNotice</name>
    <message>
        <source>To view the online highscores you will have to browse to the</source>
        <extracomment>The maker&apos;s name, a link, follows this text after a blank.</extracomment>
        <translation>Aby zobaczyć rekordy online, wejdź na stronę</translation>
    </message>
    <message>
        <source>homepage and select your language. When the main menu is loaded click on the my software button and choose games in the submenu. </source>
        <extracomment>Follows the maker&apos;s name (a link) after a blank. &quot;my software&quot; and &quot;games&quot; name a button and a submenu of the maker&apos;s web site.</extracomment>
        <translation>i wybierz swój język. Po wczytaniu menu głównego kliknij przycisk „Moje oprogramowanie” i wybierz „Gry” w podmenu. </translation>
    </message>
    <message>
        <source>Viewing Online High scores</source>
        <translation>Przeglądanie rekordów online</translation>
    </message>
    <message>
        <source>Find the listing for Brickvault and click on the &quot;online high scores&quot; link in the details of the game. Please don&apos;t link directly to the high score page since it may change from time to time !!!</source>
        <translation>Znajdź Brickvault na liście i kliknij link „rekordy online” w szczegółach gry. Nie linkuj bezpośrednio do strony z rekordami, bo jej adres może się od czasu do czasu zmieniać!</translation>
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
        <translation>Ustawienia rekordów online</translation>
    </message>
    <message>
        <source>Enable Online High Score Submitting</source>
        <translation>Wysyłaj rekordy online</translation>
    </message>
    <message>
        <source>Enable Automatic Submitting</source>
        <translation>Wysyłaj automatycznie</translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Note: High scores are only submitted online if you got an</source>
        <extracomment>The first line of a two-line note (about 230 to 281 pixels); the next text starts its second line.</extracomment>
        <translation>Uwaga: wynik jest wysyłany online tylko wtedy, gdy trafi</translation>
    </message>
    <message>
        <source>ofline High score !!!!</source>
        <extracomment>The note&apos;s second line: a new entry in the local high scores.</extracomment>
        <translation>na lokalną listę rekordów!</translation>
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
        <translation>Błąd wysyłania</translation>
    </message>
    <message>
        <source>An error occured while trying to submit your score!
Please make sure you are connected to the internet,if you want to submit your scores online!
Or that you have specified the corect proxy server and port for your connection!</source>
        <translation>Podczas wysyłania wyniku wystąpił błąd!
Jeśli chcesz wysyłać wyniki online, upewnij się, że masz połączenie z internetem!
Sprawdź też, czy serwer proxy i port dla twojego połączenia są poprawne!</translation>
    </message>
    <message>
        <source>Sending Score</source>
        <translation>Wysyłanie wyniku</translation>
    </message>
    <message>
        <source>Sending Failed</source>
        <translation>Wysyłanie nieudane</translation>
    </message>
</context>
</TS>
